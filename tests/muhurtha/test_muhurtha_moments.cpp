// SPDX-License-Identifier: GPL-3.0-or-later
// The search's scores against whole charts: every moment a search records must score what a
// chart cast whole at that moment scores condition by condition, over the shipped
// undertakings, places of both hemispheres and high latitude, leap days, windows across
// midnight and ranges drawn at random. The fingerprints of the table were taken from the
// search as it stood when it still cast every moment whole.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cstdint>
#include <memory>

#include "engine/gochara.h"
#include "engine/planets.h"
#include "muhurtha/MuhurthaProgress.h"
#include "muhurtha/clsMuhurtha.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/Births.h"

namespace {

struct Undertaking {
  const char* name;
  const char* category;
};
const Undertaking kUndertakings[] = {{"Marriage", "MARRIAGE"},        {"House-warming", "GRIHAPRAVESH"},
                                     {"Opening a business", "BUSINESS"}, {"Journey", "TRAVEL"},
                                     {"Buying a vehicle", "VEHICLE"},    {"Naming a child", "NAMING"}};

QString DateText(OleDate d) { return QStringLiteral("%1-%2-%3").arg(d.Year()).arg(d.Month()).arg(d.Day()); }
QString DateText(const Birth& b) { return QStringLiteral("%1-%2-%3").arg(b.year).arg(b.month).arg(b.day); }

struct Search {
  Birth place;  // the place and zone; the date is the first day searched
  int days;
  double from, to;
  int undertaking;
};

class MuhurthaMoments : public ::testing::Test {
 protected:
  MuhurthaMoments() {
    auto natal = [this](int day, int month, int year) {
      auto chart = std::make_shared<clsPlanets>(settings_, messages_);
      FillBirth(chart->Person(), {.day = day, .month = month, .year = year, .gmt = QStringLiteral("5.5")});
      chart->Calculate();
      return chart;
    };
    muhurtha_ = std::make_unique<clsMuhurtha>(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/COMMON/MUHU.DAT"), settings_,
                                              messages_, nullptr,
                                              MuhurthaNatalCharts{natal(7, 9, 1985), natal(12, 3, 1994), natal(2, 11, 1996)});
  }

  // Runs the search; returns its fingerprint: the moments, the best moment and its score,
  // and a digest of every moment's time, points and conditions held.
  QString Run(const Search& s) {
    clsPlanets place(settings_, messages_);
    FillBirth(place.Person(), s.place);
    const OleDate start = OleDate::FromParts(s.place.year, s.place.month, s.place.day);
    const Undertaking& u = kUndertakings[s.undertaking];
    muhurtha_->CheckMuhurtha(QLatin1String(u.name), QLatin1String(u.category), start,
                             start.AddDays(s.days - 1), s.from, s.to, place, gochara_, MuhurthaProgress::Quiet());
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const auto& list = muhurtha_->MomentList;
    for (size_t i = 1; i + 1 < list.size(); ++i) {
      digest.addData(QStringLiteral("%1 %2 %3 %4;")
                         .arg(list[i].MomentDate.Days(), 0, 'f', 6)
                         .arg(list[i].TimeText)
                         .arg(list[i].Points)
                         .arg(list[i].FructElems)
                         .toUtf8());
    }
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(list.size() - 2)
        .arg(DateText(muhurtha_->BestMuhuDate()), muhurtha_->BestMuhuTime())
        .arg(muhurtha_->BestMuhuScore())
        .arg(QString::fromLatin1(digest.result().toHex().left(12)));
  }

  // Casts the working chart whole at every recorded moment and judges each condition on it,
  // as the search did when it cast every moment whole; any moment that differs is reported.
  void ExpectWholeChartScores(const QString& label) {
    clsMuhurtha& m = *muhurtha_;
    const std::vector<MuhuMoment> recorded = m.MomentList;
    ASSERT_GE(recorded.size(), 3u) << label.toStdString();
    const QStringList conditions = m.MuhuConditions().split(u',', Qt::SkipEmptyParts);
    clsPerson& p = m.MuhuPlanets->Person();
    for (size_t i = 1; i + 1 < recorded.size(); ++i) {
      const OleDate at = recorded[i].MomentDate;
      p.setDay(at.Day());
      p.setMonth(at.Month());
      p.setYear(at.Year());
      p.setHour(at.Hour());
      p.setMinutes(at.Minute());
      p.setAMPM(at.Hour() >= 12 ? 2 : 1);
      m.MuhuPlanets->Calculate();
      m.MomentList.back().FructElems.clear();
      int points = 0;
      for (const QString& condition : conditions) points += m.EvaluateElement(condition);
      EXPECT_EQ(recorded[i].Points, points) << label.toStdString() << " at " << recorded[i].TimeText.toStdString();
      EXPECT_EQ(recorded[i].FructElems, m.MomentList.back().FructElems)
          << label.toStdString() << " at " << recorded[i].TimeText.toStdString();
    }
    m.MomentList.back().FructElems.clear();
  }

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  std::unique_ptr<clsMuhurtha> muhurtha_;
  clsGochara gochara_;
};

const Birth kDelhi{.gmt = QStringLiteral("5.5")};
const Birth kNewYork{.gmt = QStringLiteral("-5"), .latDeg = 40, .latMT = 43, .longDeg = 74, .longMT = 0,
                     .ew = QStringLiteral("W")};
const Birth kSydney{.gmt = QStringLiteral("10"), .latDeg = 33, .latMT = 52, .ns = QStringLiteral("S"), .longDeg = 151,
                    .longMT = 12};
const Birth kTromso{.gmt = QStringLiteral("1"), .latDeg = 69, .latMT = 39, .longDeg = 18, .longMT = 57};
const Birth kSantiago{.gmt = QStringLiteral("-4"), .latDeg = 33, .latMT = 27, .ns = QStringLiteral("S"), .longDeg = 70,
                      .longMT = 40, .ew = QStringLiteral("W")};
const Birth kLondon{.gmt = QStringLiteral("0"), .latDeg = 51, .latMT = 30, .longDeg = 0, .longMT = 7,
                    .ew = QStringLiteral("W")};

Birth On(Birth place, int day, int month, int year) {
  place.day = day;
  place.month = month;
  place.year = year;
  return place;
}

TEST_F(MuhurthaMoments, EveryUndertakingScoresAsOnWholeCharts) {
  const struct {
    Search search;
    const char* fingerprint;
  } cases[] = {
      {{On(kDelhi, 1, 1, 2027), 3, 0.00, 23.59, 0}, "30 2027-1-1 17.30 5 bc59de456c59"},
      {{On(kNewYork, 27, 2, 2028), 3, 5.00, 21.00, 1}, "21 2028-2-28 10.00 45 85c5809235bc"},  // over the leap day
      {{On(kSydney, 20, 6, 2026), 2, 0.00, 23.59, 2}, "20 2026-6-21 00.00 30 232e44a8f281"},
      {{On(kTromso, 15, 12, 2025), 2, 0.00, 23.59, 3}, "20 2025-12-15 00.00 25 ef5e863fe69a"},  // the Sun never rises
      {{On(kTromso, 21, 6, 2030), 2, 6.00, 18.00, 0}, "10 2030-6-21 06.00 0 62e4b3af2f49"},   // nor sets
      {{On(kSantiago, 31, 12, 1999), 2, 23.00, 1.00, 4}, "2 2000-1-1 23.00 10 aa6118bff21e"},
      {{On(kLondon, 29, 2, 1904), 2, 0.00, 23.59, 5}, "20 1904-2-29 02.30 35 e43e09f8146f"},
      {{On(kDelhi, 14, 1, 1950), 4, 4.30, 20.30, 0}, "28 1950-1-16 12.00 35 be1f87880708"},
  };
  for (const auto& c : cases) {
    const QString fingerprint = Run(c.search);
    const QString label = QStringLiteral("%1 from %2").arg(QLatin1String(kUndertakings[c.search.undertaking].name))
                              .arg(DateText(c.search.place));
    EXPECT_EQ(fingerprint.toStdString(), c.fingerprint) << label.toStdString();
    ExpectWholeChartScores(label);
  }
}

// A small generator of its own, so the ranges drawn are the same with every library.
class Draw {
 public:
  explicit Draw(uint64_t seed) : state_(seed) {}
  int Below(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state_;
};

TEST_F(MuhurthaMoments, RandomRangesScoreAsOnWholeCharts) {
  // Forty ranges; their fingerprints are kept as one digest over all of them.
  QCryptographicHash all(QCryptographicHash::Sha1);
  Draw draw(85);
  for (int range = 0; range < 40; ++range) {
    Search s{};
    s.place.year = 1901 + draw.Below(198);
    s.place.month = 1 + draw.Below(12);
    s.place.day = 1 + draw.Below(28);
    s.place.latDeg = draw.Below(67);
    s.place.latMT = draw.Below(60);
    s.place.ns = draw.Below(3) == 0 ? QStringLiteral("S") : QStringLiteral("N");
    s.place.longDeg = draw.Below(180);
    s.place.longMT = draw.Below(60);
    const bool west = draw.Below(2) == 0;
    s.place.ew = west ? QStringLiteral("W") : QStringLiteral("E");
    s.place.gmt = QString::number((west ? -1 : 1) * (s.place.longDeg + 7) / 15);
    s.days = 1 + draw.Below(3);
    s.from = draw.Below(12) + draw.Below(60) / 100.0;
    s.to = 12 + draw.Below(12) + draw.Below(60) / 100.0;
    s.undertaking = draw.Below(6);
    const QString fingerprint = Run(s);
    const QString label = QStringLiteral("%1 from %2 at %3%4 %5%6")
                              .arg(QLatin1String(kUndertakings[s.undertaking].name))
                              .arg(DateText(s.place))
                              .arg(s.place.latDeg)
                              .arg(s.place.ns)
                              .arg(s.place.longDeg)
                              .arg(s.place.ew);
    all.addData(fingerprint.toUtf8());
    ExpectWholeChartScores(label);
  }
  // Ranges beyond 66 degrees 34 minutes lie inside the polar circle, with its day rule.
  EXPECT_EQ(all.result().toHex().left(16).toStdString(), "c28c8f51d12abd48");
}

}  // namespace
