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
  for (QLineEdit* box : {frame.latitude, frame.longitude, frame.zone}) {
    connect(box, &QLineEdit::textChanged, this, [this, place] {
      if (writing_ > 0) return;
      frames_[place] = {true, place->currentText()};
    });
  }
}

void PlaceCoordinates::Write(QLineEdit* box, const QString& text) {
  ++writing_;
  box->setText(text);
  --writing_;
}

void PlaceCoordinates::Given(const QComboBox* place) { frames_[place] = {true, place->currentText()}; }

void PlaceCoordinates::PlaceLeft(const QComboBox* place) { frames_[place].given = false; }

void PlaceCoordinates::Emptied(const QComboBox* place) { frames_[place] = {false, QString()}; }

std::optional<PlaceCoordinates::NotGiven> PlaceCoordinates::Missing(const QComboBox* place) const {
  const State state = frames_.value(place);
  const QString shown = place->currentText();
  if (state.given || NameRule::Folded(shown) == NameRule::Folded(state.from)) return std::nullopt;
  return NotGiven{shown, state.from};
}
