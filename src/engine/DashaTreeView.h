// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the Vimshottari dasha browser shows a level: nine period texts (a lord and the
// moment its period starts), a heading with the chain of lords chosen to reach the level,
// and the level's title. The dashboard page implements it on its labels.
class DashaTreeView {
 public:
  virtual ~DashaTreeView() = default;
  // Period 0..8 of the level shown, in order.
  virtual void SetPeriodText(int index, const QString& text) = 0;
  virtual void SetHeading(const QString& text) = 0;
  virtual void SetTitle(const QString& text) = 0;
};
