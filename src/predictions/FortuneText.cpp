// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/FortuneText.h"

#include "engine/planets.h"

namespace FortuneText {

// Fetches one prediction text through the chart by head and category, turning a null value into an
// empty string.
QString Lookup(clsPlanets& chart, const FortuneKey& key) {
  constexpr int kFortune = 6;
  const TextValue value = chart.GetHeadValue(kFortune, key.head, key.category);
  return value.IsNull() ? QString() : value.ToText();
}

}  // namespace FortuneText
