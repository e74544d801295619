// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SymbolCache.h"

#include "engine/planets.h"

QString SymbolCache::Symbol(const QString& symbol, clsPlanets& chart) {
  for (std::size_t i = 0; i < kSymbols.size(); ++i) {
    if (symbol != QStringView(kSymbols[i])) continue;
    if (texts_[i].isEmpty()) texts_[i] = chart.GetHeadValue(1, symbol, "Symbols").ToText();
    return texts_[i];
  }
  return QString();
}

void SymbolCache::Clear() {
  for (QString& text : texts_) text.clear();
}
