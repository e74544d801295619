-- The table of saved persons, shared by the main database and the template of the person
-- exchange files (.ZVP one person, .ZVQ a list), so the two never drift apart.
CREATE TABLE Person (
  AMPM      INTEGER NOT NULL,
  Country   TEXT    NOT NULL COLLATE NOCASE,
  Day       INTEGER NOT NULL,
  Hour      INTEGER NOT NULL,
  LatDeg    INTEGER NOT NULL,
  LatMT     INTEGER NOT NULL,
  LongDeg   INTEGER NOT NULL,
  LongMT    INTEGER NOT NULL,
  Minutes   INTEGER NOT NULL,
  Month     INTEGER NOT NULL,
  Name      TEXT    NOT NULL COLLATE NOCASE,
  City      TEXT    NOT NULL COLLATE NOCASE,
  seconds   INTEGER NOT NULL,
  Sex       INTEGER NOT NULL,
  TextEW    TEXT    NOT NULL,
  TextNS    TEXT    NOT NULL,
  Year      INTEGER NOT NULL,
  GMTDIFF   TEXT    NOT NULL,
  TCorrVal  TEXT,
  Tcorrinde INTEGER
);
