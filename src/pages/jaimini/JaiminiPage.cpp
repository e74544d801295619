// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/jaimini/JaiminiPage.h"

#include "state/AppState.h"
#include "texts/PageStyle.h"

clsJaiminiSystem& JaiminiPage::Jaimini() const {
  Chart();  // a page without a chart stops its step here, before any calculator is made
  return AppState::Current().Jaimini();
}

void JaiminiPage::SetPageColours(std::initializer_list<const Table*> tables) {
  SetHeadColors(Style().Colors);
  for (const Table* table : tables) PaintTable(*table);
}
