-- The English text database: every word and text of the reports, looked up by table,
-- Head and Category. Rows are kept in the .tsv files beside this one, one per table.
CREATE TABLE CNVT      (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE YOGAS     (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE VPHALA    (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE MarMatch  (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE ASP       (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE FORTUNE   (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE YOGNAME   (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE Nakshatra (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE Bhava     (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE Muhu      (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE Daily     (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
CREATE TABLE Transits  (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT);
-- Every lookup asks by Head (and Category); the keys compare without regard to case, and so
-- do these indexes, which the column collation carries.
CREATE INDEX CNVTKey ON CNVT (Head, Category);
CREATE INDEX YOGASKey ON YOGAS (Head, Category);
CREATE INDEX VPHALAKey ON VPHALA (Head, Category);
CREATE INDEX MarMatchKey ON MarMatch (Head, Category);
CREATE INDEX ASPKey ON ASP (Head, Category);
CREATE INDEX FORTUNEKey ON FORTUNE (Head, Category);
CREATE INDEX YOGNAMEKey ON YOGNAME (Head, Category);
CREATE INDEX NakshatraKey ON Nakshatra (Head, Category);
CREATE INDEX BhavaKey ON Bhava (Head, Category);
CREATE INDEX MuhuKey ON Muhu (Head, Category);
CREATE INDEX DailyKey ON Daily (Head, Category);
CREATE INDEX TransitsKey ON Transits (Head, Category);
