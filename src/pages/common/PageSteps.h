// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages build themselves in steps, each on its own: a step that fails stops there and
// is logged, and the steps after it still run, so one bad part leaves the rest of the page
// filled.
#pragma once

#include <QLoggingCategory>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

class clsPlanets;

Q_DECLARE_LOGGING_CATEGORY(lcReportPages)

namespace PageSteps {

template <class Step>
void Run(const char* page, const char* step, Step&& body) {
  try {
    std::forward<Step>(body)();
  } catch (const std::exception& error) {
    qCWarning(lcReportPages, "%s: %s stopped: %s", page, step, error.what());
  } catch (...) {
    qCWarning(lcReportPages, "%s: %s stopped", page, step);
  }
}

// The report's chart; a page loaded without one stops the steps that read it.
inline clsPlanets& Chart(const std::shared_ptr<clsPlanets>& chart) {
  if (!chart) throw std::runtime_error("no chart has been cast");
  return *chart;
}

}  // namespace PageSteps
