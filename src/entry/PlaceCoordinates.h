// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

#include "persons/EntryRules.h"

class QComboBox;
class QLineEdit;

// Whether the latitude and longitude boxes of a person's frame hold values given for the place
// its place box shows. They are given when
//  - the program filled them for that place in the country its country box then showed (a
//    listed place picked or completed, a stored person loaded, the place saved): given for
//    that place in that country only, so a country the user types afterwards leaves them
//    another place's;
//  - or the user typed both the latitude and the longitude since the place was last typed: a
//    place is where both say, one alone would leave the other at the place before. Typed for
//    the place, they hold whatever the country box shows.
// Typing a place leaves them what the place before or the start put there: not given for the
// new place until the user types them or a listed place fills them. A place (and country)
// typed back to the one they were given for has them again. The GMT difference follows the
// country shown, or what the user typed there, and counts for nothing here.
//
// Only the user's own edits of a box count (typing, a paste, an undo: Qt's textEdited), never
// a text the program sets; a frame it does not watch never has its coordinates given. The one
// state answers every command that stores or casts a place, for each person of the screen.
class PlaceCoordinates : public QObject {
  Q_OBJECT

 public:
  // One person's boxes.
  struct Frame {
    QComboBox* place;
    QComboBox* country;
    QLineEdit* latitude;
    QLineEdit* longitude;
  };
  using Held = EntryRules::BoxHeld;
  // What the boxes hold, when they are not given for the place shown.
  struct NotGiven {
    QString shown;  // the place box's text
    // The place the program filled them for, and the country it was then shown in; empty when
    // no box holds a fill of the program's.
    QString filledFor;
    QString filledIn;
    Held latitude = Held::Nothing;
    Held longitude = Held::Nothing;
  };

  explicit PlaceCoordinates(QObject* parent = nullptr) : QObject(parent) {}

  // Follows the frame's boxes from now on; they start given for the place shown.
  void Watch(const Frame& frame);
  // The program's own write of a latitude, longitude or GMT difference box.
  void Write(QLineEdit* box, const QString& text);
  // The frame's boxes now hold the values of the place its box shows, in the country its
  // country box shows.
  void Given(const QComboBox* place);
  // The place box no longer shows the place the boxes were given for (emptied by the program,
  // or typed into).
  void PlaceLeft(const QComboBox* place);
  // The program emptied the boxes for a place it could not find: they are nobody's.
  void Emptied(const QComboBox* place);
  // The country `from` is now called `to`: a fill made in it is of the country renamed.
  void CountryRenamed(const QString& from, const QString& to);
  // Nothing when the boxes are given for the place shown.
  std::optional<NotGiven> Missing(const QComboBox* place) const;

 private:
  struct State {
    const QComboBox* country = nullptr;
    // The boxes hold the values given for `place` in `inCountry`: the program's fill, or, when
    // `byUser`, both typed by the user for that place.
    bool filled = false;
    bool byUser = false;
    QString place;
    QString inCountry;
    // The user typed into the place box, or the country box, since.
    bool placeLeft = false;
    bool countryLeft = false;
    Held latitude = Held::Filled;
    Held longitude = Held::Filled;
  };
  void Fill(State& state, const QComboBox* place, bool byUser) const;
  void Typed(const QComboBox* place, Held State::*box);
  QHash<const QComboBox*, State> frames_;
};
