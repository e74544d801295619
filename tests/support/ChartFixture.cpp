// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ChartFixture.h"

#include "support/Births.h"

ChartFixture::ChartFixture() : texts_(Database::InMemory()) {
  texts_.Execute(QStringLiteral(
      "CREATE TABLE CNVT (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)"));
  chart_ = MakeChart();
}

void ChartFixture::AddText(const QString& head, const QString& category, const QString& value) {
  texts_.Execute(QStringLiteral("INSERT INTO CNVT (Head, Category, Val) VALUES (?, ?, ?)"), {head, category, value});
}

ChartPositions ChartFixture::Positions(double lagna, Bodies bodies) {
  ChartPositions p;
  p.lagna = lagna;
  for (const auto& [body, longitude] : bodies) p.bodies.at(static_cast<size_t>(body)) = longitude;
  return p;
}

clsPlanets& ChartFixture::Cast(const ChartPositions& positions) {
  chart_->CastFromPositions(positions);
  return *chart_;
}

std::unique_ptr<clsPlanets> ChartFixture::NewChart(const ChartPositions& positions) {
  auto chart = MakeChart();
  chart->CastFromPositions(positions);
  return chart;
}

std::unique_ptr<clsPlanets> ChartFixture::NewChart(const ChartPositions& positions, const Birth& birth) {
  auto chart = MakeChart();
  FillBirth(chart->Person(), birth);
  chart->CastFromPositions(positions);
  return chart;
}

std::unique_ptr<clsPlanets> ChartFixture::MakeChart() {
  auto chart = std::make_unique<clsPlanets>(settings_, messages_);
  chart->setTextDB(&texts_);
  chart->Person().setName(QStringLiteral("Test"));
  FillBirth(chart->Person(), Birth{});
  return chart;
}
