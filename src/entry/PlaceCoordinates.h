// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;

// Whether the latitude, longitude and GMT difference boxes of a person's frame hold values
// given for the place its place box shows. They are given when the program filled them for
// that place (a listed place picked or completed, a stored person loaded, all emptied
// together), or when anyone but the program changed both the latitude and the longitude (the
// user's typing, a paste) since the place was last typed; the GMT difference is the one of
// the country shown, or as the user typed it. Typing a place leaves them what the place before or the start
// put there: not given for the new place, until the user types them or a listed place fills
// them. A place typed back to the one they were given for has them again.
//
// The program writes these boxes through Write only, so that none of its own writes counts as
// given. The one state answers every command that stores or casts a place, for each person of
// the screen.
class PlaceCoordinates : public QObject {
  Q_OBJECT

 public:
  // One person's boxes.
  struct Frame {
    QComboBox* place;
    QLineEdit* latitude;
    QLineEdit* longitude;
    QLineEdit* zone;
  };
  // Why the boxes are not given for the place shown.
  struct NotGiven {
    QString shown;  // the place box's text
    QString from;   // the place they were given for; empty when they are nobody's
  };

  explicit PlaceCoordinates(QObject* parent = nullptr) : QObject(parent) {}

  // Follows the frame's boxes from now on; they start given for the place shown.
  void Watch(const Frame& frame);
  // The program's own write of a latitude, longitude or GMT difference box.
  void Write(QLineEdit* box, const QString& text);
  // The frame's boxes now hold the values of the place its box shows.
  void Given(const QComboBox* place);
  // The place box no longer shows the place the boxes were given for (emptied by the program,
  // or typed into).
  void PlaceLeft(const QComboBox* place);
  // The program emptied the boxes for a place it could not find: they are nobody's.
  void Emptied(const QComboBox* place);
  // Nothing when the boxes are given for the place shown.
  std::optional<NotGiven> Missing(const QComboBox* place) const;

 private:
  struct State {
    bool given = true;
    QString from;
    // Typed by the user since the place was last typed.
    bool latitude = false;
    bool longitude = false;
  };
  QHash<const QComboBox*, State> frames_;
  int writing_ = 0;
};
