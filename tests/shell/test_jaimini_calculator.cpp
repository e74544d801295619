// SPDX-License-Identifier: GPL-3.0-or-later
// The report's Jaimini calculator: made on first use, reading whichever chart is current,
// and made afresh once the report's calculators are released.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "jaimini/JaiminiSystem.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "state/AppState.h"
#include "support/ChartFixture.h"

namespace {

// Rahu in Scorpio aspects Aries, or Rahu in Virgo and Ketu in Pisces do not; no other
// malefic looks at Aries.
std::shared_ptr<clsPlanets> ChartWithRahuAt(ChartFixture& fixture, double rahu) {
  ChartPositions p = ChartFixture::Positions(15, {{1, 70}, {2, 100}, {3, 40}, {4, 160}, {5, 190}, {6, 250}, {7, 280},
                                                  {8, rahu}, {9, rahu + 180}});
  return std::shared_ptr<clsPlanets>(fixture.NewChart(p));
}

TEST(JaiminiCalculator, MadeOnceFollowsTheCurrentChartAndIsRemadeAfterRelease) {
  ChartFixture fixture;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state(settings, messages);
  state.CurrentChart = ChartWithRahuAt(fixture, 215);

  clsJaiminiSystem& first = state.Jaimini();
  EXPECT_EQ(&state.Jaimini(), &first);
  EXPECT_TRUE(first.JAspByMalefic(1));
  state.CurrentChart = ChartWithRahuAt(fixture, 155);
  EXPECT_FALSE(first.JAspByMalefic(1)) << "the calculator reads the chart current at the call";

  // The return to the entry screen releases it; the next read builds a new one.
  const std::shared_ptr<clsJaiminiSystem> released = state.CurrentJaimini;
  state.CurrentJaimini.reset();
  state.CurrentChart = ChartWithRahuAt(fixture, 215);
  clsJaiminiSystem& second = state.Jaimini();
  EXPECT_NE(&second, released.get());
  EXPECT_TRUE(second.JAspByMalefic(1));
  // The tables made at creation are the new chart's: Mars in Virgo, 6th from the Lagna's
  // Aries, puts the Arudha lagna in Aquarius.
  EXPECT_EQ(second.ArudhaLagna(1), 11);
  EXPECT_EQ(second.HouseVarnada(0), second.VarnadaLagnaSign(2));

  state.CurrentChart.reset();
  EXPECT_THROW(second.JAspByMalefic(1), std::logic_error);
}

}  // namespace
