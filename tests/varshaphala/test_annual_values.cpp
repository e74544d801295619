// SPDX-License-Identifier: GPL-3.0-or-later
// The annual chart of a year is cast at the moment it has always been cast at, and its day
// or night and Harsha bala read as before, over the wide births and a thousand random ones,
// against a table of the values given when the Sun's return and the annual sunrise and
// sunset were searched with a whole chart at every step.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <memory>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ValueTable.h"
#include "support/WideBirths.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/YearTable.h"

namespace {

TEST(AnnualValues, EveryYearIsCastAsBefore) {
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  const QString table = YearTable::Text();
  std::vector<ValueRow> rows;
  const std::vector<Birth> births = WideAndRandomBirths();
  for (std::size_t i = 0; i < births.size(); ++i) {
    auto natal = std::make_shared<clsPlanets>(settings, messages);
    FillBirth(natal->Person(), births[i]);
    natal->Calculate();
    const int years = static_cast<int>(i % 100);
    auto annual = std::make_shared<clsPlanets>(settings, messages);
    AnnualChart::VarshaCast cast = AnnualChart::Cast(natal, annual, years, table, messages);
    ValueRow row{QString::number(i) + u' ' + QString::number(years), {}};
    row.values.push_back(cast.cast ? 1.0 : 0.0);
    if (cast.cast) {
      row.values.push_back(std::round(annual->ZoneTime()->DateTime().Days() * 86400.0));
      for (int body = 0; body <= 12; ++body) row.values.push_back(annual->LysPlnt(body));
      clsVarsha& varsha = *cast.varsha;
      row.values.push_back(annual->DayBirth() ? 1.0 : 0.0);
      for (int planet = 1; planet <= 7; ++planet) row.values.push_back(varsha.HarshaBalaDet(planet));
      row.values.insert(row.values.end(), {static_cast<double>(varsha.DinaRatriLord()),
                                           static_cast<double>(varsha.TriRashiLord()),
                                           static_cast<double>(varsha.Varsheswara())});
    }
    rows.push_back(std::move(row));
  }
  std::vector<double> tolerances{0.0, 1.0};
  tolerances.resize(2 + 13, 1e-9);
  tolerances.resize(2 + 13 + 1 + 7 + 3, 0.0);
  ExpectSameAsTable(QStringLiteral(VANTREL_TESTS_DIR "/varshaphala/values/annual.tsv"), rows, tolerances);
}

}  // namespace
