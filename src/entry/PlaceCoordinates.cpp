// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PlaceCoordinates.h"

#include <QComboBox>
#include <QLineEdit>

#include "persons/NameRule.h"

void PlaceCoordinates::Watch(const Frame& frame) {
  QComboBox* place = frame.place;
  frames_[place] = {true, place->currentText()};
  // Only the user edits the place's line (textEdited); the program sets its text otherwise.
  connect(place->lineEdit(), &QLineEdit::textEdited, this, [this, place] { PlaceLeft(place); });
  // A place is where its latitude and longitude say: both must be given for it, one alone
  // would leave the other at the place before. The zone box follows the country shown.
  const auto typed = [this, place](bool State::*which) {
    if (writing_ > 0) return;
    State& state = frames_[place];
    state.*which = true;
    if (state.latitude && state.longitude) state = {true, place->currentText()};
  };
  connect(frame.latitude, &QLineEdit::textChanged, this, [typed] { typed(&State::latitude); });
  connect(frame.longitude, &QLineEdit::textChanged, this, [typed] { typed(&State::longitude); });
}

void PlaceCoordinates::Write(QLineEdit* box, const QString& text) {
  ++writing_;
  box->setText(text);
  --writing_;
}

void PlaceCoordinates::Given(const QComboBox* place) { frames_[place] = {true, place->currentText()}; }

void PlaceCoordinates::PlaceLeft(const QComboBox* place) {
  State& state = frames_[place];
  state.given = false;
  state.latitude = false;
  state.longitude = false;
}

void PlaceCoordinates::Emptied(const QComboBox* place) { frames_[place] = {false, QString()}; }

std::optional<PlaceCoordinates::NotGiven> PlaceCoordinates::Missing(const QComboBox* place) const {
  const State state = frames_.value(place);
  const QString shown = place->currentText();
  if (state.given || NameRule::Folded(shown) == NameRule::Folded(state.from)) return std::nullopt;
  return NotGiven{shown, state.from};
}
