// SPDX-License-Identifier: GPL-3.0-or-later
// The search over a date range and its results, on charts cast by the ephemeris.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

#include "MuhuFixture.h"
#include "engine/gochara.h"
#include "muhurtha/MuhurthaProgress.h"
#include "support/OutsideProgram.h"

namespace {

// Checks the search that walks a range of days and a daily clock window, records moments, scores
// them and picks the best. The fixture either runs a search with a borrowed place and clock, or
// writes scored moments straight into the list, so that the choice of the best can be tested
// alone. Both ways leave a blank entry at each end of the list, which the readers skip. Clock
// times are numbers with the minutes after the point, 13.30 being half past one. The last test
// sets the Lagna's window against the swetest program.
class RecordingProgress : public MuhurthaProgress {
 public:
  void Begin() override { events << QStringLiteral("begin"); }
  void SetProgress(double percent) override { values << percent; }
  void End() override { events << QStringLiteral("end"); }
  // Begin and End are kept apart from the percentages, so their own order is known but not where a
  // percentage fell between them.
  QStringList events;
  QList<double> values;
};

// Degrees and minutes are unsigned and the letters give the side. The clock's offset is text in
// hours, negative west of Greenwich, so "5.5" is 5 h 30 min ahead.
struct Place {
  int latDeg, latMin;
  const char* ns;
  int longDeg, longMin;
  const char* ew;
  const char* gmtDiff;
};
const Place kNewDelhi{28, 36, "N", 77, 12, "E", "5.5"};
const Place kChicago{41, 52, "N", 87, 38, "W", "-6"};

class MuhurthaSearch : public MuhuFixture {
 protected:
  void SetUp() override {
    MuhuFixture::SetUp();
    // An undertaking with no conditions and no elements: its moments score 0, so tests can look at
    // the moments alone.
    AddMuhu("E1", "Empty", "TEST", "", "");
  }

  // The chart that lends the search its place and clock; it is never cast.
  std::unique_ptr<clsPlanets> Tem(const Place& place, int day, int month, int year, int hour, int minute) {
    auto chart = std::make_unique<clsPlanets>(f_.Settings(), f_.Messages());
    clsPerson& p = chart->Person();
    p.setName(QStringLiteral("Lender"));
    p.setSex(1);
    p.setDay(day);
    p.setMonth(month);
    p.setYear(year);
    p.setHour(hour);
    p.setMinutes(minute);
    // The hour goes in on the 24-hour clock and the half of the day beside it: 14 is stored as 14
    // with 2, and noon already counts as 2.
    p.setAMPM(hour >= 12 ? 2 : 1);
    p.setLatDeg(place.latDeg);
    p.setLatMT(place.latMin);
    p.setTextNS(QLatin1String(place.ns));
    p.setLongDeg(place.longDeg);
    p.setLongMT(place.longMin);
    p.setTextEW(QLatin1String(place.ew));
    p.setGMTDIFF(QLatin1String(place.gmtDiff));
    p.setPLOB(QStringLiteral("Town"));
    p.setCountry(QStringLiteral("Land"));
    return chart;
  }

  void Search(const QString& name, const QString& category, OleDate start, OleDate end, double from, double to,
              MuhurthaProgress& progress = MuhurthaProgress::Quiet()) {
    // The lender's own date and hour play no part in a range search; the days come from start and
    // end, the clock window from from and to.
    const auto tem = Tem(kNewDelhi, 1, 1, 2000, 9, 0);
    Muhurtha().CheckMuhurtha(name, category, start, end, from, to, *tem, gochara_, progress);
  }

  // "dd/mm hh.mm" of each recorded moment.
  QStringList Moments() {
    QStringList moments;
    const auto& list = Muhurtha().MomentList;
    // Entry 0 and the last entry are blanks. Writing i + 1 < size() rather than i < size() - 1
    // matters on an empty list, where the unsigned subtraction would wrap to a huge number.
    for (size_t i = 1; i + 1 < list.size(); ++i) {
      const OleDate d = list[i].MomentDate;
      moments << QStringLiteral("%1/%2 %3").arg(d.Day()).arg(d.Month()).arg(list[i].TimeText);
    }
    return moments;
  }

  // Moments written straight into the list, as a search records them.
  void Record(std::initializer_list<std::pair<OleDate, double>> moments) {
    clsMuhurtha& m = Muhurtha();
    // assign drops the moments of an earlier call, so a test can record several lists in turn, and
    // puts the leading blank at index 0. The first real moment is therefore number 1.
    m.MomentList.assign(1, MuhuMoment{});
    for (const auto& [date, points] : moments) {
      m.MomentList.push_back(MuhuMoment{QStringLiteral("%1.%2").arg(date.Hour(), 2, 10, QChar(u'0')).arg(date.Minute(), 2, 10, QChar(u'0')),
                                        date, points, QString()});
    }
    // The closing blank; without it the loops that stop one short of the end would miss the last
    // moment.
    m.MomentList.emplace_back();
    const auto tem = Tem(kNewDelhi, 1, 1, 2000, 9, 0);
    // No search has run here to give the working chart its place and clock, so they are copied in
    // by hand before FindBestMuhurtha is called.
    tem->CopySettingTo(*m.MuhuPlanets);
  }

  clsGochara gochara_;
};

OleDate Day(int day, int hour = 0, int minute = 0) { return OleDate::FromParts(2000, 1, day, hour, minute); }

// Moments start at the window's first minute and follow every 150 minutes while they are not past
// its end: from 6.05 come 08.35 and 11.05, and the end itself is included. The number 6.5 means
// 06.50, not half past six, so the next step, 09.20, already misses an end of 9.00. Equal ends
// give one moment a day, and a window ending before it starts, 23.00 to 1.00, gives just its first
// moment.
TEST_F(MuhurthaSearch, MomentsOfEachDayInTheWindow) {
  const struct {
    double from, to;
    int days;
    QStringList moments;
  } cases[] = {
      {6.00, 13.30, 2, {"1/1 06.00", "1/1 08.30", "1/1 11.00", "1/1 13.30", "2/1 06.00", "2/1 08.30", "2/1 11.00", "2/1 13.30"}},
      {6.05, 11.05, 1, {"1/1 06.05", "1/1 08.35", "1/1 11.05"}},
      {20.00, 23.59, 2, {"1/1 20.00", "1/1 22.30", "2/1 20.00", "2/1 22.30"}},
      {6.5, 9.00, 1, {"1/1 06.50"}},
      {10.00, 10.00, 2, {"1/1 10.00", "2/1 10.00"}},
      {23.00, 1.00, 2, {"1/1 23.00", "2/1 23.00"}},
  };
  for (const auto& c : cases) {
    Search("Empty", "TEST", Day(1), Day(c.days), c.from, c.to);
    EXPECT_EQ(Moments(), c.moments) << c.from << "-" << c.to;
    for (size_t i = 1; i + 1 < Muhurtha().MomentList.size(); ++i) {
      EXPECT_EQ(Muhurtha().MomentList[i].Points, 0);
      EXPECT_TRUE(Muhurtha().MomentList[i].FructElems.isEmpty());
    }
  }
}

// The digits after the point must be minutes below 60 and the hour must lie from 0 to 23, so
// 23.75, 6.60 and 24.00 are refused along with negative times. The check comes before Begin and
// before the list is cleared, which is why no event is seen and the earlier moments remain.
TEST_F(MuhurthaSearch, AWindowThatIsNoClockTimeIsRefusedBeforeAnySearch) {
  Search("Empty", "TEST", Day(1), Day(1), 6.00, 7.00);
  const QStringList before = Moments();
  ASSERT_FALSE(before.isEmpty());
  const struct {
    double from, to;
  } cases[] = {{25.00, 26.00}, {23.75, 23.59}, {6.00, 6.60}, {-1.00, 6.00}, {6.00, -0.30}, {24.00, 24.00}};
  for (const auto& c : cases) {
    RecordingProgress progress;
    EXPECT_THROW(Search("Empty", "TEST", Day(1), Day(2), c.from, c.to, progress), MuhurthaArgumentError)
        << c.from << "-" << c.to;
    EXPECT_TRUE(progress.events.isEmpty());
    EXPECT_EQ(Moments(), before);  // the last search's moments stand
  }
}

TEST_F(MuhurthaSearch, ProgressRunsOverTheDaysAndAlwaysEnds) {
  RecordingProgress three;
  Search("Empty", "TEST", Day(1), Day(3), 6.00, 7.00, three);
  EXPECT_EQ(three.events, (QStringList{"begin", "end"}));
  ASSERT_EQ(three.values.size(), 3);
  // One value comes after each day: a third, two thirds, then 100 for three days. The first two
  // are compared as floats because the fractions have no exact form; the last must be exactly 100.
  EXPECT_FLOAT_EQ(three.values[0], 100.0f / 3);
  EXPECT_FLOAT_EQ(three.values[1], 200.0f / 3);
  EXPECT_EQ(three.values[2], 100);

  RecordingProgress one;
  Search("Empty", "TEST", Day(5), Day(5), 6.00, 7.00, one);
  EXPECT_EQ(one.values, QList<double>{100});

  // An error in the middle of the search (here the score table gone when the first moment's
  // holding condition is scored) reaches the caller, and the progress ends all the same.
  QStringList signs;
  // With all twelve signs listed, one condition holds whatever Lagna is rising, so the very first
  // moment has to be scored and meets the missing table.
  for (int sign = 1; sign <= 12; ++sign) signs << QStringLiteral("L:%1").arg(sign);
  AddMuhu("LG", "Rising", "TEST", signs.join(u','), "L");
  // Called while the Score table still exists; the returned object is not needed here.
  Muhurtha();
  db_->Execute(QStringLiteral("DROP TABLE Score"));
  RecordingProgress failing;
  EXPECT_THROW(Search("Rising", "TEST", Day(1), Day(3), 6.00, 7.00, failing), DatabaseError);
  EXPECT_EQ(failing.events, (QStringList{"begin", "end"}));
  // The error strikes within the first day, before that day's percentage is due.
  EXPECT_TRUE(failing.values.isEmpty());
}

TEST_F(MuhurthaSearch, TheWorkingChartTakesPlaceAndClockButNotThePerson) {
  // The lender differs from the search in date and hour and carries a name, a sex and a time
  // correction, so anything wrongly copied would show in the checks below.
  auto tem = Tem(kChicago, 4, 7, 1990, 6, 45);
  tem->Person().setTimeCorr(QStringLiteral("01.00"));
  Muhurtha().CheckMuhurtha("Empty", "TEST", Day(3), Day(3), 9.00, 9.00, *tem, gochara_, MuhurthaProgress::Quiet());
  const clsPerson& p = Muhurtha().MuhuPlanets->Person();
  EXPECT_EQ(Moments(), QStringList{"3/1 09.00"});
  // Degrees and minutes are joined by a point, not turned into a decimal: 41 degrees 52 minutes
  // reads 41.52.
  EXPECT_EQ(p.GetLatti(), QStringLiteral("41.52N"));
  EXPECT_EQ(p.GetLongi(), QStringLiteral("87.38W"));
  EXPECT_EQ(p.GMTDIFF(), QStringLiteral("-6"));
  EXPECT_EQ(p.PLOB(), QStringLiteral("Town"));
  EXPECT_EQ(p.Country(), QStringLiteral("Land"));
  EXPECT_TRUE(p.Name().isEmpty());
  EXPECT_EQ(p.SexValue(), 0);
  EXPECT_TRUE(p.TimeCorr().isEmpty() || p.TimeCorr() == QStringLiteral("0"));
}

TEST_F(MuhurthaSearch, EachMomentIsScoredOnItsOwnLagna) {
  AddScore("L", true, 1);
  QStringList signs;
  for (int sign = 1; sign <= 12; ++sign) signs << QStringLiteral("L:%1").arg(sign);
  AddMuhu("LG", "Rising", "TEST", signs.join(u','), "L");
  Search("Rising", "TEST", Day(1), Day(1), 0.00, 23.59);
  const auto& list = Muhurtha().MomentList;
  // Steps of 150 minutes from 00.00 reach 22.30 as the tenth moment; the two blanks make twelve
  // entries.
  ASSERT_EQ(list.size(), 12u);  // ten moments
  QSet<int> seen;
  for (size_t i = 1; i + 1 < list.size(); ++i) {
    // The Lagna of the moment, cast on its own.
    auto check = Tem(kNewDelhi, 1, 1, 2000, list[i].MomentDate.Hour(), list[i].MomentDate.Minute());
    check->Calculate();
    const int sign = check->PlanetRashiNum(0);
    seen << sign;
    EXPECT_EQ(list[i].Points, 1) << list[i].TimeText.toStdString();
    // A condition that holds is noted as its code, a hyphen, its points and a colon, without the
    // sign number it was compared with.
    EXPECT_EQ(list[i].FructElems, QStringLiteral("L-1:"));
    // Only the moment's own sign holds.
    clsMuhurtha& m = Muhurtha();
    // EvaluateElement reads the working chart, so the chart must be set to this moment and
    // calculated again before it is asked; after the search it need not stand at the moment under
    // test.
    m.MuhuPlanets->Person().setHour(list[i].MomentDate.Hour());
    m.MuhuPlanets->Person().setMinutes(list[i].MomentDate.Minute());
    m.MuhuPlanets->Person().SetBirthDate(list[i].MomentDate);
    m.MuhuPlanets->Calculate();
    EXPECT_EQ(m.EvaluateElement(QStringLiteral("L:%1").arg(sign)), 1);
    // The following sign, wrapping round the zodiac: 5 gives 6 and 12 gives 1.
    EXPECT_EQ(m.EvaluateElement(QStringLiteral("L:%1").arg(sign % 12 + 1)), 0);
  }
  // Ten moments spread over a day pass through nearly the whole zodiac, but signs rise at unequal
  // speeds and two moments may share one. The bound shows that the Lagna really moves from moment
  // to moment.
  EXPECT_GE(seen.size(), 8);
}

// Unlike a range search, this takes the date and time from the chart handed in. The single moment
// is number 1, since numbering starts after the leading blank.
TEST_F(MuhurthaSearch, OneMomentIsItsOwnBest) {
  auto tem = Tem(kNewDelhi, 9, 1, 2000, 14, 45);
  Muhurtha().CheckMuhuMoment("Empty", "TEST", *tem, gochara_, MuhurthaProgress::Quiet());
  EXPECT_EQ(Moments(), QStringList{"9/1 14.45"});
  EXPECT_EQ(Muhurtha().MomentList[1].MomentDate, OleDate::FromParts(2000, 1, 9, 14, 45));
  EXPECT_EQ(Muhurtha().BestMuhuTime(), QStringLiteral("14.45"));
  EXPECT_EQ(Muhurtha().GetBestDayMuhusCount(), 1);
  EXPECT_EQ(Muhurtha().BestMuhuIndex(), 1);
  ASSERT_TRUE(Muhurtha().BestMuhuPlanets);
  EXPECT_EQ(Muhurtha().BestMuhuPlanets->Person().GetBirthTime(), QStringLiteral("14.45"));
}

TEST_F(MuhurthaSearch, TheBestMomentAndItsDay) {
  clsMuhurtha& m = Muhurtha();
  // Two moments share the top score of 7, and the earlier one, 08.30, wins. Its index, 2, counts
  // within the best day from 1.
  Record({{Day(1, 6), 3}, {Day(1, 8, 30), 7}, {Day(1, 11), 7}, {Day(1, 13, 30), 5}});
  m.FindBestMuhurtha(gochara_);
  EXPECT_EQ(m.BestMuhuTime(), QStringLiteral("08.30"));
  EXPECT_EQ(m.BestMuhuScore(), 7);
  EXPECT_EQ(m.GetBestDayMuhusCount(), 4);
  EXPECT_EQ(m.BestMuhuIndex(), 2);
  EXPECT_EQ(m.GetDayMuhuTime(2), QStringLiteral("08.30"));

  // With every score below zero the least bad moment, -3 at 08.30, is still chosen, but the
  // reported score stops at 0.
  Record({{Day(1, 6), -12}, {Day(1, 8, 30), -3}, {Day(1, 11), -5}});
  m.FindBestMuhurtha(gochara_);
  EXPECT_EQ(m.BestMuhuTime(), QStringLiteral("08.30"));
  EXPECT_EQ(m.BestMuhuScore(), 0);

  // The best moment, 9, lies on the second day, so the day's list holds that day's two moments and
  // drops those of the days around it, even the 8 on the third.
  Record({{Day(1, 6), 1}, {Day(1, 8, 30), 2}, {Day(2, 6), 2}, {Day(2, 8, 30), 9}, {Day(3, 6), 4}, {Day(3, 8, 30), 8}});
  m.FindBestMuhurtha(gochara_);
  ASSERT_EQ(m.GetBestDayMuhusCount(), 2);
  EXPECT_EQ(m.GetDayMuhuDate(1), Day(2, 6));
  EXPECT_EQ(m.GetDayMuhuDate(2), Day(2, 8, 30));
  EXPECT_EQ(m.GetDayMuhuScore(1), 2);
  // Position 0 is the blank of the day's list and may be read; beyond the last moment, or below 0,
  // the getters throw.
  EXPECT_EQ(m.GetDayMuhuDate(0).Days(), 0.0);
  EXPECT_EQ(m.GetDayMuhuScore(0), 0);
  EXPECT_THROW(m.GetDayMuhuDate(3), std::out_of_range);
  EXPECT_THROW(m.GetDayMuhuScore(-1), std::out_of_range);
}

TEST_F(MuhurthaSearch, NoMomentMeansNoBest) {
  // An end before the start on a new object, after a search that found moments, and an
  // undertaking the database does not hold: nothing to report, and nothing breaks.
  for (int round = 0; round < 3; ++round) {
    // Leaves a best moment and its charts behind, so that the empty search that follows has
    // something to clear.
    if (round == 1) Search("Empty", "TEST", Day(1), Day(1), 6.00, 9.00);
    if (round < 2) {
      Search("Empty", "TEST", Day(5), Day(4), 6.00, 9.00);
    } else {
      Search("Nothing", "TEST", Day(1), Day(2), 6.00, 9.00);
    }
    clsMuhurtha& m = Muhurtha();
    EXPECT_TRUE(Moments().isEmpty()) << round;
    EXPECT_TRUE(m.BestMuhuTime().isEmpty());
    EXPECT_EQ(m.BestMuhuScore(), 0);
    EXPECT_EQ(m.GetBestDayMuhusCount(), 0);
    EXPECT_EQ(m.BestMuhuIndex(), 0);
    EXPECT_EQ(m.BestMuhuPercent(), 0);
    EXPECT_FALSE(m.BestMuhuPlanets || m.BMStartPlanets || m.BMEndPlanets);
  }
}

TEST_F(MuhurthaSearch, AttainableScoreAndPercentage) {
  // The start of the 30-degree sign holding the Lagna: 45.5 gives 30 and 359.9 gives 330. A Lagna
  // exactly on a boundary counts with the sign before it, so 60.0 gives 30, while 0.0 stays at 0.
  for (const auto& [lagna, start] : {std::pair{45.5, 30}, {60.0, 30}, {0.25, 0}, {0.0, 0}, {359.9, 330}}) {
    EXPECT_EQ(clsMuhurtha::LagnaStartDeg(lagna), start) << lagna;
  }
  AddScore("T", true, 5);
  AddScore("N", false, 3);
  AddScore("D", false, 2);
  AddScore("BHADRA", false, -20);
  AddScore("JUPVENCOMBUST", false, -20);
  AddScore("UTTARAYAN", false, 4);
  AddMuhu("S1", "Scored", "TEST", "", "T,N");
  AddMuhu("S2", "Loose", "TEST", "", "N,D");
  clsMuhurtha& m = Muhurtha();
  // Record replaces the whole list, so the noted conditions must be set after it and before the
  // best is sought, which reads them.
  const auto best = [&](const QString& fruct, double points) {
    Record({{Day(1, 6), points}});
    m.MomentList[1].FructElems = fruct;
    m.FindBestMuhurtha(gochara_);
  };
  m.LoadMuhuRecord("S1");
  // The attainable score always counts elements marked for it, here T with 5. Others, such as N
  // with 3, count only when the best moment earned them, so the maximum is 5 here and 8 once N is
  // noted.
  best("T-5:", 5);
  EXPECT_EQ(m.MaxMuhuScore(), 5);
  EXPECT_EQ(m.BestMuhuPercent(), 100);
  best("T-5:N-3:", 8);
  EXPECT_EQ(m.MaxMuhuScore(), 8);
  best("N-3:", 7);
  EXPECT_EQ(m.MaxMuhuScore(), 8);
  // T's 5 counts although it was not earned, so 7 out of 8 is 87.5 percent.
  EXPECT_DOUBLE_EQ(m.BestMuhuPercent(), 87.5);
  // A code is never found inside a longer one.
  m.LoadMuhuRecord("S2");
  // N and D are the undertaking's elements, and both letters occur inside these longer codes, with
  // "N-" ending the first. Neither was earned, so the maximum is 0, and the percentage is then 0
  // rather than a division by zero.
  best("UTTARAYAN-4:BHADRA--20:JUPVENCOMBUST--20:", 0);
  EXPECT_EQ(m.MaxMuhuScore(), 0);
  EXPECT_EQ(m.BestMuhuPercent(), 0);

  AddScore("TG", true, 9);
  AddMuhu("S3", "Nine", "TEST", "", "TG");
  m.LoadMuhuRecord("S3");
  best("", 7);
  // 7 out of 9 is 77.777..., rounded to two decimals.
  EXPECT_DOUBLE_EQ(m.BestMuhuPercent(), 77.78);
}

// The minute, local clock, at which swetest's Lahiri Lagna at the place enters another sign,
// looking from the moment back (direction -1) or forward (+1).
int SwetestSignChange(const Place& place, OleDate local, int direction) {
  const double gmt = QString::fromLatin1(place.gmtDiff).toDouble();
  constexpr int kSpan = 240;  // minutes; no sign rises slower at these places
  // swetest is asked in Greenwich time, so the offset is taken off first. Looking back from 10:00
  // at 5.5, the rows start at 00:30 and end at the moment itself, 04:30.
  const OleDate from = local.AddMinutes(-gmt * 60 - (direction < 0 ? kSpan : 0));
  // swetest takes signed decimal degrees, so west and south turn negative: 87 degrees 38 minutes W
  // becomes about -87.6333.
  const double lon = (place.longDeg + place.longMin / 60.0) * (QLatin1String(place.ew) == QLatin1String("W") ? -1 : 1);
  const double lat = (place.latDeg + place.latMin / 60.0) * (QLatin1String(place.ns) == QLatin1String("S") ? -1 : 1);
  const QString out = QString::fromLatin1(OutsideProgramOutput(
      QStringLiteral("swetest"),
      {QStringLiteral("-sid1"), QStringLiteral("-house%1,%2,P").arg(lon, 0, 'f', 4).arg(lat, 0, 'f', 4),
       QStringLiteral("-b%1.%2.%3").arg(from.Day()).arg(from.Month()).arg(from.Year()),
       QStringLiteral("-ut%1:%2").arg(from.Hour()).arg(from.Minute()), QStringLiteral("-n%1").arg(kSpan + 1),
       QStringLiteral("-s1m"), QStringLiteral("-p"), QStringLiteral("-head")}));
  QList<int> signs;
  static const QRegularExpression ascendant(QStringLiteral("^Ascendant\\s+([0-9.]+)"), QRegularExpression::MultilineOption);
  for (auto it = ascendant.globalMatch(out); it.hasNext();) signs << static_cast<int>(it.next().captured(1).toDouble() / 30);
  // A row's index is its distance in minutes from the first row, so a lost row would shift every
  // later time; the count is checked before any index is used.
  if (signs.size() != kSpan + 1) throw std::runtime_error("swetest gave " + std::to_string(signs.size()) + " rows");
  // From the moment's own minute, the first minute in another sign.
  const int start = direction < 0 ? kSpan : 0;
  for (int i = start; i >= 0 && i <= kSpan; i += direction) {
    if (signs[i] != signs[start]) {
      // Going back, row i is the last minute of the earlier sign, so the present one begins at i +
      // 1. Going forward, row i is already the first minute of the next.
      const int minute = direction < 0 ? i + 1 : i;
      const OleDate change = from.AddMinutes(minute + gmt * 60);
      // Minutes since local midnight, with the date dropped.
      return change.Hour() * 60 + change.Minute();
    }
  }
  throw std::runtime_error("no sign change within four hours");
}

int ClockOf(const QString& twelveHour) {
  const QStringList parts = twelveHour.split(QRegularExpression(QStringLiteral("[: ]")));
  // Twelve becomes 0 before the afternoon's 12 hours are added: "12:05 AM" is 5 and "12:05 PM" is
  // 725.
  int hour = parts.value(0).toInt() % 12;
  if (parts.value(2) == QLatin1String("PM")) hour += 12;
  return hour * 60 + parts.value(1).toInt();
}

TEST_F(MuhurthaSearch, TheLagnaWindowAgreesWithSwetest) {
  const struct {
    Place place;
    // Both moments lie more than four hours from midnight, the longest reach of the swetest
    // search, so the windows stay within one date and minutes of the day can be compared directly.
    int day, month, year, hour, minute;
  } moments[] = {{kNewDelhi, 1, 1, 2000, 10, 0}, {kChicago, 4, 7, 1990, 15, 20}};
  for (const auto& c : moments) {
    auto tem = Tem(c.place, c.day, c.month, c.year, c.hour, c.minute);
    clsMuhurtha& m = Muhurtha();
    // The moment has to be checked first: that sets the place and clock and casts the charts for
    // the two ends of the Lagna's window, which are read below.
    m.CheckMuhuMoment("Empty", "TEST", *tem, gochara_, MuhurthaProgress::Quiet());
    const OleDate moment = OleDate::FromParts(c.year, c.month, c.day, c.hour, c.minute);
    const int rose = SwetestSignChange(c.place, moment, -1);
    const int sets = SwetestSignChange(c.place, moment, +1);
    EXPECT_NEAR(ClockOf(m.GetLagnaStartTime(moment)), rose, 3) << m.GetLagnaStartTime(moment).toStdString();
    EXPECT_NEAR(ClockOf(m.GetLagnaEndTime(moment)), sets, 3) << m.GetLagnaEndTime(moment).toStdString();
    ASSERT_TRUE(m.BMStartPlanets && m.BMEndPlanets);
    const clsPerson& start = m.BMStartPlanets->Person();
    const clsPerson& end = m.BMEndPlanets->Person();
    EXPECT_NEAR(start.HourValue() * 60 + start.MinutesValue(), rose, 4);
    EXPECT_NEAR(end.HourValue() * 60 + end.MinutesValue(), sets, 4);
  }
}

}  // namespace
