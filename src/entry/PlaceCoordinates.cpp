// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PlaceCoordinates.h"

#include <QComboBox>
#include <QLineEdit>

#include "persons/NameRule.h"

namespace {

bool SameName(const QString& a, const QString& b) { return NameRule::Folded(a) == NameRule::Folded(b); }

}  // namespace

void PlaceCoordinates::Watch(const Frame& frame) {
  QComboBox* place = frame.place;
  State& state = frames_[place];
  state.country = frame.country;
  Fill(state, place, false);
  // textEdited comes from the user alone: the program's setText never counts as given.
  connect(place->lineEdit(), &QLineEdit::textEdited, this, [this, place] { PlaceLeft(place); });
  connect(frame.country->lineEdit(), &QLineEdit::textEdited, this, [this, place] { frames_[place].countryLeft = true; });
  connect(frame.latitude, &QLineEdit::textEdited, this, [this, place] { Typed(place, &State::latitude); });
  connect(frame.longitude, &QLineEdit::textEdited, this, [this, place] { Typed(place, &State::longitude); });
}

void PlaceCoordinates::Write(QLineEdit* box, const QString& text) { box->setText(text); }

void PlaceCoordinates::Fill(State& state, const QComboBox* place, bool byUser) const {
  state.filled = true;
  state.byUser = byUser;
  state.place = place->currentText();
  state.inCountry = state.country ? state.country->currentText() : QString();
  state.placeLeft = false;
  state.countryLeft = false;
  state.latitude = state.longitude = byUser ? Held::TypedSince : Held::Filled;
}

void PlaceCoordinates::Typed(const QComboBox* place, Held State::*box) {
  State& state = frames_[place];
  state.*box = Held::TypedSince;
  if (state.latitude == Held::TypedSince && state.longitude == Held::TypedSince) Fill(state, place, true);
}

void PlaceCoordinates::Given(const QComboBox* place) {
  if (const auto found = frames_.find(place); found != frames_.end()) Fill(*found, place, false);
}

void PlaceCoordinates::PlaceLeft(const QComboBox* place) {
  const auto found = frames_.find(place);
  if (found == frames_.end()) return;
  found->placeLeft = true;
  // What the user typed was typed before this place.
  for (Held* box : {&found->latitude, &found->longitude}) {
    if (*box == Held::TypedSince) *box = Held::TypedBefore;
  }
}

void PlaceCoordinates::Emptied(const QComboBox* place) {
  const auto found = frames_.find(place);
  if (found == frames_.end()) return;
  found->filled = false;
  found->byUser = false;
  found->place.clear();
  found->inCountry.clear();
  found->latitude = found->longitude = Held::Nothing;
}

void PlaceCoordinates::CountryRenamed(const QString& from, const QString& to) {
  for (State& state : frames_) {
    if (SameName(state.inCountry, from)) state.inCountry = to;
  }
}

std::optional<PlaceCoordinates::NotGiven> PlaceCoordinates::Missing(const QComboBox* place) const {
  const QString shown = place->currentText();
  const auto found = frames_.constFind(place);
  if (found == frames_.cend()) return NotGiven{shown, {}, {}, Held::Nothing, Held::Nothing};
  const State& state = *found;
  const QString country = state.country ? state.country->currentText() : QString();
  // A country box emptied to type another name names no country yet.
  const bool placeHolds = !state.placeLeft || SameName(shown, state.place);
  const bool countryHolds = state.byUser || !state.countryLeft || country.trimmed().isEmpty() ||
                            SameName(country, state.inCountry);
  if (state.filled && placeHolds && countryHolds) return std::nullopt;
  // A fill of no place (the start with nobody stored) is no place's coordinates.
  const bool programs = state.filled && !state.byUser && !state.place.trimmed().isEmpty();
  const auto held = [programs](Held box) { return box == Held::Filled && !programs ? Held::Nothing : box; };
  NotGiven missing{shown, {}, {}, held(state.latitude), held(state.longitude)};
  if (programs) {
    missing.filledFor = state.place.trimmed();
    missing.filledIn = state.inCountry.trimmed();
  }
  return missing;
}
