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
// The rule: the latitude, longitude, N/S, E/W and GMT difference boxes each carry their source:
// the program's write for a place and country (a listed row, a stored person, a country's zone),
// or the user's keys with the place's name as typed. A box counts for the place and country
// shown when the program wrote it for them and the user has not typed over it, or the user typed
// it since the place's name was last set. A listed place's zone counts for that place alone; a
// country's zone for any place of it only where the atlas lists one zone for it (ZonesOf), and
// only while the country box names it. An emptied country box names no country yet: it takes
// no place's values away, and lends no country's zone. The column alone writes its boxes, so
// that no value stands in one without its source.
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
  // What the boxes hold, when they are not all given for the place shown.
  struct NotGiven {
    QString shown;  // the place box's text
    EntryRules::BoxHeld latitude;
    EntryRules::BoxHeld ns;
    EntryRules::BoxHeld longitude;
    EntryRules::BoxHeld ew;
    EntryRules::ZoneFrom zone;
    bool BoxesGiven() const { return latitude.Given() && ns.Given() && longitude.Given() && ew.Given(); }
    bool ZoneOnly() const { return BoxesGiven() && !zone.Given(); }
  };
  // A stored person's place, as the boxes show it.
  struct Stored {
    QString place;
    QString country;
    QString latitude;  // "ddd:mm"
    QString ns;
    QString longitude;
    QString ew;
    QString zone;
  };

  PlaceColumn(const Boxes& boxes, bool single, Host host, QObject* parent);
  const Boxes& Box() const { return b_; }

  // ---- What the boxes hold ----
  // The values of no place (the empty start): 000:00 N, 000:00 E, +00.00.
  void Empty();
  // The boxes now hold the values of the place and country the boxes show, each of that place
  // alone (a place saved, the empty start).
  void BelongToShown();
  // The country `from` is now called `to`: a fill made in it is of the country renamed, and a
  // hint that named it names it anew (`hint`: the hint shown).
  void CountryRenamed(const QString& from, const QString& to, const QString& hint);
  // Nothing when the coordinates and the zone are given for the place and country shown.
  std::optional<NotGiven> Missing() const;
  // A command titled `title` that stores or casts the place, refused when a side box holds no
  // side (naming it), or unless the coordinates, sides and zone are given for the place shown:
  // the warning names the place, says what the boxes hold and asks only for what is missing;
  // `focus` is where the way out begins (the place box when Enter there fills them in, or may
  // once another program frees the file, or no place is given; else the first box to type). A
  // country the atlas lists is first shown in its spelling. The atlas is asked without waiting
  // for another program.
  struct Refused {
    EntryRules::Warning warning;
    QWidget* focus;
  };
  std::optional<Refused> Refusal(const QString& title, EntryRules::Whose whose, const Database* db, Atlas* atlas);
  // The texts of the boxes: a look-up put off for a held file is made for them.
  QStringList Shown() const;
  // What the place Save writes for the boxes, in the country row `country`: over the listed row
  // `listed` only what the user's keys gave since its name was set, the row's own values for
  // the rest; the boxes as they stand for a place not listed.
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
  // The place or country box stands for the row `key` while it shows its present text.
  void StandFor(QComboBox* box, qint64 key);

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
  // A stored person's place shown, with its values as stored, each of that place alone: the
  // country first, so that the place's hint is found in it, and the place list of that country.
  void ShowStored(const Stored& stored);
  // The country box shows the atlas's spelling (its list's entry) of a country it names in
  // another letter case or spacing.
  void CountryAsListed();

 private:
  // Where one box's value came from.
  struct Source {
    // The program's last write: its text, and the place and country it was written for (an
    // empty place: a country's zone, or a value of no place).
    QString written;
    QString place;
    QString country;
    // A zone that is that of every place of its country: the country has one zone.
    bool everyPlace = false;
    // A text that stands for no zone: the country lists none, or is not listed.
    bool noZone = false;
    // The user's keys since, with the place box's text as they were typed.
    bool typed = false;
    QString typedFor;
  };
  // A place looked up, with whether its own zone is that of every place of its country.
  struct Found {
    std::optional<Atlas::Place> place;
    bool everyPlace = false;
    // No place, because the country box names no country: the hint blames that box.
    bool countryFault = false;
    // No place, because the text names a place of another country (Atlas::PlaceMeant).
    std::optional<Atlas::PlaceElsewhere> elsewhere;
  };
  void ShowStored(const QString& place, const QString& country);
  // The hint line shows the text, and the names file's notice (NameMatch::OtherNamesNotice) with
  // each hint of the look-up it was found in, until that look-up ends (ToldNotice).
  void Hint(const QString& text);
  // Ends the look-up the notice was found in, at Enter or a pick: later hints go without it.
  struct ToldNotice {
    explicit ToldNotice(PlaceColumn& column) : column_(column) {}
    ~ToldNotice() { column_.namesNotice_.reset(); }
    ToldNotice(const ToldNotice&) = delete;
    ToldNotice& operator=(const ToldNotice&) = delete;

   private:
    PlaceColumn& column_;
  };
  // Shows a text the program gives in a box (SideLetter::Shown in a side box).
  void SetBox(QLineEdit* box, const QString& text);
  void WriteFor(QLineEdit* box, const QString& text, const QString& place, const QString& country);
  void WriteZone(const QString& text, const QString& place, const QString& country, bool everyPlace,
                 bool noZone = false);
  Source& SourceOf(const QLineEdit* box);
  // Whether the user's keys set the box since the program last wrote it (an undo all the way
  // back to the program's value gives the box back to the program).
  static bool UserSet(const Source& source, const QLineEdit* box);
  // Whether the user's keys set the box since the place's name was last set: the one test of a
  // typed value, for the commands' check and the place Save alike.
  bool TypedSince(const Source& source, const QLineEdit* box) const;
  EntryRules::BoxHeld FromOf(const Source& source, const QLineEdit* box) const;
  EntryRules::ZoneFrom ZoneFrom() const;
  // Whether `zone` is the one zone of every place of the country row.
  static bool EveryPlacesZone(Atlas& atlas, qint64 country, const QString& zone);
  // The place or country entry picked in its list: its key, when the text is that entry's.
  static qint64 EntryShown(const QComboBox* list);
  Atlas::PlaceAnswer PlaceMeant(Atlas& atlas);
  std::optional<Atlas::Country> CountryMeant(Atlas& atlas);
  bool LookUpPlace(int handler, Found& found);
  bool LookUpCountry(int handler, std::optional<Atlas::Country>& found);
  // The row's coordinates, sides, country and own GMT difference in the boxes (the place box's
  // text is the caller's).
  void ShowPlace(const Found& found);
  // The country row, with what a look-up found of it: the listed place of it the place box
  // names, and whether its own zone (or that place's) is that of every place of it.
  struct CountryFound {
    std::optional<Atlas::Country> country;
    Found place;
    bool everyPlace = false;
  };
  // The country's GMT difference written, or the place's own while the place box names a
  // listed place of it; `none`: the text for a country that stores none.
  void WriteZoneOf(const CountryFound& found, const QString& none);
  // The country row the text names or begins, with the listed place of it the place box names.
  bool LookUpCountryAndPlace(int handler, CountryFound& found);
  // The place list follows the country row, when it holds another country's places.
  void ListFollows(qint64 country);

  Boxes b_;
  bool single_;
  Host host_;
  Source latitude_;
  Source longitude_;
  Source zone_;
  Source ns_;
  Source ew_;
  // The row each place or country box stands for, with the text it then showed.
  struct Row {
    qint64 key = 0;
    QString text;
  };
  Row placeRow_;
  Row countryRow_;
  std::optional<qint64> listCountry_;
  // The names file's notice while the look-up it was found in goes on: one key's hint is gone
  // at the next key, before anyone could read it.
  std::optional<QString> namesNotice_;
};
