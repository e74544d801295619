-- The Muhurtha database: each undertaking with its conditions (val) and the elements whose
-- points make up the attainable score, the points of each element, and the prediction code
-- of each undertaking. Favorable items are written CODE:value (N nakshatra, T tithi, D
-- weekday 1 Sunday..7 Saturday, L rising sign) or as a bare code (TG, M12, UTTARAYAN); the
-- doshas are bare codes and take points away.
CREATE TABLE Muhu (
  MCode    TEXT NOT NULL COLLATE NOCASE,
  mname    TEXT COLLATE NOCASE,
  Category TEXT COLLATE NOCASE,
  val      TEXT,
  Elements TEXT
);
CREATE TABLE Score (
  element   TEXT NOT NULL COLLATE NOCASE,
  maxeffect INTEGER,
  Presence  INTEGER
);
CREATE TABLE MuhuConvert (
  Muhuname     TEXT NOT NULL COLLATE NOCASE,
  MuhuPredcode TEXT
);

-- Marriage (vivaha): the eleven nakshatras, tithis, weekdays and rising signs that the
-- classical marriage chapter of Muhurta Chintamani recommends; tara and Moon counted from
-- both partners.
INSERT INTO Muhu (MCode, mname, Category, val, Elements) VALUES ('MAR01', 'Marriage', 'MARRIAGE',
  'N:4,N:5,N:10,N:12,N:13,N:15,N:17,N:19,N:21,N:26,N:27,T:2,T:3,T:5,T:7,T:10,T:11,T:13,T:17,T:18,T:20,T:22,T:25,T:26,T:28,D:2,D:4,D:5,D:6,L:2,L:3,L:6,L:7,L:9,TG,M12,RIKTABAD,BHADRA,RAHUKAAL,KHARMAAS,HARISHAYAN,JUPVENCOMBUST,LATTADOSHA,PAATDOSHA,KRANTISAMYA,YUTIDOSHA,JAMITRADOSHA,UPAGRAHADOSHA,LAGNASHUDDHI,VISHDAY',
  'N,T,D,L,TG,M12');

-- House-warming (griha pravesha): the fixed and soft nakshatras, the bright-half tithis but
-- the empty ones, and the fixed rising signs of the griha pravesha chapter of Muhurta
-- Chintamani; entry in the Sun's northward course.
INSERT INTO Muhu (MCode, mname, Category, val, Elements) VALUES ('GRH01', 'House-warming', 'GRIHAPRAVESH',
  'N:4,N:5,N:12,N:14,N:17,N:21,N:23,N:24,N:26,N:27,T:2,T:3,T:5,T:7,T:10,T:11,T:13,D:2,D:4,D:5,D:6,L:2,L:5,L:8,L:11,TG,M12,UTTARAYAN,RIKTABAD,BHADRA,RAHUKAAL,KHARMAAS,HARISHAYAN,JUPVENCOMBUST,LAGNASHUDDHI,TITHIDAGDHADOSHA',
  'N,T,D,L,TG,M12,UTTARAYAN');

-- Opening a shop or a business: the light, soft and fixed nakshatras that the trade rules
-- of Muhurta Chintamani name, Mercury's, Jupiter's and Venus's weekdays, and movable or dual
-- rising signs besides Taurus and Libra.
INSERT INTO Muhu (MCode, mname, Category, val, Elements) VALUES ('BUS01', 'Opening a business', 'BUSINESS',
  'N:1,N:4,N:8,N:12,N:13,N:14,N:17,N:21,N:26,N:27,T:2,T:3,T:5,T:7,T:10,T:11,T:13,D:2,D:4,D:5,D:6,L:2,L:3,L:6,L:7,L:9,L:12,TG,RIKTABAD,BHADRA,RAHUKAAL,VISHDAY,YUTIDOSHA',
  'N,T,D,L,TG');

-- Setting out on a journey (yatra): the travel nakshatras of the yatra chapter of Muhurta
-- Chintamani and the tithis it allows. The weekday's direction taboo (dishashula) is left out:
-- it depends on where the traveler is going, which the search is not told.
INSERT INTO Muhu (MCode, mname, Category, val, Elements) VALUES ('JRN01', 'Journey', 'TRAVEL',
  'N:1,N:5,N:7,N:8,N:13,N:17,N:22,N:23,N:27,T:2,T:3,T:5,T:7,T:10,T:11,T:13,D:2,D:4,D:5,D:6,TG,M12,RIKTABAD,BHADRA,RAHUKAAL,VISHDAY',
  'N,T,D,TG,M12');

-- Buying a vehicle: the movable and light nakshatras that the manuals give for carriages
-- and riding animals, the auspicious tithis and weekdays, and the movable or dual rising signs.
INSERT INTO Muhu (MCode, mname, Category, val, Elements) VALUES ('VEH01', 'Buying a vehicle', 'VEHICLE',
  'N:1,N:4,N:5,N:7,N:8,N:13,N:14,N:15,N:17,N:22,N:23,N:24,N:27,T:2,T:3,T:5,T:6,T:7,T:10,T:11,T:12,T:13,D:2,D:4,D:5,D:6,L:1,L:3,L:4,L:6,L:7,L:9,L:12,TG,RIKTABAD,BHADRA,RAHUKAAL,JUPVENCOMBUST',
  'N,T,D,L,TG');

-- Naming a child (namakarana): the nakshatras of the samskara chapter of Muhurta Chintamani,
-- the tithis but the empty ones, and the weekdays of the benefics.
INSERT INTO Muhu (MCode, mname, Category, val, Elements) VALUES ('NAM01', 'Naming a child', 'NAMING',
  'N:1,N:4,N:5,N:7,N:8,N:12,N:13,N:14,N:15,N:17,N:21,N:22,N:23,N:24,N:26,N:27,T:1,T:2,T:3,T:5,T:7,T:10,T:11,T:12,T:13,D:2,D:4,D:5,D:6,L:2,L:5,L:8,L:11,TG,RIKTABAD,BHADRA,RAHUKAAL,VISHTITHI',
  'N,T,D,L,TG');

-- Favorable elements count toward the attainable score; doshas only take points away.
INSERT INTO Score (element, maxeffect, Presence) VALUES ('N', 1, 10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('T', 1, 10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('D', 1, 5);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('L', 1, 10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('TG', 1, 10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('M12', 1, 10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('UTTARAYAN', 1, 5);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('RIKTABAD', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('BHADRA', 0, -20);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('RAHUKAAL', 0, -15);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('KHARMAAS', 0, -20);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('HARISHAYAN', 0, -20);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('JUPVENCOMBUST', 0, -20);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('LATTADOSHA', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('PAATDOSHA', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('KRANTISAMYA', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('YUTIDOSHA', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('JAMITRADOSHA', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('UPAGRAHADOSHA', 0, -5);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('LAGNASHUDDHI', 0, -15);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('VISHDAY', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('VISHTITHI', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('DISHASHULA', 0, -10);
INSERT INTO Score (element, maxeffect, Presence) VALUES ('TITHIDAGDHADOSHA', 0, -10);

INSERT INTO MuhuConvert (Muhuname, MuhuPredcode) VALUES ('Marriage', 'MAR01');
INSERT INTO MuhuConvert (Muhuname, MuhuPredcode) VALUES ('House-warming', 'GRH01');
INSERT INTO MuhuConvert (Muhuname, MuhuPredcode) VALUES ('Opening a business', 'BUS01');
INSERT INTO MuhuConvert (Muhuname, MuhuPredcode) VALUES ('Journey', 'JRN01');
INSERT INTO MuhuConvert (Muhuname, MuhuPredcode) VALUES ('Buying a vehicle', 'VEH01');
INSERT INTO MuhuConvert (Muhuname, MuhuPredcode) VALUES ('Naming a child', 'NAM01');
