// SPDX-License-Identifier: GPL-3.0-or-later
// The developer commands over text database copies, on small database files of their own,
// and their key checks over the English text database the build makes.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/ProgramFolder.h"
#include "texts/NakshatraResultKeys.h"
#include "support/SqlColumn.h"
#include "texts/TextDbTools.h"

namespace {

namespace tools = TextDbTools;

struct TextRow {
  QVariant head, category, val;
};

const QVariant kNull{};
const QString kCrLf = QStringLiteral("\r\n");

// A text database file with the given tables, each as Head, Category, Val.
QString MakeTextDb(const QString& path, const QList<std::pair<QString, QList<TextRow>>>& tables) {
  QDir().mkpath(QFileInfo(path).path());
  const Database db = Database::Create(path);
  // One transaction: a file of a thousand rows is written at once, not row by row.
  db.BeginTransaction();
  for (const auto& [table, rows] : tables) {
    db.Execute(QStringLiteral("CREATE TABLE \"%1\" (Head TEXT, Category TEXT, Val TEXT)").arg(table));
    for (const TextRow& row : rows) {
      db.Execute(QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, ?)").arg(table), {row.head, row.category, row.val});
    }
  }
  db.Commit();
  return path;
}

QByteArray Digest(const QString& file) {
  QFile f(file);
  f.open(QIODevice::ReadOnly);
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The Val column, a Null shown as "<null>".
QStringList Vals(const QString& file, const QString& table) {
  return Column(Database::OpenReadOnly(file), QStringLiteral("SELECT Val FROM \"%1\" ORDER BY rowid").arg(table));
}

TEST(TextDbTools, RowTransformsMendOnlyWhatTheyMeanToAndLeaveNullAlone) {
  struct Case {
    const char* name;
    QVariant (*transform)(const QVariant&);
    QString before, after;
  };
  const Case cases[] = {
      {"MarMatch glyphs", tools::FixMarMatchGlyphs, QStringLiteral(u"a§ÂªÁêŸÃb§ÂªÁêŸÃ"), QStringLiteral(u"a§ÂªÂêŸÃb§ÂªÂêŸÃ")},
      {"Lang7 glyphs", tools::FixTableGlyphs, QStringLiteral(u"üÂßüÂß"), QStringLiteral(u"üÂÚüÂÚ")},
      {"Lang7 glyphs, case kept", tools::FixTableGlyphs, QStringLiteral(u"ÜÂß"), QStringLiteral(u"ÜÂß")},
      {"blanks alone", tools::RemoveSpaces, QStringLiteral("   "), QStringLiteral(" ")},
      {"blanks and a glyph run", tools::RemoveSpaces, QStringLiteral(u" x\u008D\u00C1\u00C8 "),
       QStringLiteral(u"x\u008D\u00C1\u00EB\u00C6")},
      {"closing break and blanks", tools::CleanText, QStringLiteral("x\r\n  "), QStringLiteral("x")},
      {"two closing breaks", tools::CleanText, QStringLiteral("x\r\n\r\n"), QStringLiteral("x\r\n")},
      {"no closing break", tools::CleanText, QStringLiteral("x  "), QStringLiteral("x  ")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.transform(c.before).toString(), c.after) << c.name;
    EXPECT_TRUE(c.transform(kNull).isNull()) << c.name;
  }
}

class TextDbFiles : public ::testing::Test {
 protected:
  TextDbFiles() { ProgramFolder::Set(dir_.path()); }
  ~TextDbFiles() override { ProgramFolder::Set(QString()); }
  QString File(const QString& relative) const { return dir_.filePath(relative); }

  QTemporaryDir dir_;
  RecordingListing out_;
  QStringList asked_;
  tools::Confirm yes_ = [this](const QString& question) {
    asked_ << question;
    return true;
  };
  tools::Confirm no_ = [this](const QString& question) {
    asked_ << question;
    return false;
  };
};

TEST_F(TextDbFiles, WritersAskFirstAndWriteOnlyTheRowsThatChange) {
  const QString lang7 = File(QStringLiteral("Data/Lang7/Lang7.dat"));
  QList<std::pair<QString, QList<TextRow>>> tables;
  for (const QString& table : tools::Lang7Tables()) {
    tables.append({table, {{"A", "X", QStringLiteral(u"üÂß")}, {"B", "X", "plain"}, {"C", "X", kNull}}});
  }
  tables[5].second.append({"D", "X", QStringLiteral(u"  \u008D\u00C1\u00C8 ")});
  MakeTextDb(lang7, tables);
  const QString text = MakeTextDb(File(QStringLiteral("ENGLISH.Dat")),
                                  {{"MarMatch", {{"M", "", QStringLiteral(u"§ÂªÁêŸÃ")}, {"N", "", kNull}}}});
  // The file is found whatever the case of its name's letters.
  EXPECT_EQ(tools::DeveloperFile(QStringLiteral("Data/Lang7/Lang7.Dat")), lang7);

  const QByteArray before[] = {Digest(lang7), Digest(text)};
  EXPECT_EQ(tools::DoIt(text, lang7, no_), -1);
  EXPECT_EQ(Digest(lang7), before[0]);
  EXPECT_EQ(Digest(text), before[1]);
  ASSERT_EQ(asked_.size(), 1);
  for (const QString& named : {QDir::toNativeSeparators(lang7), QDir::toNativeSeparators(text),
                               QStringLiteral("MarMatch"), QStringLiteral("YOGNAME")}) {
    EXPECT_TRUE(asked_[0].contains(named)) << named.toStdString();
  }

  // One repaired row in each of the nine tables, and the MarMatch row.
  EXPECT_EQ(tools::DoIt(text, lang7, yes_), 10);
  EXPECT_EQ(Vals(text, "MarMatch"), (QStringList{QStringLiteral(u"§ÂªÂêŸÃ"), "<null>"}));
  EXPECT_EQ(Vals(lang7, "ASP"), (QStringList{QStringLiteral(u"üÂÚ"), "plain", "<null>"}));
  // Nothing left to change: a second run writes nothing.
  EXPECT_EQ(tools::DoIt(text, lang7, yes_), 0);

  EXPECT_EQ(tools::RemoveSpacesInFile(lang7, yes_), 1);
  EXPECT_EQ(Vals(lang7, "NAKSHATRA").last(), QStringLiteral(u"\u008D\u00C1\u00EB\u00C6"));

  const QString lag9 = MakeTextDb(File(QStringLiteral("Data/Lag9/Lag9.dat")),
                                  {{"Muhu", {{"A", "", "x\r\n \r\n"}, {"B", "", "y"}, {"C", "", kNull}}}});
  EXPECT_EQ(tools::CleanTextInFile(lag9, yes_), 1);
  EXPECT_EQ(Vals(lag9, "Muhu"), (QStringList{"x\r\n ", "y", "<null>"}));
}

TEST_F(TextDbFiles, AMissingFileOrTableIsNamedAndNothingIsCreated) {
  const QString absent = File(QStringLiteral("Data/Lag1/Lag1.dat"));
  for (const auto& run : std::initializer_list<std::function<void()>>{
           [&] { tools::DetectBadNakCodes(absent, out_); }, [&] { tools::ExportTable(absent, out_); },
           [&] { tools::RemoveSpacesInFile(absent, yes_); }, [&] { tools::CompareCNVT(absent, absent, out_); }}) {
    try {
      run();
      ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("Lag1.dat")));
    }
  }
  EXPECT_FALSE(QFileInfo::exists(absent));
  const QString noTable = MakeTextDb(File(QStringLiteral("other.dat")), {{"Muhu", {}}});
  EXPECT_THROW(tools::CleanTextInFile(MakeTextDb(File(QStringLiteral("x.dat")), {{"CNVT", {}}}), yes_), DatabaseError);
  try {
    tools::ExportTable(noTable, out_);
    ADD_FAILURE() << "no error";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("CNVT")));
  }
  EXPECT_TRUE(asked_.isEmpty());
  EXPECT_TRUE(out_.runs.isEmpty());
}

TEST_F(TextDbFiles, ComparesListWhatOnlyTheFirstDatabaseHolds) {
  const QString first = MakeTextDb(File(QStringLiteral("one.dat")),
                                   {{"CNVT",
                                     {{"Sun", "PLANET", "The Sun"},
                                      {"O'Brien", "NAME", "An apostrophe"},
                                      {"Moon", kNull, "Null category"},
                                      {"Only1", "X", "first alone"}}}});
  const QString second = MakeTextDb(File(QStringLiteral("two.dat")),
                                    {{"CNVT",
                                      {{"sun", "planet", "other case"},
                                       {"O'Brien", "NAME", "here too"},
                                       {"Moon", "", "empty category"},
                                       {"Only2", "X", "second alone"}}}});
  tools::CompareCNVT(first, second, out_);
  ASSERT_EQ(out_.runs.size(), 2) << out_.Text().toStdString();
  EXPECT_EQ(out_.runs[0].text, "\r\nX\r\nOnly1\r\n");
  EXPECT_TRUE(out_.runs[0].bold);
  EXPECT_EQ(out_.runs[1].text, "first alone\r\n");
  EXPECT_FALSE(out_.runs[1].bold);

  RecordingListing table;
  EXPECT_EQ(tools::TablesOf(first), QStringList{"CNVT"});
  tools::CompareTable(first, second, QStringLiteral("cnvt"), table);
  EXPECT_EQ(table.Text(), "\r\nX\r\nOnly1\r\n\r\nDone Checking.");
  EXPECT_THROW(tools::CompareTable(first, second, QStringLiteral("CNVT\"; DROP TABLE CNVT; --"), table), DatabaseError);
  EXPECT_EQ(tools::TablesOf(first), QStringList{"CNVT"});
}

TEST_F(TextDbFiles, BadNakshatraKeysAndMissingHeadsAreListedInOrder) {
  namespace keys = NakshatraResultKeys;
  QList<TextRow> rows;
  for (int n = 1; n <= keys::kNakshatras; ++n) {
    for (const QString& head : keys::AllHeads()) rows.append({head, keys::Category(n), "text"});
  }
  const QString complete = MakeTextDb(File(QStringLiteral("complete.dat")), {{"Nakshatra", rows}});
  tools::DetectBadNakCodes(complete, out_);
  EXPECT_EQ(out_.Text(), "Done");

  rows.removeIf([](const TextRow& r) {
    return (r.category == "REVATI" && r.head == "Ket4") || (r.category == "BHARANI" && r.head == "MALEGEN") ||
           (r.category == "BHARANI" && r.head == "FEMHEALTH");
  });
  rows.append({"FEMGEN", "ashwini", "lower case"});
  rows.append({"Sun1", kNull, "no key"});
  RecordingListing listing;
  tools::DetectBadNakCodes(MakeTextDb(File(QStringLiteral("gaps.dat")), {{"Nakshatra", rows}}), listing);
  EXPECT_EQ(listing.Text(),
            "ashwini\r\nFEMGEN\r\n\r\n"
            "\r\nSun1\r\n\r\n"
            "BHARANI\r\nFEMHEALTH\r\n\r\n"
            "BHARANI\r\nMALEGEN\r\n\r\n"
            "REVATI\r\nKet4\r\n\r\n"
            "Done");
}

TEST_F(TextDbFiles, ListingsCarryTheirFontsAndAppendOnEveryRun) {
  const QString lang7 = MakeTextDb(File(QStringLiteral("Data/Lang7/Lang7.Dat")),
                                   {{"Nakshatra", {{"MALEGEN", "ROHINI", kCrLf}, {"Sun1", kNull, kCrLf},
                                                   {"Sun2", "ROHINI", "full"}}}});
  const QString lang1 = MakeTextDb(File(QStringLiteral("Data/Lang1/Lang1.Dat")),
                                   {{"NAKSHATRA", {{"malegen", "rohini", "the second text"}}}});
  tools::ShowEmptyRecords(lang7, lang1, out_);
  ASSERT_EQ(out_.runs.size(), 4);
  EXPECT_EQ(out_.runs[0], (TextRun{"ROHINI\r\nMALEGEN\r\n", "Arial", 10, true}));
  EXPECT_EQ(out_.runs[1], (TextRun{"the second text\r\n\r\n", "Astro 570", 12, false}));
  EXPECT_EQ(out_.runs[2].text, "Sun1\r\n");
  // The second database lacks that row: said so, and the walk goes on.
  EXPECT_TRUE(out_.runs[3].text.contains(QStringLiteral("no such row")));

  const QString cnvt = MakeTextDb(File(QStringLiteral("cnvt.dat")), {{"CNVT", {{"Sun", "PLANET", "The Sun"}}}});
  RecordingListing exported;
  tools::ExportTable(cnvt, exported);
  tools::ExportTable(cnvt, exported);
  const TextRun head{"PLANET : Sun\r\n", "Arial", 10, true};
  const TextRun val{"The Sun\r\n\r\n", "Arial", 10, false};
  EXPECT_EQ(exported.runs, (QList<TextRun>{head, val, head, val}));

  const QString stuff = MakeTextDb(File(QStringLiteral("Stuff/lag1/lag1.Dat")),
                                   {{"MARMATCH", {{"VARNA", "", "same varna"}, {"Tara", "KOOTA", "good tara"}}}});
  RecordingListing got;
  tools::GetText(stuff, got);
  EXPECT_EQ(got.Text(), "\r\nVARNA\r\nsame varna\r\n\r\nKOOTA\r\nTara\r\ngood tara\r\n");
  EXPECT_EQ(got.visibility, (QList<bool>{false, true}));
}

// The English text database as built: every nakshatra key and head there, no text left as a
// bare line break.
TEST(EnglishTextDatabase, PassesTheDeveloperKeyChecks) {
  const QString english = QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/ENGLISH/ENGLISH.Dat");
  RecordingListing listing;
  TextDbTools::DetectBadNakCodes(english, listing);
  EXPECT_EQ(listing.Text(), "Done");
  EXPECT_EQ(TextDbTools::TablesOf(english).size(), 12);
  EXPECT_EQ(TextDbTools::EmptyTextRows(english), QStringList{});
}

}  // namespace
