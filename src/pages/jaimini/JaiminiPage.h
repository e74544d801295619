// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/kp/KPPage.h"

class clsJaiminiSystem;

// What the three Jaimini pages share beyond the tables they draw as the KP pages do: the
// report's Jaimini calculator, made on first use over the report's chart.
class JaiminiPage : public KPPage {
  Q_OBJECT

 protected:
  explicit JaiminiPage(const char* form, QWidget* parent = nullptr) : KPPage(form, parent) {}

  clsJaiminiSystem& Jaimini() const;
  // The page head's colours, and a table's band and ground.
  void SetPageColours(std::initializer_list<const Table*> tables);
};
