// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas of the main database, tables Country and City, and its one owner: every look-up of
// a country or a place by a typed name, every list of them, and every write to them goes
// through one Atlas, by one rule for names, so that no two windows can disagree about what a
// name means. The program holds one Atlas over the main database (AppState); every window that
// lists countries or places listens to its Changed and CountryRenamed, which come after each
// committed write, whoever made it.
//
// Keys are the rows' rowids. A country row owns the City rows whose Country folds
// (NameRule::PlaceFolded) to its name: where an older file lists two countries of one folded name
// (twins), a City row belongs to the twin spelled exactly as its Country, else to the first
// stored. So every row can be chosen, renamed and deleted on its own, and the zone of a place's
// country is the one of the row chosen.
//
// Look-ups are answered from the atlas's names held in memory, so they need no index of the
// file. Triggers in the file log the rows of City and Country each write changes (AtlasLog),
// whoever writes, so only those rows are read again. What memory holds, and what it believes
// of the file, keeps to these rules:
//  1. Memory is the names of one committed state of the file, and what it believes of that
//     state (other programs' commits, this connection's writes to the atlas, the schema,
//     whether the log is there and logs, its last entry) was read in one transaction with them.
//  2. A look-up first reads what changed since: nothing when neither counter moved, the rows the
//     log names while the schema is as believed (Believe, the one way by rows, which writes take
//     too), else the atlas whole (ReadWhole, the one way).
//  3. A write of this connection the log missed, a log pruned past memory, a schema changed (a
//     trigger dropped or replaced, a table rebuilt) and a row found otherwise than memory holds
//     each have the atlas read whole.
//  4. The log is made or mended only in a transaction of its own, never inside a write.
//  5. A write takes in every row the log names up to its COMMIT, its own and any a trigger wrote
//     beside them, or leaves memory to be read whole; they and what it believes of the file
//     reach memory only after the COMMIT. A write refused, rolled back or failing at COMMIT
//     leaves memory as the file is.
//  6. A read that fails midway leaves memory as it was; the look-up throws, a write refuses.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Database;

class Atlas : public QObject {
  Q_OBJECT

 public:
  // ---- Rows ----
  struct Country {
    qint64 key = 0;
    QString name;  // as stored
    QString zone;  // GMTDIF as stored
  };
  // A place as a list shows it: its name and its country's listed name.
  struct PlaceName {
    qint64 key = 0;
    QString name;
    QString country;
  };
  struct Place {
    qint64 key = 0;
    QString name;
    QString latitude;   // DDDMM as stored (CoordinateText shows it)
    QString longitude;  // DDDMM
    QString ns;         // as stored, "N" or "S" as this program writes it; SideLetter::Read for others
    QString ew;         // "E" or "W"
    QString zone;       // the place's own GMTDIFF: a country may span zones
    qint64 country = 0;  // the key of the country row that owns it; 0 for none
    QString countryName;  // that row's name
    // The text a look-up by name found it by, where that is not its name as listed: one of
    // its other names ("Danzig" for Gdansk, "Koeln" for Koln) or its name written loosely
    // ("St Petersburg"); empty for its own name, and for a beginning. A write acts on the
    // place so found only where the user picked it.
    QString otherName;
    // A smaller place of the country that bears the text too, passed over for this one (its
    // name as listed), where the look-up took another place than the one whose name was
    // typed: "Saint Louis" typed in the United States is St. Louis, Missouri, not the village
    // of that name in Michigan. Empty otherwise.
    QString namesake;
  };
  // A place of another country than the one chosen that a text names whole: its name and its
  // country as the atlas or the names file lists them.
  struct PlaceElsewhere {
    QString name;
    QString country;
  };
  // What a text typed in the place box stands for in the country chosen (PlaceMeant).
  struct PlaceAnswer {
    std::optional<Place> place;
    // No place is taken: the text names this place elsewhere, more populous than the first
    // place of the country chosen that the text begins (or the country has none).
    std::optional<PlaceElsewhere> elsewhere;
  };

  // A row as a window showed it when the user chose it: a write by key acts on the row only
  // while the file still holds it so.
  struct Chosen {
    qint64 key = 0;
    QString name;     // the row's name as shown
    QString country;  // for a place, its country's name as shown
  };

  // What a write refuses, in words for the user, and the field to put the focus on.
  struct Refused {
    // NorthSouth, EastWest: the side letters of the latitude and the longitude.
    enum class Field { None, Name, Country, Latitude, Longitude, Zone, NorthSouth, EastWest };
    // Why nothing was written: a window titles and words its message by this, never by
    // matching the text.
    enum class Reason {
      Invalid,     // a name or value the rules refuse (the field says which)
      Listed,      // the name is already listed (the text names the listed spelling)
      NotListed,   // the country named is listed nowhere
      InUse,       // a country that still owns places
      Gone,        // the row chosen is no longer stored
      ReadOnly,    // the file or its folder can only be read
      Busy,        // another program is writing to the file
      DiskFull,    // the disk holding the file is full
      Failed,      // any other failure of the database
    };
    Field field = Field::None;
    QString title;
    QString text;
    Reason reason = Reason::Invalid;
  };
  // What a write did: the key of the row written, or why it wrote nothing, never both. Writes
  // never throw for a database failure: a read-only file or folder, a file another program
  // holds, or any other failure is a refusal in plain words, and the atlas is as it was.
  class Written {
   public:
    static Written Key(qint64 key) { return Written(key, std::nullopt); }
    static Written Refusal(Refused refusal) { return Written(std::nullopt, std::move(refusal)); }
    explicit operator bool() const { return !refusal; }

    std::optional<qint64> key;
    std::optional<Refused> refusal;

   private:
    Written(std::optional<qint64> written, std::optional<Refused> refused)
        : key(written), refusal(std::move(refused)) {}
  };

  // What the fields of a place hold, as the boxes show them. The country is the row of
  // `country` when it is not 0 (a list entry chosen), else the one CountryNamed finds for
  // `countryTyped`, looked up in the transaction that writes.
  struct PlaceFields {
    QString name;
    QString latitude;   // "ddd:mm"
    QString longitude;  // "ddd:mm"
    QString ns;         // a side as SideLetter::Read takes it: "N" or "S" in either case
    QString ew;         // "E" or "W" in either case
    QString zone;       // "shh.mm"
    qint64 country = 0;
    QString countryTyped;
  };
  // How a place Save treats a place of the same name (NameRule::PlaceFolded) in the same country:
  //  Add      refuses it ("already listed"), adding a new row otherwise (Options, Add);
  //  Modify   writes the row `key` and refuses another row of the name (Options, Modify);
  //  Replace  writes over the row `key` when it bears the name, else the row of the name
  //           (NameRule::PlaceFolded) in the country, or adds one (the entry screen's Save beside
  //           the place: a place typed again is corrected, never doubled; a name the look-ups
  //           find only loosely or as another name is a new place). The row `key` is refused as Modify's
  //           is when another program renamed or moved it since; one deleted since is as none,
  //           its key taken again by another place too (KeyTakenAgain).
  enum class PlaceWrite { Add, Modify, Replace };

  // Over the main database, which must outlive it. Nothing is read until Open.
  explicit Atlas(const Database& db, QObject* parent = nullptr);
  ~Atlas() override;
  // The database it reads: a window that must not wait for another program's hold on the file
  // runs its look-ups under NoWaitForFile of it.
  const Database& File() const { return db_; }

  // Makes an older file's rows usable and reads the atlas in: names with blanks around them
  // are trimmed (a country or a place whose trimmed name another row of its kind bears, a
  // place in its own country, keeps its name, so that the two stay apart), each City row's
  // country is spelled as the country row that owns it, a City row whose country is listed
  // nowhere gets its country listed (zone of its first place); a name the rule for names
  // refuses (NameRule::Refusal) is left as stored and logged, never listed; the shipped schema's missing indexes are made, and the file gets the atlas log by
  // which this program and another one follow each other's writes; all of it only when the
  // file can be written now (without waiting for another program), and nothing is written
  // when nothing needs it. A file that cannot is read as it stands, its rows meant as the rules
  // above mean them. Throws DatabaseError when the atlas cannot be read at all.
  void Open();
  // What the atlas needs of the file's tables and lacks, in words for the user ("its table City
  // lacks the column Lat, which the program reads"); nothing when all is there. The start-up
  // asks it of the file before Open, which throws DatabaseError (Damaged) with these words.
  static std::optional<QString> ShapeFault(const Database& db);
  // The shipped indexes the file still lacks (they are tried again after each write).
  QStringList MissingIndexes() const;
  // The country, as the shipped atlas names it, that a name people write for one stands for
  // (data/country-names.tsv: "UK" for "United Kingdom"), listed now or not; nothing for a name
  // it does not hold, or for a former country now several (NameMatch::Successors). The
  // look-ups take it where no listed country bears the name. The look-ups by name are
  // defined in AtlasLookups.cpp.
  static std::optional<QString> CountryWrittenAs(const QString& typed);

  // ---- Look-ups (throw DatabaseError when the file cannot be read) ----
  // Not const: each may read in another program's writes and queue their news (Changed).
  // Every country, in the one order every list uses: by NameRule::PlaceFolded name, then as stored.
  QList<Country> Countries();
  std::optional<Country> CountryAt(qint64 key);
  // The country the text names (NameRule::PlaceFolded): of twins, the one spelled as
  // NameRule::Stored(text), else the first stored. Where no country bears the name, the one a
  // name people write for it names (data/country-names.tsv: "UK", "Turkey", "USA"): a listed
  // country's own name always comes first, so a user's own "Holland" stays his. Nothing for a
  // blank text, and for a former country now several ("Yugoslavia").
  std::optional<Country> CountryNamed(const QString& typed);
  // Every country row the text names (NameRule::PlaceFolded, else by a name people write for
  // it, as CountryNamed), in list order: one, or an older file's twins, for a window that must
  // not choose among them itself. Empty for a blank text.
  QList<Country> CountriesNamed(const QString& typed);
  // CountryNamed, else the first country in list order whose NameRule::PlaceFolded name begins
  // with the text's, else the country of the first name of kind `name` people write for one
  // (in folded order) that begins with it; an abbreviation, a name in the country's language
  // and a former name count whole only, and no code is taken for a country ("Ch" is Chad): the hint and the zone while a name is typed. "UK" is the United
  // Kingdom, never Ukraine. Nothing for a blank text, and for a former country now several
  // typed whole ("British India"), though it begins another's name.
  std::optional<Country> CountryBeginningWith(const QString& typed);
  // The places the country row owns, by NameRule::PlaceFolded name, then as stored.
  QList<PlaceName> PlacesOf(qint64 country);
  // The key of the first stored of the places the country row owns: the shipped atlas stores
  // each country's places most populous first, so this is the place a country chosen stands
  // for (Mumbai for India), though PlacesOf lists it among the others by name. Nothing when
  // the country owns no place.
  std::optional<qint64> FirstPlaceOf(qint64 country);
  // How many places the country row owns.
  qint64 PlaceCount(qint64 country);
  // The GMT differences the country row's places are listed at, each once, in the order first
  // stored: one for a country of one zone (none when it owns no place). Held in memory with
  // the names, and followed as they are.
  QStringList ZonesOf(qint64 country);
  std::optional<Place> PlaceAt(qint64 key);
  // A place of a country by the text typed, in this order, each step once:
  //  1. the places of the country that bear the text whole: by name (NameRule::PlaceFolded;
  //     of twins, the one spelled as NameRule::Stored(text), else the first stored, as
  //     CountryNamed chooses), by the loose key (NameMatch::Loose: "Port au Prince", "St
  //     Petersburg"), with short words of records ("S. Paulo", "Gorzow Wlkp.", "D.G. Khan":
  //     NameMatch::CutWords), as one of its other names (the names file: "Danzig" for Gdansk,
  //     "Koeln" for Koln; its row no more than 10 km from the point the file gives, in a
  //     country the user renamed too), or by name with its state in brackets ("Mino (Osaka)").
  //     The place whose name the text is wins, unless another of them has ten times its people
  //     (the names file's; a place whose people are not known, the user's own, is never
  //     outweighed): that one is taken, and the one passed over is Place::namesake ("Saint
  //     Louis" in the United States is St. Louis, Missouri). Where no place bears the name,
  //     the first stored place found by another way (Place::otherName tells the text).
  //  2. where a beginning is enough (Enter and the hint), the first stored place whose name
  //     the text begins, blanks, hyphens, apostrophes and full stops left out of both ("St
  //     Peter" and "St. Peter" alike begin St. Petersburg; "Bue" stays a beginning). A place
  //     of step 1 found otherwise than by its name goes before it only where it is stored
  //     before it: the shipped atlas stores each country's places most populous first, so
  //     "Man" is Manila, not Maan, and "Kashi" Varanasi, not Kashipur; and an other name of
  //     fewer than NameMatch::kFewestOtherNameLetters letters never does ("Rim" in Italy is
  //     Rimini, though Rome is called so too).
  //  3. where the text names no place of the country (1 finds none) but names one of another
  //     country whole, by its name or an other name of four letters or more, that has ten
  //     times the people (the names file's) of the place of step 2, no place: the place
  //     elsewhere is told ("Lwow": Lviv, Ukraine, typed in Poland; but "Ben" in Australia
  //     stays Bendigo, though Bern is called so too, and "Sol" in India Solapur). A place of
  //     step 2 whose people are not known (the user's own, a country the user renamed) is
  //     never outweighed so.
  // Nothing for a blank text or country 0.
  // PlaceNamed is step 1.
  std::optional<Place> PlaceNamed(const QString& typed, qint64 country);
  // Steps 1 to 3, for Enter and the hint.
  PlaceAnswer PlaceMeant(const QString& typed, qint64 country);
  // The place of PlaceMeant.
  std::optional<Place> PlaceBeginningWith(const QString& typed, qint64 country) {
    return PlaceMeant(typed, country).place;
  }
  // The places of that name (NameRule::PlaceFolded) in every country, by country (list order), then
  // stored.
  QList<PlaceName> PlacesNamed(const QString& typed);
  // Every place, in the order stored, for a list of the whole atlas that reads it a page at a
  // time: how many, the `limit` places from `position` on, and the position of a key.
  qint64 PlaceTotal();
  QList<PlaceName> PlacesFrom(qint64 position, int limit);
  std::optional<qint64> PositionOf(qint64 key);
  // Reads in what another program wrote since the last look-up and tells it (CountryRenamed,
  // Changed) as a look-up would: for the program coming back to the front, where a box may
  // still show a name that the other program changed meanwhile.
  void Refresh();
  // What a name typed on Options' City page stands for: the places that bear it as their own
  // name (PlacesNamed); where none does, the places it names loosely or as one of their other
  // names (LookUpPlace's step 2, in every country), by country in list order, then stored.
  struct PlacesCalled {
    QList<PlaceName> own;
    QList<PlaceName> listedAs;
  };
  PlacesCalled PlacesCalledBy(const QString& typed);
  // A listed place within a few km of the point of `fields` that the name of `fields` names
  // loosely, as one of its other names, or (in another country) as its own: Options asks before
  // Add stores a second place there. Place::otherName holds the name typed. Nothing when the
  // fields give no point, and for a place of that very name in the fields' own country, which
  // Add refuses as listed.
  std::optional<Place> PlaceNearByName(const PlaceFields& fields);

  // ---- Writes: each in one transaction that checks what it relies on ----
  // A write by key acts on the row the window showed (Chosen): refused as Gone, naming what the
  // row holds now, when another program renamed or deleted it since (a place whose key another
  // place took since is deleted, never renamed; one renamed and moved in one UPDATE under a key
  // no new row could take is renamed). Each row a write inserts or updates is read
  // back: one a trigger of another program set aside, altered or refused (RAISE) is refused
  // (Failed), naming the trigger where only one can have done it, and rolled back.
  // A new country. Refused: a name NameRule::Refusal refuses, one another country bears
  // (NameRule::PlaceFolded), a zone out of range.
  Written AddCountry(const QString& typed, const QString& zone);
  // The country chosen renamed and given the zone; its own places follow the new name in the
  // same transaction, whatever their spelling of the old one. A name typed as stored is not
  // judged again. Emits CountryRenamed(old, new) when the name changed, then Changed.
  Written ChangeCountry(const Chosen& country, const QString& typed, const QString& zone);
  // What ChangeCountry would do now, writing nothing: the name it would store and how many
  // places follow it, or why it would refuse (a file that can only be read first); a window
  // asks its question by this, and ChangeCountry judges the answer again. Throws DatabaseError
  // when the atlas cannot be read.
  struct CountryChange {
    QString name;
    qint64 places = 0;
    std::optional<Refused> refusal;
  };
  CountryChange JudgeCountryChange(const Chosen& country, const QString& typed, const QString& zone);
  // The country chosen deleted; refused while it owns a place (a twin that owns none goes alone).
  Written DeleteCountry(const Chosen& country);
  // A place saved as `how` says (for Modify, `place` is the row chosen; for Replace, the row
  // shown, when one is). The name by NameRule::Refusal, coordinates and zone by the one range;
  // the country must be listed; stored under the country row's own name, with the zone given.
  Written SavePlace(const PlaceFields& fields, PlaceWrite how, const Chosen& place);
  // Add, or Replace with no row shown.
  Written SavePlace(const PlaceFields& fields, PlaceWrite how) { return SavePlace(fields, how, Chosen()); }
  // The place chosen deleted.
  Written DeletePlace(const Chosen& place);

 signals:
  // A country or a place was added, changed or deleted (here or, seen at a look-up, by
  // another program): every list of the atlas is read anew.
  void Changed();
  // The country `from` is now `to` (a change of letter case too); comes before the Changed of
  // the same write. A box that shows `from` shows `to`.
  void CountryRenamed(const QString& from, const QString& to);

 private:
  struct Names;
  // What memory believes of the file: read in one transaction (ReadSeen), with the names.
  struct Seen {
    qint64 others = -1;  // other connections' commits (data_version)
    qint64 own = -1;     // this connection's writes to City and Country, by whatever code
    qint64 schema = -1;
    bool hasLog = false;  // the log and its triggers as MakeLog makes them
    qint64 lastLogEntry = 0;
  };
  // What bringing memory up to the file found.
  struct News {
    bool changed = false;
    QList<std::pair<QString, QString>> renamed;  // country rows renamed, old and new name
  };
  // What a write's step touched: its rows, read back after it, and whether it found a row
  // otherwise than memory holds (memory is then read whole).
  struct Touched {
    bool countries = false;
    QList<qint64> places;
    bool distrust = false;
  };
  // Rows read from the file, not yet in memory: a read that fails midway leaves memory as it was.
  struct Fetched {
    std::optional<std::vector<Country>> countries;
    QList<qint64> places;
    QHash<qint64, std::pair<QString, QString>> found;  // City and Country of the rows still stored
    QHash<qint64, QString> zones;                      // and their GMTDIFF
  };
  // The names, brought up to the file first; what another program wrote is announced once the
  // look-up has been answered.
  const Names& Current();
  // Memory brought up to the file. `mayMend`: outside any transaction, where a log found
  // missing may be made before the atlas is read whole.
  News Sync(bool mayMend);
  // The one way the atlas is read whole, with what memory believes of the file.
  News ReadWhole(bool mayMend);
  // Every row the log names after memory's last entry up to `now`'s, with `places` (and the
  // countries, when `countries`), read from the file; nothing when the log cannot tell them all
  // (no log, a schema changed, pruned past memory) or they are too many to follow.
  std::optional<Fetched> Logged(const Seen& now, bool countries, QList<qint64> places) const;
  Fetched Fetch(bool countries, QList<qint64> places) const;
  // The one way memory follows the file by rows: the rows fetched taken in, and `now` believed.
  News Believe(const Fetched& fetched, const Seen& now);
  std::pair<qint64, qint64> Counters() const;
  // What memory would believe of the file now; inside a transaction.
  Seen ReadSeen() const;
  // Whether the file holds the atlas log as MakeLog makes them: the table and each trigger of
  // the very SQL, names compared as the engine compares them.
  bool HasLog() const;
  // The log and its triggers made, or made again where they differ from this program's.
  void MakeLog();
  // A change of the schema that changes no row (the log, the indexes), in a transaction of its
  // own without waiting for another program; what memory believes follows after its commit.
  // False when nothing was made or the file could not take it now.
  bool Maintain(const std::function<bool()>& change);
  void TryMakeLog();
  void TryIndexes();
  void Prune() const;
  void Tell(const News& news);
  // Tell, queued behind the look-up or write under way (see Current).
  void TellLater(const News& news);
  std::vector<Country> ReadCountries() const;
  // Runs a write: the step in one transaction that reads another program's writes first and
  // then every row the log names up to its end; a database failure turned into a refusal;
  // memory follows after the commit, then the missing indexes are tried and CountryRenamed and
  // Changed emitted.
  Written Write(const QString& failedTitle, const std::function<Written(Touched&)>& step);
  Written Failure(const QString& title, const std::exception& error) const;
  // What changing the country row to the name typed and the zone would store, or why it is
  // refused, judged by the names held (JudgeCountryChange, and ChangeCountry in its transaction).
  CountryChange JudgeAgainstNames(const Chosen& chosen, const QString& typed, const QString& zone) const;
  // Whether the row chosen is the one memory holds, and the file holds it as memory does; a file
  // row that differs from memory marks memory as not to be trusted. Else the Gone refusal, in
  // words that name what the row holds now.
  std::optional<Written> PlaceGone(const Chosen& chosen, const QString& title, const QString& unchanged,
                                   Touched& touched) const;
  // Whether the row chosen was deleted since, its key now another place's: memory saw that row
  // deleted after it was chosen so, or saw its key take another name in another country where
  // a new row could have taken it (Retaken).
  bool KeyTakenAgain(const Chosen& chosen) const;
  // Of the places memory held (`before`), the keys that now hold another name in another
  // country (`now`: the name and Country stored there, nothing for a row gone) where a new row
  // can have taken them: the engine gives a new row the key after the largest stored, so a
  // key below a place that stayed (`stayed`: the key still holds that name) is never given
  // again, and its row changed is the same row, renamed and moved in one UPDATE.
  static QList<qint64> Retaken(const Names& before, const std::function<bool(qint64, const QString&)>& stayed,
                               const std::function<std::optional<std::pair<QString, QString>>(qint64)>& now);
  // Place rows memory takes out of itself (keys), remembered while their keys may be taken again.
  void Vacated(const QList<qint64>& keys);
  // Forgets the rows remembered whose keys no new row can take, or whose place is back as it was.
  void ForgetUntakeable();
  // The same of a country; without `touched`, judged by memory alone.
  std::optional<Written> CountryGone(const Chosen& chosen, const QString& title, const QString& unchanged,
                                     Touched* touched) const;
  // A written row read back differs from what was written: refused, naming the file's foreign
  // triggers on the table.
  Written SetAside(const QString& title, const QString& table) const;
  // A trigger of another program's refused the write (RAISE), saying `saying`: named where it
  // is known which one it was.
  Written RefusedByTrigger(const QString& title, const QString& saying) const;
  // The triggers of `table` that are not the log's.
  QStringList ForeignTriggers(const QString& table) const;
  // The one trigger of the file that can have refused a write with these words, compared with
  // its RAISEs as the engine reads their quoted words; nothing where none or several can have.
  std::optional<QString> RaisingTrigger(const QString& saying) const;
  // Mends an older file at open (AtlasMending.cpp).
  void MakeUsable();
  // The steps of PlaceMeant, the beginning and the place elsewhere only when `beginning`
  // (AtlasLookups.cpp).
  PlaceAnswer LookUpPlace(const QString& typed, qint64 country, bool beginning);
  // Of the rows of the owner named `city` (folded), the one nearest the point, where it lies
  // within a few km of it: a row of another place of that name, or one the user moved, is not
  // the place the names file means.
  std::optional<qint64> RowNear(qint64 owner, const QString& city, double latitude, double longitude) const;
  std::optional<Place> ReadPlace(qint64 key) const;

  const Database& db_;
  std::unique_ptr<Names> names_;
  // Nothing: memory is read whole at the next look-up.
  std::optional<Seen> seen_;
  QStringList missingIndexes_;
  // Place rows memory saw deleted (their name and their country's name as listed then) whose key
  // a new row may take, or has taken: keys above every key memory holds, and keys taken again.
  QHash<qint64, std::pair<QString, QString>> vacated_;
};
