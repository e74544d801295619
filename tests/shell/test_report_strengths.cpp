// SPDX-License-Identifier: GPL-3.0-or-later
// The report's strength model: one per chart, kept while that chart is asked about, holding
// its chart alive, and dropped with the report's charts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "state/AppState.h"
#include "strengths/shadbala.h"
#include "support/ChartFixture.h"

namespace {

TEST(ReportStrengths, OneModelPerChartKeptUntilTheChartsAreReleased) {
  ChartFixture fixture;
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  AppState state(settings, messages);
  EXPECT_THROW(state.ShadBala(state.CurrentChart), std::runtime_error);

  state.CurrentChart = fixture.NewChart(ChartFixture::Positions(15, {{1, 70}, {7, 280}}));
  const std::shared_ptr<clsShadBala> first = state.ShadBala(state.CurrentChart);
  EXPECT_EQ(state.ShadBala(state.CurrentChart), first);
  const QString sunTotal = first->TotalShadBala(1);

  // A new chart gets a model of its own; the old model still reads the chart it was made
  // over, which it keeps alive.
  std::weak_ptr<clsPlanets> oldChart = state.CurrentChart;
  state.CurrentChart = fixture.NewChart(ChartFixture::Positions(15, {{1, 200}, {7, 280}}));
  const std::shared_ptr<clsShadBala> second = state.ShadBala(state.CurrentChart);
  EXPECT_NE(second, first);
  EXPECT_NE(second->TotalShadBala(1), sunTotal);
  ASSERT_FALSE(oldChart.expired());
  EXPECT_EQ(first->TotalShadBala(1), sunTotal);

  // Released with the report's charts: the next read makes a model anew.
  const std::shared_ptr<clsPlanets> chart = state.CurrentChart;
  state.ReleaseCharts();
  EXPECT_NE(state.ShadBala(chart), second);
}

}  // namespace
