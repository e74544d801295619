// SPDX-License-Identifier: GPL-3.0-or-later
// Annual-chart tests on made-up charts: a chart of stated longitudes with a birth at Delhi
// in GMT at a chosen hour, so that the same positions can stand for a day or a night return.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/Births.h"
#include "support/ChartFixture.h"

// At Delhi in GMT: 06:00 is late morning, 20:00 the small hours of the next day.
inline constexpr int kDayHour = 6, kNightHour = 20;

class MadeUpCharts : public ::testing::Test {
 protected:
  std::shared_ptr<const clsPlanets> Chart(double lagna, ChartFixture::Bodies bodies, int hour = kDayHour) {
    auto chart = std::make_shared<clsPlanets>(f_.Settings(), f_.Messages());
    chart->setTextDB(&f_.Texts());
    FillBirth(chart->Person(), Birth{.hour = hour});
    chart->CastFromPositions(ChartFixture::Positions(lagna, bodies));
    return chart;
  }

  ChartFixture f_;
};
