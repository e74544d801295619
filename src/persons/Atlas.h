// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas of the main database, tables Country and City, and its one owner: every look-up of
// a country or a place by a typed name, every list of them, and every write to them goes
// through one Atlas, by one rule for names, so that no two windows can disagree about what a
// name means. The program holds one Atlas over the main database (AppState); every window that
// lists countries or places listens to its Changed and CountryRenamed, which come after each
// committed write, whoever made it.
//
// Keys are the rows' rowids. A country row owns the City rows whose Country folds
// (NameRule::Folded) to its name: where an older file lists two countries of one folded name
// (twins), a City row belongs to the twin spelled exactly as its Country, else to the first
// stored. So every row can be chosen, renamed and deleted on its own, and the zone of a place's
// country is the one of the row chosen.
//
// Look-ups are answered from the atlas's names held in memory, so they need no index of the
// file and cost the same on a file that could not take its indexes. The atlas's own writes go
// into memory from what they wrote, read back by key in the transaction. What another program
// wrote is read in before the next look-up, and so is what any other code wrote through the
// program's own connection: triggers in the file log the rows of City and Country each write
// changes (AtlasLog), so only those rows are read again, and a write to any other table costs
// one look at the log's last entry. The log is trusted only while it logs: a change of the
// file's schema (a trigger dropped or replaced, a table rebuilt) has it checked against the
// triggers this program makes, and a log that missed this connection's own write, or differs,
// is made again and the atlas read whole. A read that fails midway leaves memory as it was; a
// look-up then throws and a write refuses. Memory answers to a version of the file taken inside
// each write transaction, where no other program can commit.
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
    QString ns;         // "N" or "S"
    QString ew;         // "E" or "W"
    QString zone;       // the place's own GMTDIFF: a country may span zones
    qint64 country = 0;  // the key of the country row that owns it; 0 for none
    QString countryName;  // that row's name
  };

  // What a write refuses, in words for the user, and the field to put the focus on.
  struct Refused {
    enum class Field { None, Name, Country, Latitude, Longitude, Zone };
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
    QString ns;         // "N"/"S" (any case; blank reads as N)
    QString ew;         // "E"/"W" (blank reads as E)
    QString zone;       // "shh.mm"
    qint64 country = 0;
    QString countryTyped;
  };
  // How a place Save treats a place of the same name (NameRule::Folded) in the same country:
  //  Add      refuses it ("already listed"), adding a new row otherwise (Options, Add);
  //  Modify   writes the row `key` and refuses another row of the name (Options, Modify);
  //  Replace  writes over the row `key` when it bears the name, else the row of the name that
  //           PlaceNamed finds, or adds one (the entry screen's Save beside the place: a place
  //           typed again is corrected, never doubled).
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
  // Words for the user, once per run, when the file or its folder can only be read: places and
  // countries are looked up but none is saved. Nothing when the atlas can be written.
  std::optional<QString> ReadOnlyNotice() const;
  // The shipped indexes the file still lacks (they are tried again after each write).
  QStringList MissingIndexes() const;

  // ---- Look-ups (throw DatabaseError when the file cannot be read) ----
  // Not const: each may read in another program's writes and queue their news (Changed).
  // Every country, in the one order every list uses: by NameRule::Folded name, then as stored.
  QList<Country> Countries();
  std::optional<Country> CountryAt(qint64 key);
  // The country the text names (NameRule::Folded): of twins, the one spelled as
  // NameRule::Stored(text), else the first stored. Nothing for a blank text.
  std::optional<Country> CountryNamed(const QString& typed);
  // Every country row the text names (NameRule::Folded), in list order: one, or an older
  // file's twins, for a window that must not choose among them itself. Empty for a blank text.
  QList<Country> CountriesNamed(const QString& typed);
  // CountryNamed, else the first country in list order whose NameRule::Folded name begins with
  // the text's: the hint and the zone while a name is typed. Nothing for a blank text.
  std::optional<Country> CountryBeginningWith(const QString& typed);
  // The places the country row owns, by NameRule::Folded name, then as stored.
  QList<PlaceName> PlacesOf(qint64 country);
  // How many places the country row owns.
  qint64 PlaceCount(qint64 country);
  std::optional<Place> PlaceAt(qint64 key);
  // The place of the country the text names (NameRule::Folded): of twins, the one spelled as
  // NameRule::Stored(text), else the first stored, as CountryNamed chooses.
  std::optional<Place> PlaceNamed(const QString& typed, qint64 country);
  // PlaceNamed, else the first of the country's places (PlacesOf order) that begins with it.
  std::optional<Place> PlaceBeginningWith(const QString& typed, qint64 country);
  // The places of that name (NameRule::Folded) in every country, by country (list order), then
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

  // ---- Writes: each in one transaction that checks what it relies on ----
  // A write by key writes a row only while it holds the name (and, for a place, the spelling of
  // its country) memory held when the write was asked for, else refuses (Gone); the key a write
  // tells is the row it wrote, read back, and a row the file's own triggers set aside or alter
  // is refused (Failed).
  // A new country. Refused: a name NameRule::Refusal refuses, one another country bears
  // (NameRule::Folded), a zone out of range.
  Written AddCountry(const QString& typed, const QString& zone);
  // The row `key` renamed and given the zone; its own places follow the new name in the same
  // transaction, whatever their spelling of the old one. A name typed as stored is not judged
  // again. Emits CountryRenamed(old, new) when the name changed, then Changed.
  Written ChangeCountry(qint64 key, const QString& typed, const QString& zone);
  // What ChangeCountry would do now, writing nothing: the name it would store and how many
  // places follow it, or why it would refuse; a window asks its question by this. Throws
  // DatabaseError when the atlas cannot be read.
  struct CountryChange {
    QString name;
    qint64 places = 0;
    std::optional<Refused> refusal;
  };
  CountryChange JudgeCountryChange(qint64 key, const QString& typed, const QString& zone);
  // The row `key` deleted; refused while it owns a place (a twin that owns none goes alone).
  Written DeleteCountry(qint64 key);
  // A place saved as `how` says (for Modify, `key` is the row chosen). The name by
  // NameRule::Refusal, coordinates and zone by the one range; the country must be listed; stored
  // under the country row's own name, with the zone given.
  Written SavePlace(const PlaceFields& fields, PlaceWrite how, qint64 key = 0);
  // The place `key` deleted; refused when it is no longer stored as it was listed.
  Written DeletePlace(qint64 key);

 signals:
  // A country or a place was added, changed or deleted (here or, seen at a look-up, by
  // another program): every list of the atlas is read anew.
  void Changed();
  // The country `from` is now `to` (a change of letter case too); comes before the Changed of
  // the same write. A box that shows `from` shows `to`.
  void CountryRenamed(const QString& from, const QString& to);
  // A write has just committed, before it tells anyone (CountryRenamed, Changed): the one moment
  // another program's write lands between this program's commit and its news. Connected
  // directly (Qt::DirectConnection) by whoever must act in that moment.
  void Committed();

 private:
  struct Names;
  // The state of the file memory answers to: other connections' commits and this
  // connection's own writes to the atlas (one number), the file's schema, and the last entry of
  // the file's atlas log (0 for a file without one).
  struct Version {
    qint64 counters = -1;
    qint64 schema = -1;
    qint64 lastLogEntry = -1;
  };
  // What bringing memory up to the file found.
  struct News {
    bool changed = false;
    QList<std::pair<QString, QString>> renamed;  // country rows renamed, old and new name
  };
  // The rows a write changed: read back into memory before its commit.
  struct Touched {
    bool countries = false;
    QList<qint64> places;
  };
  // Rows read from the file, not yet in memory: a read that fails midway leaves memory as it was.
  struct Fetched {
    std::optional<std::vector<Country>> countries;
    QList<qint64> places;
    QHash<qint64, std::pair<QString, QString>> found;  // City and Country of the rows still stored
  };
  // The names, brought up to the file first; what another program wrote is announced once the
  // look-up has been answered.
  const Names& Current();
  News Sync();
  News Reload();
  News Follow(qint64 counters, qint64 lastLogEntry);
  Fetched Fetch(bool countries, QList<qint64> places) const;
  News Apply(const Fetched& fetched);
  Version ReadVersion() const;
  qint64 Counters() const;
  qint64 SchemaVersion() const;
  qint64 LastLogEntry() const;
  // Whether the file holds the atlas log as MakeLog makes it: the table and each trigger of
  // the very SQL, not of the name alone.
  bool HasLog() const;
  // The log and its triggers made, or made again where they differ from this program's.
  void MakeLog();
  // MakeLog: inside the write under way, or in a transaction of its own without waiting for
  // another program, when the file can be written.
  void TryMakeLog();
  // A log found not to log: made again, and the atlas read whole.
  News ReadWhole();
  void Prune() const;
  void Tell(const News& news);
  // Tell, queued behind the look-up or write under way (see Current).
  void TellLater(const News& news);
  std::vector<Country> ReadCountries() const;
  // Runs a write: the step in one transaction that reads another program's writes first and
  // reads back the rows it touched before the commit; a database failure turned into a refusal;
  // the missing indexes tried and CountryRenamed and Changed emitted after a commit.
  Written Write(const QString& failedTitle, const std::function<Written(Touched&)>& step);
  Written Failure(const QString& title, const std::exception& error) const;
  // Words for a file or folder that can only be read, ending as `lead` says what it means.
  std::optional<QString> ReadOnlyWords(const QString& lead) const;
  // What changing the country row to the name typed and the zone would store, or why it is
  // refused, judged by the names held (JudgeCountryChange, and ChangeCountry in its transaction).
  CountryChange JudgeAgainstNames(qint64 key, const QString& typed, const QString& zone) const;
  // A place as memory holds it before a write: its name and its Country as stored.
  using Meant = std::optional<std::pair<QString, QString>>;
  Meant MeantPlace(qint64 key) const;
  // Whether the City row `key` still holds what was meant, and memory, read up to the file in
  // the write, holds it too: a write by key writes over only the row the user chose. A file row
  // that differs from memory marks memory as not to be trusted (read whole after the write).
  bool PlaceHolds(qint64 key, const Meant& meant);
  // The same of the Country row `key` and its name.
  bool CountryHolds(qint64 key);
  void TryIndexes();
  // Mends an older file at open (AtlasMending.cpp).
  void MakeUsable();
  std::optional<Place> ReadPlace(qint64 key) const;

  const Database& db_;
  std::unique_ptr<Names> names_;
  std::optional<Version> version_;
  // Whether the file holds the atlas log and its triggers as this program makes them.
  bool hasLog_ = false;
  // Inside Write's transaction: the log is made again there, not in a transaction of its own.
  bool writing_ = false;
  // A write found a row other than memory holds: memory is read whole after it.
  bool stale_ = false;
  QStringList missingIndexes_;
};
