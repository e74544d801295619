-- The languages the reports can be read in; Include is rewritten at every start by
-- whether the language's text file is installed.
CREATE TABLE LANGUAGE (
  Name         TEXT    NOT NULL COLLATE NOCASE,
  Directory    TEXT    NOT NULL COLLATE NOCASE,
  Include      INTEGER NOT NULL DEFAULT 0,
  HeaderSize   INTEGER NOT NULL,
  HeadBold     INTEGER NOT NULL,
  SubHeadSize  INTEGER NOT NULL,
  SubHeadBold  INTEGER NOT NULL,
  NormalSize   INTEGER NOT NULL,
  EngSize      INTEGER NOT NULL,
  SmallSize    INTEGER NOT NULL,
  KundliSize   INTEGER NOT NULL,
  TextSize     INTEGER NOT NULL,
  TextHeadSize INTEGER NOT NULL,
  Extended     INTEGER NOT NULL DEFAULT 0
);

INSERT INTO LANGUAGE (Name, Directory, Include, HeaderSize, HeadBold, SubHeadSize, SubHeadBold,
                      NormalSize, EngSize, SmallSize, KundliSize, TextSize, TextHeadSize, Extended)
VALUES ('English', 'ENGLISH', 1, 14, 1, 11, 1, 10, 9, 8, 9, 10, 12, 1);
