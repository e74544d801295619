// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QObject;

// What a report page asks of the main window. The shell answers it; a page reaches it
// through AppState::Shell and never includes the main window.
class PageHost {
 public:
  // A chart pop-up entry: the Quick View handler's name and the entry's index in its
  // submenu, -1 for an entry of its own.
  using ChartMenuChoice = std::function<void(const QString& handler, int index)>;

  virtual ~PageHost() = default;

  // Shows topic `index` of the report, as choosing it in the topic list does.
  virtual void GoToTopic(int index) = 0;
  // The name bar: the person, or the couple, the report is about.
  virtual QString NameBar() const = 0;
  // The Varshaphala year selector's year; nothing while it holds none.
  virtual std::optional<int> SelectedYear() const = 0;
  // The chart pop-up menu, for the page to enable its entries and open it.
  virtual QMenu* ChartMenu() = 0;
  // Each entry chosen from the chart pop-up menu goes to `chosen` for as long as `receiver`
  // lives.
  virtual void OnChartMenu(QObject* receiver, ChartMenuChoice chosen) = 0;
};
