// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/KundaliModel.h"

#include <stdexcept>

#include "platform/Numeric.h"

namespace {

// Blanks only, as the joined cell text is trimmed; other white space stays.
QString TrimBlanks(const QString& s) {
  qsizetype begin = 0;
  qsizetype end = s.size();
  while (begin < end && s[begin] == u' ') ++begin;
  while (end > begin && s[end - 1] == u' ') --end;
  return s.mid(begin, end - begin);
}

}  // namespace

KundaliModel::KundaliModel() { Relayout(); }

void KundaliModel::MakeHouseInvisible() {
  numbersHidden_ = true;
  layout_.HideNumbers();
}

void KundaliModel::PlanetPlace(int houseNo, const QString& planetName) {
  int cell = 0;
  switch (chartStyle_) {
    case KundaliLayout::North:
      if (houseNumber_ < 1 || houseNumber_ > 12)
        throw std::out_of_range("the sign of house 1 lies outside 1 to 12");
      cell = KundaliLayout::Expunger12(houseNo - houseNumber_);
      break;
    case KundaliLayout::East:
    case KundaliLayout::South:
      cell = houseNo - 1;
      break;
    default:
      return;
  }
  if (houseNo < 1 || houseNo > 12) throw std::out_of_range("a sign lies outside 1 to 12");
  QString& text = cells_.at(cell);
  text = TrimBlanks(text + planetName) + u' ';
}

void KundaliModel::Clear() {
  for (QString& text : cells_) text.clear();
}

QString KundaliModel::HouseText(int n) const {
  if (n < 1 || n > 12) return QString();
  return cells_[n - 1];
}

int KundaliModel::LagnaNo() const {
  return static_cast<int>(Numeric::NumberFromText(layout_.numberText[0]));
}

void KundaliModel::Relayout() { layout_.Apply(chartStyle_, houseNumber_, numbersHidden_, borderWidth_); }

void KundaliModel::PlaceCells() { layout_.PlaceCells(chartStyle_, houseNumber_, numbersHidden_); }
