// SPDX-License-Identifier: GPL-3.0-or-later
// The Muhurtha record over a MUHU.DAT the test writes, and each condition judged on a
// fixture chart.
#include <gtest/gtest.h>

#include <QFile>

#include "MuhuFixture.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"

namespace {

using MuhurthaRecord = MuhuFixture;

TEST_F(MuhurthaRecord, LoadsAMuhurthaByCodeAndByNameAndCategory) {
  AddMuhu("M1", "Griha O'Brien", "Marriage", "T:5,N:7", "T,N");
  AddMuhu("M2", "Journey", "TRAVEL", "D:2", "D");
  clsMuhurtha& m = Muhurtha();
  EXPECT_EQ(m.MomentList.size(), 2u);
  EXPECT_TRUE(m.MomentList[0].TimeText.isEmpty() && m.MomentList[1].FructElems.isEmpty());
  EXPECT_EQ(m.MomentList[1].MomentDate.Days(), 0.0);

  m.LoadMuhuRecord(m.GetMuhuCode("Griha O'Brien", "Marriage"));
  EXPECT_EQ(m.MuhuCode(), QStringLiteral("M1"));
  EXPECT_EQ(m.MuhuName(), QStringLiteral("Griha O'Brien"));
  EXPECT_EQ(m.MuhuCategory(), QStringLiteral("MARRIAGE"));
  EXPECT_EQ(m.MuhuConditions(), QStringLiteral("T:5,N:7"));
  EXPECT_EQ(m.MuhuElements(), QStringLiteral("T,N"));

  // An unknown code keeps what was loaded; a name under another category has no code.
  m.LoadMuhuRecord(QStringLiteral("nope'"));
  EXPECT_EQ(m.MuhuCode(), QStringLiteral("M1"));
  EXPECT_EQ(m.MuhuName(), QStringLiteral("Griha O'Brien"));
  EXPECT_EQ(m.GetMuhuCode("Griha O'Brien", "TRAVEL"), QString());
  EXPECT_EQ(m.GetMuhuCode("journey", "travel"), QStringLiteral("M2"));

  QStringList list{QStringLiteral("left over")};
  m.FillMuhuList(list);
  EXPECT_EQ(list, (QStringList{"Marriage ---> Griha O'Brien", "TRAVEL ---> Journey"}));
}

TEST_F(MuhurthaRecord, ScoresPredictionCodesAndNames) {
  AddScore("T", true, 10);
  AddScore("RAHUKAAL", false, -10);
  db_->Execute(QStringLiteral("INSERT INTO Score VALUES ('EMPTY', NULL, NULL)"));
  db_->Execute(QStringLiteral("INSERT INTO MuhuConvert VALUES ('Griha O''Brien', 'GR1'), ('Blank', '')"));
  f_.AddText(QStringLiteral("M1"), QStringLiteral("Muhurtha"), QStringLiteral("House-warming"));
  clsMuhurtha& m = Muhurtha();
  EXPECT_TRUE(m.ElementMaxEffect("t"));
  EXPECT_EQ(m.ElementPresence("T"), 10);
  EXPECT_FALSE(m.ElementMaxEffect("RAHUKAAL"));
  EXPECT_EQ(m.ElementPresence("RAHUKAAL"), -10);
  for (const char* element : {"NONE", "EMPTY", "T'"}) {
    EXPECT_FALSE(m.ElementMaxEffect(element)) << element;
    EXPECT_EQ(m.ElementPresence(element), 0) << element;
  }
  EXPECT_EQ(m.GetMuhuPrediCode("Griha O'Brien"), std::optional<QVariant>(QStringLiteral("GR1")));
  EXPECT_EQ(m.GetMuhuPrediCode("Blank"), std::optional<QVariant>(QString()));
  EXPECT_FALSE(m.GetMuhuPrediCode("Unknown").has_value());
  EXPECT_EQ(m.GetMuhuName("M1"), QStringLiteral("House-warming"));
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(MuhurthaRecord, AFileThatCannotServeIsRefusedByName) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const QString missing = dir_.filePath(QStringLiteral("NONE.DAT"));
  try {
    clsMuhurtha m(missing, settings, messages, nullptr, {});
    FAIL() << "opened a missing file";
  } catch (const MuhurthaFileError& error) {
    EXPECT_TRUE(QString::fromStdString(error.what()).contains(missing));
  }
  EXPECT_FALSE(QFile::exists(missing));
  db_->Execute(QStringLiteral("DROP TABLE Score"));
  EXPECT_THROW(clsMuhurtha(path_, settings, messages, nullptr, {}), MuhurthaFileError);
}

TEST_F(MuhurthaRecord, ScoresOutsideTheirRangeRefuseTheFile) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AddScore("T", true, 10);
  AddScore("RAHUKAAL", false, -clsMuhurtha::kScoreLimit);
  AddScore("N", true, clsMuhurtha::kScoreLimit);
  EXPECT_NO_THROW(clsMuhurtha(path_, settings, messages, nullptr, {}));
  for (const QVariant& bad : {QVariant(2147483647), QVariant(-1001), QVariant(1e308), QVariant(QStringLiteral("ten")),
                              QVariant(2.5)}) {
    db_->Execute(QStringLiteral("UPDATE Score SET Presence = ? WHERE element = 'N'"), {bad});
    try {
      clsMuhurtha m(path_, settings, messages, nullptr, {});
      ADD_FAILURE() << "accepted a score of " << bad.toString().toStdString();
    } catch (const MuhurthaFileError& error) {
      const QString text = QString::fromUtf8(error.what());
      EXPECT_TRUE(text.contains(path_) && text.contains(QStringLiteral("score of N"))) << text.toStdString();
    }
  }
}

// Elements judged on the fixture's chart: 1 January 2000 (a Saturday), 12:00.
using MuhurthaElements = MuhuFixture;

TEST_F(MuhurthaElements, ComparisonCodesMatchTheExactDecimalText) {
  AddScore("T", true, 10);
  AddScore("KP", true, 7);
  clsMuhurtha& m = Muhurtha();
  f_.Cast(10, {{1, 0}, {7, 50}});  // tithi 5
  Working();
  ASSERT_EQ(f_.Chart().Tithi(), 5);
  EXPECT_EQ(m.EvaluateElement("t:5"), 10);
  for (const char* never : {"T:05", "T:5 ", "T", "T:5:1", "T:4"}) EXPECT_EQ(m.EvaluateElement(never), 0) << never;
  EXPECT_EQ(m.MomentList.back().FructElems, QStringLiteral("T-10:"));

  f_.Cast(10, {{1, 0}, {7, 160}});  // tithi 14
  m.MomentList.back().FructElems.clear();
  EXPECT_EQ(m.EvaluateElement("KP:14"), 7);
  EXPECT_EQ(m.EvaluateElement("SP:14"), 0);  // holds, but the database gives it no points
  EXPECT_EQ(m.EvaluateElement("T:14"), 10);
  EXPECT_EQ(m.EvaluateElement("KP:5"), 0);
  EXPECT_EQ(m.MomentList.back().FructElems, QStringLiteral("KP-7:SP-0:T-10:"));
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
}

TEST_F(MuhurthaElements, TheLagnaIsThatOfTheLatestCast) {
  AddScore("L", true, 10);
  clsMuhurtha& m = Muhurtha();
  Working();
  f_.Cast(10, {{1, 0}});
  EXPECT_EQ(m.EvaluateElement("L:1"), 10);
  f_.Cast(40, {{1, 0}});
  EXPECT_EQ(m.EvaluateElement("L:2"), 10);
  EXPECT_EQ(m.EvaluateElement("L:1"), 0);
}

TEST_F(MuhurthaElements, UnknownAndNeverCodes) {
  AddScore("VEDHANAK", true, 5);
  clsMuhurtha& m = Muhurtha();
  Working();
  f_.Cast(10, {{1, 0}});
  for (const char* never : {"VEDHANAK", "EKARGALADOSHA", "BOYSURYA", "GIRLGURU", "BOYMOON", "GIRLMOON"}) {
    EXPECT_EQ(m.EvaluateElement(never), 0) << never;
  }
  // Dishashula needs the direction of travel, which no search knows: not even on a Monday
  // or Saturday (the fixture's day) does it take points away.
  AddScore("DISHASHULA", false, -10);
  for (int day : {1, 3}) {  // Saturday 1 and Monday 3 January 2000
    f_.Chart().Person().setDay(day);
    f_.Cast(10, {{1, 0}});
    EXPECT_EQ(m.EvaluateElement("DISHASHULA"), 0) << day;
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
  EXPECT_EQ(m.EvaluateElement("X:1"), 0);
  EXPECT_EQ(m.EvaluateElement(" T:5"), 0);
  ASSERT_EQ(f_.Messages().shown.size(), 2);
  EXPECT_EQ(f_.Messages().shown[0].text, QStringLiteral("X"));
  EXPECT_EQ(f_.Messages().shown[1].text, QStringLiteral(" T"));
  EXPECT_TRUE(m.MomentList.back().FructElems.isEmpty());

  // Every code of the vocabulary is known.
  for (const QString& code : clsMuhurtha::ElementCodes()) m.EvaluateElement(code + ":1");
  EXPECT_EQ(f_.Messages().shown.size(), 2);
}

TEST_F(MuhurthaElements, HoldingElementsAreRecordedWithTheirPoints) {
  AddScore("T", true, 10);
  AddScore("N", true, 5);
  AddScore("RAHUKAAL", false, -10);
  clsMuhurtha& m = Muhurtha();
  Working();
  f_.Chart().Person().setHour(9);  // Saturday 09:30, in Saturn's Rahu period
  f_.Chart().Person().setMinutes(30);
  f_.Cast(10, {{1, 0}, {7, 50}});  // tithi 5, the Moon in Rohini (4)
  const int total = m.EvaluateElement("T:5") + m.EvaluateElement("N:4") + m.EvaluateElement("RAHUKAAL");
  EXPECT_EQ(total, 5);
  EXPECT_EQ(m.MomentList.back().FructElems, QStringLiteral("T-10:N-5:RAHUKAAL--10:"));
}

TEST_F(MuhurthaElements, MarriageCountsTheTaraAndMoonFromEitherPartner) {
  AddMuhu("MAR", "Marriage", "Marriage", "TG,M12", "TG,M12");
  AddScore("TG", true, 10);
  AddScore("M12", true, 10);
  natal_.BoyChart = Natal(10, {{7, 5}});    // the boy's Moon in Ashwini (1), Aries
  natal_.GirlChart = Natal(10, {{7, 20}});  // the girl's in Bharani (2), Aries
  natal_.CurrentChart = Natal(10, {{7, 20}});
  clsMuhurtha& m = Muhurtha();
  m.LoadMuhuRecord("MAR");
  Working();
  // The moment's Moon in Bharani: the 2nd tara from the boy's (good), the 1st from the girl's (bad).
  f_.Cast(10, {{7, 20}});
  EXPECT_EQ(m.EvaluateElement("TG"), 10);
  // Both natal Moons stand in Aries: a moment's Moon in Aries leaves it clean; in Libra or in
  // Leo the natal Moon is six or eight signs on, so neither partner counts.
  EXPECT_EQ(m.EvaluateElement("M12"), 10);
  f_.Cast(10, {{7, 190}});
  EXPECT_EQ(m.EvaluateElement("M12"), 0);
  f_.Cast(10, {{7, 130}});
  EXPECT_EQ(m.EvaluateElement("M12"), 0);

  // Any other undertaking counts from the report's chart alone.
  m.setMuhuCategory("TRAVEL");
  f_.Cast(10, {{7, 20}});
  EXPECT_EQ(m.EvaluateElement("TG"), 0);
}

}  // namespace
