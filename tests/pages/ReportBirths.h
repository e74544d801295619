// SPDX-License-Identifier: GPL-3.0-or-later
// Births the report page tests cast through the ephemeris, as the entry screen would hand
// them over, and the caster that makes their charts.
#pragma once

#include <memory>

#include "engine/planets.h"
#include "platform/Database.h"
#include "support/Births.h"

struct ReportBirth {
  const char* name;
  int day, month, year, hour, minute;
  int latDeg, latMin;
  const char* ns;
  int longDeg, longMin;
  const char* ew;
  const char* gmt;
  const char* place;
  const char* country;
  int sex = 1;
  const char* timeCorr = "+00.00";
  int timeCorrIndex = 0;
};

inline const ReportBirth kDelhi{"Ravi Kumar", 15, 8, 1987, 10, 0, 28, 38, "N", 77, 12, "E", "5.5", "Delhi", "India"};
inline const ReportBirth kNewDelhi{"Asha", 1, 1, 2000, 12, 0, 28, 36, "N", 77, 12, "E", "5.5", "New Delhi", "India", 2};
// Summer time: the clock ran an hour ahead of the zone.
inline const ReportBirth kChicago{"John Miller", 4, 7, 1990, 6, 45, 41, 52, "N", 87, 38, "W", "-6", "Chicago", "USA",
                                  1, "-01.00", 1};
inline const ReportBirth kAdelaide{"Claire", 29, 2, 1988, 23, 50, 34, 55, "S", 138, 36, "E", "9.5", "Adelaide",
                                   "Australia", 2};

// The sample births of the picture tool (tools/pictures/sample-births.tsv).
inline const ReportBirth kSampleDelhi{"Vikram Sethi", 27, 7, 1965, 13, 20, 28, 38, "N", 77, 12, "E", "5.5", "Delhi", "India"};
inline const ReportBirth kSampleBuenosAires{"Sofia Almeida", 9, 11, 1983, 21, 45, 34, 36, "S", 58, 23, "W", "-3",
                                            "Buenos Aires", "Argentina", 2};
inline const ReportBirth kSamplePune{"Asha Kulkarni", 14, 1, 1992, 5, 40, 18, 31, "N", 73, 51, "E", "5.5", "Pune", "India", 2};

// Beyond the polar circles: Tromso at midsummer (the Sun never sets) and midwinter (it
// never rises), and McMurdo in the southern summer.
inline const ReportBirth kTromsoSummer{"Kari Nilsen", 21, 6, 1990, 14, 30, 69, 39, "N", 18, 57, "E", "1", "Tromso",
                                       "Norway", 2};
inline const ReportBirth kTromsoWinter{"Odd Hansen", 21, 12, 1990, 3, 15, 69, 39, "N", 18, 57, "E", "1", "Tromso",
                                       "Norway"};
inline const ReportBirth kMcMurdo{"Ross Walker", 21, 12, 2000, 9, 0, 77, 51, "S", 166, 40, "E", "12", "McMurdo",
                                  "Antarctica"};

// Rovaniemi, on the Arctic Circle: at midsummer the Sun's centre sets just after midnight and
// rises again half an hour later, so its day does not fit within the date; in late August
// it rises and sets as anywhere.
inline const ReportBirth kRovaniemiMidsummer{"Aino Korhonen", 21, 6, 2025, 10, 0, 66, 30, "N", 25, 44, "E", "2",
                                             "Rovaniemi", "Finland", 2};
inline const ReportBirth kRovaniemiAugust{"Eero Lahti", 27, 8, 2025, 20, 30, 66, 30, "N", 25, 44, "E", "2",
                                          "Rovaniemi", "Finland"};

// The births whose day is reckoned by the 6:00 rule, with the first words of the note that a
// page counting from sunrise writes under its tables, and Chicago and Rovaniemi in August,
// whose Sun rises and sets and whose pages write none.
struct SunNoteCase {
  const ReportBirth& birth;
  const char* note;
};
inline const SunNoteCase kSunNoteCases[] = {
    {kTromsoSummer, "The centre of the Sun stays above the horizon on this date at this place"},
    {kTromsoWinter, "The centre of the Sun stays below the horizon on this date at this place"},
    {kMcMurdo, "The centre of the Sun stays above the horizon on this date at this place"},
    {kRovaniemiMidsummer, "The centre of the Sun does not rise and then set within this date at this place"},
    {kChicago, nullptr},
    {kRovaniemiAugust, nullptr}};

// True when a page's note is the case's: its first words and the rule's hours, or nothing.
inline bool SunNoteAsExpected(const QString& text, const SunNoteCase& c) {
  if (!c.note) return text.isEmpty();
  return text.startsWith(QLatin1String(c.note)) && text.contains(QLatin1String(" reckoned from 6:00 to 18:00 local mean time"));
}

// A chart of the birth, calculated, reading the given text and main databases.
inline std::shared_ptr<clsPlanets> CastReportBirth(const ReportBirth& b, SettingsStore& settings,
                                                   MessageSink& messages, const Database* texts, Database* main) {
  auto chart = std::make_shared<clsPlanets>(settings, messages);
  chart->setTextDB(texts, main);
  clsPerson& p = chart->Person();
  FillBirth(p, Birth{b.day, b.month, b.year, b.hour, b.minute, QString::fromLatin1(b.gmt), b.latDeg, b.latMin,
                     QString::fromLatin1(b.ns), b.longDeg, b.longMin, QString::fromLatin1(b.ew)});
  p.setName(QString::fromUtf8(b.name));
  p.setSex(b.sex);
  p.setAMPM(b.hour < 12 ? 1 : 2);
  p.setPLOB(QString::fromLatin1(b.place));
  p.setCountry(QString::fromLatin1(b.country));
  p.setTimeCorr(QString::fromLatin1(b.timeCorr));
  p.setTimeCorrInde(b.timeCorrIndex);
  chart->Calculate();
  return chart;
}
