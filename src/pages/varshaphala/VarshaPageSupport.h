// SPDX-License-Identifier: GPL-3.0-or-later
// What the Varshaphala pages read of the report's state: the natal chart, the annual chart
// of the chosen year and its calculator. A step that needs the annual chart stops when the
// year was not cast, so a failed cast leaves the page's values blank.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/planets.h"
#include "state/AppState.h"
#include "varshaphala/Varsha.h"

namespace VarshaPage {

inline PageStyle& Style() { return AppState::Current().Style(); }

inline clsPlanets& Natal() {
  std::shared_ptr<clsPlanets>& chart = AppState::Current().CurrentChart;
  if (!chart) throw std::runtime_error("no chart has been cast");
  return *chart;
}

// The annual chart, once it is cast for the chosen year.
inline clsPlanets& Annual() {
  AppState& state = AppState::Current();
  if (!state.VarshaChart || !state.VarshaLagnaLongi) throw std::runtime_error("the annual chart is not cast");
  return *state.VarshaChart;
}

// The chart whose language texts the page shows: the annual one, else the natal one.
inline clsPlanets& Texts() {
  AppState& state = AppState::Current();
  if (state.VarshaChart) return *state.VarshaChart;
  return Natal();
}

// The year's calculator, made over the two charts when none is kept.
inline clsVarsha& Varsha() {
  AppState& state = AppState::Current();
  if (!state.CurrentVarsha) {
    state.CurrentVarsha = std::make_shared<clsVarsha>(state.CurrentChart, state.VarshaChart, state.VarshaYearOffset);
  }
  return *state.CurrentVarsha;
}

}  // namespace VarshaPage
