// SPDX-License-Identifier: GPL-3.0-or-later
// A new Shadbala model gives the strengths it has always given, over the wide births and a
// thousand random ones, against a table of the values it gave when its sunrise, sunset and
// first-day searches cast a whole chart at every step.
#include <gtest/gtest.h>

#include <QString>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Numeric.h"
#include "platform/RecordingMessageSink.h"
#include "strengths/shadbala.h"
#include "support/ValueTable.h"
#include "support/WideBirths.h"

namespace {

TEST(ShadbalaValues, EveryStrengthIsAsBefore) {
  const std::vector<ValueRow> rows = RowsOfCastBirths([](clsPlanets& chart) {
    clsShadBala model(chart);
    std::vector<double> row;
    // The totals gather every part; the parts that hang on the searches are kept apart too.
    for (int planet = 1; planet <= 7; ++planet) {
      const auto number = [](const QString& text) { return Numeric::NumberFromText(text); };
      row.insert(row.end(),
                        {number(model.TotalShadBala(planet)), number(model.SBKaalaBala(planet)),
                         number(model.SBTriBhagaBala(planet)), number(model.SBVaraBala(planet)),
                         number(model.SBHoraBala(planet)), number(model.VarshaBala(planet)),
                         number(model.MaasBala(planet))});
    }
    row.push_back(model.GetTriBhaga());
    return row;
  });
  ExpectSameAsTable(QStringLiteral(VANTREL_TESTS_DIR "/strengths/values/shadbala.tsv"), rows,
                    std::vector<double>(7 * 7 + 1, 1e-9));
}

}  // namespace
