// SPDX-License-Identifier: GPL-3.0-or-later
// One computed chart: the birth record it is cast from, and everything read from it.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "engine/person.h"
#include "texts/LookupKey.h"
#include "texts/TextValue.h"

class Database;
class Ephemeris;
class MessageSink;
class SettingsStore;

class clsPlanets {
 public:
  // The settings store, message sink and ephemeris must outlive the chart. Without an
  // ephemeris the chart uses the Swiss Ephemeris.
  clsPlanets(const SettingsStore& settings, MessageSink& messages, const Ephemeris* ephemeris = nullptr);
  ~clsPlanets();
  clsPlanets(const clsPlanets&) = delete;
  clsPlanets& operator=(const clsPlanets&) = delete;

  clsPerson& Person() { return person_; }
  const clsPerson& Person() const { return person_; }

  // Hands the chart the language's text database and the main database (which the birth
  // record's person cursor runs on). Either may be null; neither is owned.
  void setTextDB(const Database* textDatabase, Database* mainDatabase = nullptr);
  const Database* TextDB() const { return textDb_; }

  // ---- Casting the chart (engine/planets_*.cpp) ----

  // ---- Asking the chart (queries/planets_*.cpp) ----

  // ---- Texts, names and formats (texts/planets_*.cpp) ----

  // The sign of a longitude with exact multiples of 30 kept in the lower sign: x / 30
  // raised to the next whole number when it has a fraction (0 -> 0, 30 -> 1, 30.1 -> 2).
  double ConvertRashiNum(double x) const;
  // The localized name of the sign 1 + trunc(longitude / 30), read once per chart.
  QString ConvertToDegNoVal(double longitude);
  // A value written as units and minutes after the point turned into decimal units:
  // 6.30 -> 6.5, 6.05 -> 6.0833.
  double MinToDec(double x) const;
  // The English month name of month 1..12 from the texts; empty for any other month.
  QString GetMonthNameByNumEng(int month);
  // The fixed short English name of body 0..12 ("Asc", "Sun", "Mer" ...); empty otherwise.
  QString PlanetNameEng(int body) const;

  // Text lookup: the Val of the first row with that Head (and Category, unless empty) in a
  // table of the text database. A missing row tells the user "Item Not Found ..." and gives
  // empty; a null Val gives empty. Throws DatabaseError when no text database is set or the
  // table is not one of the text tables.
  TextValue GetTextBetween(const QString& table, const LookupKey& head, const LookupKey& category);
  // The lookup by table number: 1 is CNVT.
  TextValue GetHeadValue(int mode, const LookupKey& head, const LookupKey& category);

 private:
  // ---- State of casting (engine) ----

  // ---- Caches of the queries (queries) ----

  // ---- Caches of the texts (texts) ----
  QHash<int, QString> signNameCache_;  // by sign number; an empty text means not yet read

  const SettingsStore& settings_;
  MessageSink& messages_;
  const Ephemeris& ephemeris_;
  clsPerson person_;
  const Database* textDb_ = nullptr;
};
