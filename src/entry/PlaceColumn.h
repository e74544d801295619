// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "persons/Atlas.h"
#include "persons/EntryRules.h"

class Database;
class QComboBox;
class QLineEdit;
class QWidget;

// One person's place on the entry screen (the single frame's, the man's or the woman's): the
// place, country, latitude, longitude, hemisphere and GMT difference boxes, the atlas rows they
// were filled from, the country whose places the place list holds, and the rule that says
// whether the coordinates and zone shown were given for the place and country shown. Every
// look-up, pick and Enter of the place and country boxes goes through it; the screen lays the
// boxes out, runs the look-ups without waiting for a held file (Host) and loads and saves
// persons with them.
//
// The rule is judged from what the boxes show:
//  - the coordinates count for the place shown while the place box names the row they were
//    filled from (folded as the atlas folds names) and the country box names that row's
//    country (an emptied country box names none, and takes nothing away); or while the user's
//    own keys set both after the place's name was last changed, whatever values they equal (an
//    undo all the way back to the program's value gives the box back to the program);
//  - the GMT difference counts while the country box names the country it was written for, or
//    the user's keys set it.
// A listed place brings its own GMT difference on every road (a pick, Enter, its country typed
// or picked again): a country's is written only when no listed place of it is shown, so that a
// country of several zones never casts a place at another zone than the atlas lists for it.
// A pick or Enter that could not be read leaves the boxes as they were and the place or
// country box showing another name, so nothing is counted that the boxes do not show.
class PlaceColumn : public QObject {
  Q_OBJECT

 public:
  struct Boxes {
    QComboBox* place;
    QComboBox* country;
    QLineEdit* latitude;
    QLineEdit* ns;
    QLineEdit* longitude;
    QLineEdit* ew;
    QLineEdit* zone;
  };
  // What the column asks of the screen.
  struct Host {
    // Runs a read of the atlas for the list's handler without waiting for a file another
    // program holds (the screen's LookedUp); false when it did not go through (told).
    std::function<bool(QComboBox* list, int handler, const std::function<void(Atlas&)>& step)> lookUp;
    std::function<void(const QString&)> hint;
    // The place list filled with the places of the country row, its first picked.
    std::function<void(qint64 country)> fillPlaces;
  };
  // The list handlers a look-up is run for, as the screen numbers them; -1: none, the look-up
  // is not run again for a held file.
  enum Handler { kChange = 0, kClick = 1, kEnter = 2 };
  // An entry of a country or place list: the row's name, and its key as the entry's data.
  struct ListEntry {
    QString name;
    qint64 key = 0;
  };
  // Fills an emptied list in one pass, choosing no entry and leaving its text empty.
  static void FillEntries(QComboBox* list, const QList<ListEntry>& entries);
  // The list's entries anew, without running a handler: its text stays.
  static void Refill(QComboBox* list, const QList<ListEntry>& entries);
  static QList<ListEntry> PlaceEntries(Atlas& atlas, qint64 country);
  using Held = EntryRules::BoxHeld;
  // What the boxes hold, when they are not given for the place shown.
  struct NotGiven {
    QString shown;  // the place box's text
    // The place the program filled the coordinates for, and its country; empty: none.
    QString filledFor;
    QString filledIn;
    Held latitude = Held::Nothing;
    Held longitude = Held::Nothing;
    // The GMT difference shown is not given for the country shown, but written for this one;
    // empty: it is given.
    QString zoneOf;
    bool CoordinatesGiven() const { return latitude == Held::TypedSince && longitude == Held::TypedSince; }
    bool ZoneOnly() const { return CoordinatesGiven() && !zoneOf.isEmpty(); }
  };

  PlaceColumn(const Boxes& boxes, bool single, Host host, QObject* parent);
  const Boxes& Box() const { return b_; }

  // ---- What the boxes hold ----
  // The program's write of a latitude or longitude box.
  void Write(QLineEdit* box, const QString& text);
  // The program's write of the GMT difference, of the country named.
  void WriteZone(const QString& text, const QString& country);
  // The boxes now hold the values of the place and country the boxes show (a stored person
  // loaded, a place saved, the empty start).
  void Filled();
  // The program emptied the coordinates for a place it could not find: they are nobody's.
  void Emptied();
  // The country `from` is now called `to`: a fill made in it is of the country renamed, and a
  // hint that named it names it anew (`hint`: the hint shown).
  void CountryRenamed(const QString& from, const QString& to, const QString& hint);
  // Nothing when the coordinates and the zone are given for the place and country shown.
  std::optional<NotGiven> Missing() const;
  // A command titled `title` that stores or casts the place, refused unless the coordinates and
  // zone are given for the place shown: the warning names the place, says what the boxes hold
  // and asks only for what is missing; `focus` is where the way out begins (the place box when
  // Enter there fills them in, or may once another program frees the file, or no place is
  // given; else the first box to type). A country the atlas lists is first shown in its
  // spelling. The atlas is asked without waiting for another program.
  struct Refused {
    EntryRules::Warning warning;
    QWidget* focus;
  };
  std::optional<Refused> Refusal(const QString& title, EntryRules::Whose whose, const Database* db, Atlas* atlas);
  // The texts of the boxes: a look-up kept for a held file is made for them.
  QStringList Shown() const;
  // What the place Save writes for the boxes, in the country row `country`: over the listed row
  // `listed` only what the user's keys gave for it, the row's own values for the rest; the
  // boxes as they stand for a place not listed.
  Atlas::PlaceFields ToSave(const std::optional<Atlas::Place>& listed, qint64 country) const;

  // ---- The atlas rows ----
  // The row a place or country box stands for: the one picked from its list or found by a
  // look-up, for as long as the box shows that text or another spelling of the row's name that
  // no twin bears exactly; else the row the text names. Throws DatabaseError when the atlas
  // cannot be read.
  std::optional<Atlas::Country> CountryShown(Atlas& atlas);
  // The country whose places a place look-up searches: the one shown, or the one the list was
  // filled for when none is shown.
  qint64 CountryOfPlace(Atlas& atlas);
  std::optional<Atlas::Place> PlaceShown(Atlas& atlas, qint64 country);
  // The place list now holds the places of the country row (0: none); or nothing.
  void ListFilled(qint64 country) { listCountry_ = country; }
  void ListEmptied() { listCountry_.reset(); }
  std::optional<qint64> ListCountry() const { return listCountry_; }
  void Keep(QComboBox* box, qint64 key);

  // ---- The look-ups (Change, Click and Enter of the place and country lists) ----
  void PlaceTyped();
  void PlacePicked();
  void PlaceEnter();
  // The single frame's country typed (a hint and its zone), picked, or completed by Enter; a
  // partner's country picked.
  void CountryTyped();
  void CountryPicked();
  void CountryEnter();
  // A partner's country typed: nothing is looked up for the user, but the place list follows a
  // country the text names.
  void PartnerCountryTyped();
  // A stored person's place shown: the country first, so that the place's hint is found in it,
  // and the place list of that country.
  void ShowStored(const QString& place, const QString& country);
  // The country box shows the atlas's spelling (its list's entry) of a country it names in
  // another letter case or spacing.
  void CountryAsListed();

 private:
  struct Fill {
    bool any = false;
    QString place;
    QString country;
  };
  // A box the user typed into: the place shown as it was typed.
  struct Typed {
    bool typed = false;
    QString forPlace;
  };
  Held HeldOf(const Typed& typed, const QLineEdit* box, const QString& written) const;
  // Whether the user's keys set the GMT difference shown.
  bool ZoneTyped() const;
  // Whether the user's keys set the box for the place shown.
  bool TypedForPlace(const Typed& typed, const QLineEdit* box, const QString& written) const {
    return HeldOf(typed, box, written) == Held::TypedSince;
  }
  // The place or country entry picked in its list: its key, when the text is that entry's.
  static qint64 EntryShown(const QComboBox* list);
  std::optional<Atlas::Place> PlaceMeant(Atlas& atlas);
  std::optional<Atlas::Country> CountryMeant(Atlas& atlas);
  bool LookUpPlace(int handler, std::optional<Atlas::Place>& found);
  bool LookUpCountry(int handler, std::optional<Atlas::Country>& found);
  // The row's coordinates, sides, country and own GMT difference in the boxes (the place box's
  // text is the caller's).
  void ShowPlace(const Atlas::Place& place);
  // The country's GMT difference written, or the place's own while the place box names a
  // listed place of it (`place`); `none`: the text for a country that stores none.
  void WriteZoneOf(const Atlas::Country& country, const std::optional<Atlas::Place>& place, const QString& none);
  // The country row the text names or begins, with the listed place of it the place box names.
  bool LookUpCountryAndPlace(int handler, std::optional<Atlas::Country>& found, std::optional<Atlas::Place>& place);
  // The place list follows the country row, when it holds another country's places.
  void ListFollows(qint64 country);

  Boxes b_;
  bool single_;
  Host host_;
  Fill fill_;
  QString latitudeWritten_;
  QString longitudeWritten_;
  Typed latitudeTyped_;
  Typed longitudeTyped_;
  // The hemisphere letters the user typed, for the place shown as typed.
  Typed nsTyped_;
  Typed ewTyped_;
  QString zoneCountry_;
  QString zoneWritten_;
  bool zoneTyped_ = false;
  // The row each box was last given, with the text it then showed.
  struct Kept {
    qint64 key = 0;
    QString text;
  };
  Kept keptPlace_;
  Kept keptCountry_;
  std::optional<qint64> listCountry_;
};
