-- The main database: saved persons (their table comes from person.sql), the atlas, color
-- themes and print page sets. Text keys compare without regard to case, as the program looks
-- them up.

CREATE INDEX PersonName ON Person (Name);

-- The persons in name order; RowKey lets a cursor over it change the rows of Person.
CREATE VIEW qryPersonName AS
  SELECT rowid AS RowKey, * FROM Person ORDER BY Name COLLATE NOCASE, rowid;

CREATE TABLE City (
  City    TEXT NOT NULL COLLATE NOCASE,
  Lat     TEXT,
  NOSO    TEXT,
  EaWe    TEXT,
  Country TEXT COLLATE NOCASE,
  Longy   TEXT,
  GMTDIFF TEXT
);
CREATE INDEX CityName ON City (City);
-- A country's places in name order: the entry screen's place lists and look-ups.
CREATE INDEX CityCountry ON City (Country, City);

CREATE TABLE Country (
  Name   TEXT NOT NULL COLLATE NOCASE,
  GMTDIF TEXT
);

CREATE TABLE DisplayThemes (
  ThemeName    TEXT NOT NULL COLLATE NOCASE,
  Themesection TEXT NOT NULL COLLATE NOCASE
);

CREATE TABLE PrintMods (
  Name     TEXT    NOT NULL COLLATE NOCASE,
  HoroMode INTEGER NOT NULL,
  file     TEXT    NOT NULL COLLATE NOCASE
);
