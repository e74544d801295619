// SPDX-License-Identifier: GPL-3.0-or-later
// The report's state in Marriage mode: the built texts and point tables in a throw-away
// program folder, and a boy's and a girl's chart cast through the ephemeris.
#pragma once

#include <memory>

#include "pages/DashaPageFixture.h"
#include "pages/ReportBirths.h"

// Two couples whose births sit where the local time correction shows its cases: east and
// west of the zone meridian, across midnight, and on the meridian itself. The first are both
// Manglik with their doshas cancelled, the second has no Manglik at all.
inline const ReportBirth kKolkataBoy{"Arjun Sen", 12, 3, 1990, 10, 30, 22, 34, "N", 88, 22, "E", "5.5",
                                     "Kolkata",   "India"};
inline const ReportBirth kDelhiGirl{"Meera Rao", 5, 9, 1992, 0, 10, 28, 5, "N", 77, 13, "E", "5.5",
                                    "Delhi",     "India", 2};
inline const ReportBirth kNewYorkBoy{"David Cohen", 1, 9, 1986, 10, 0, 40, 43, "N", 74, 0, "W", "-5",
                                     "New York",    "USA"};
inline const ReportBirth kPrayagGirl{"Lakshmi Iyer", 20, 4, 1988, 10, 30, 25, 27, "N", 82, 30, "E", "5.5",
                                     "Prayagraj",    "India", 2};

class MarriagePageFixture : public DashaPageFixture {
 protected:
  MarriagePageFixture() {
    for (const char* file : {"EPHE/COMMON/SCYONI.DAT", "EPHE/COMMON/SCGRAHA.DAT", "EPHE/COMMON/SCRASI.DAT"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    state_.ReportMode = 2;
    Couple(kKolkataBoy, kDelhiGirl);
  }

  void Couple(const ReportBirth& boy, const ReportBirth& girl) {
    state_.BoyChart = CastReportBirth(boy, settings_, messages_, state_.TextDatabase.get(), state_.MainDatabase());
    state_.GirlChart =
        CastReportBirth(girl, settings_, messages_, state_.TextDatabase.get(), state_.MainDatabase());
  }

  // The text of a head, as the pages look it up.
  QString Text(const QString& head, const QString& category, int mode = 1) {
    return state_.BoyChart->GetHeadValue(mode, head, category).ToText();
  }

  int ItemsNotFound() const {
    int count = 0;
    for (const MessageSink::Message& m : messages_.shown) count += m.text.startsWith(QStringLiteral("Item Not Found"));
    return count;
  }
};
