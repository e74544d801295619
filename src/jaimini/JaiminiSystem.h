// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini calculator of one report: sign aspects, the stronger of two signs or planets,
// the special grahas Brahma, Rudra and Maheshwara, the padas, special lagnas, sphutas and
// karakas the Jaimini pages show, and the sign and planet dashas. It keeps no chart: every
// member asks its chart source for the chart current at the moment of the call; only the
// tables made at creation (padas, first Chara set, Sthira, Drig, house Varnadas) keep the
// chart of that moment.
//
// Signs are 1..12 (1 Aries); planets are chart bodies 1..9 (1 Sun, 2 Mercury, 3 Venus,
// 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon, 8 Rahu, 9 Ketu). A sign "offset" k names the sign k
// places on from the Lagna sign (0 the Lagna sign, 6 the 7th); offsets of any size wrap.
// The strength rules never throw and report nothing; a body outside 1..9 weighs nothing,
// aspects nothing and occupies no sign.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

class clsPlanets;

class clsJaiminiSystem {
 public:
  // Hands out the chart current at the moment of the call. It must not return a dangling
  // reference while the calculator is used.
  using ChartSource = std::function<const clsPlanets&()>;

  // Builds the calculator's tables from the chart current now: the Chara years and order of
  // the first rule set, the two Sthira tables and the Drig table.
  explicit clsJaiminiSystem(ChartSource chart);
  clsJaiminiSystem(const clsJaiminiSystem&) = delete;
  clsJaiminiSystem& operator=(const clsJaiminiSystem&) = delete;

  // ---- Sign aspects ----
  // The planet (1..9) stands in a sign that aspects the sign by Jaimini sign aspect: a
  // movable sign is aspected by the fixed signs except the one after it, a fixed sign by
  // the movable signs except the one before it, a dual sign by the other duals. False for
  // any other planet or sign number.
  bool JAspectedBy(int sign, int planet) const;
  // The Sun, Mars, Saturn, Rahu or Ketu aspects the sign.
  bool JAspByMalefic(int sign) const;
  // Mercury, Venus, Jupiter or the Moon aspects the sign.
  bool JAspByBenefic(int sign) const;

  // ---- The stronger sign ----
  // The stronger of the signs at offsets a and b by the cascade of occupants, dignities,
  // degrees and the odd-even tie-break of their lords; empty when no rule decides.
  std::optional<int> ReckoningPoint(int a, int b) const;
  // The same cascade as a longitude: the Lagna's when the sign at a wins, the point
  // opposite the Lagna when the sign at b wins; empty when no rule decides.
  std::optional<double> ReckoningPointLongi(int a, int b) const;
  // For callers that must start from some sign: the cascade's winner (with the score of
  // signs tried first when scoreFirst is set), and when nothing decides, the sign at offset
  // a. Never 0.
  int StrongerSign(int a, int b, bool scoreFirst = false) const;
  // The longitude form of StrongerSign(a, b): when nothing decides, the Lagna longitude.
  double StrongerSignLongi(int a, int b) const;
  // The class of the sign the body (0..12) stands in: 1 movable, 2 fixed, 3 dual; 0 for
  // any other body.
  int ConstClsOfSigns(int body) const;

  // ---- Special grahas (each 0 when no planet qualifies) ----
  // Lord of the 8th sign from the Atmakaraka's sign, the stronger co-lord for Aquarius and
  // Scorpio.
  int AK8DLord() const;
  int Brahma() const;
  // Saturn, Rahu or Ketu when one of them would take the Brahma role, else 0...
  int NominalBrahma() const;
  // ...and the planet standing in for it (Mars, Mercury or Jupiter), else 0.
  int AlternateBrahma() const;
  int Maheshwara() const;
  // The stronger of the lords of the 2nd and 8th signs from the Lagna sign.
  int Rudra() const;
  // The lord Rudra did not choose, when a malefic joins or aspects it.
  int ApraniRudra() const;
  // The lord Rudra chose (the 8th lord when Rudra is 0), when a benefic joins or aspects it.
  int PraniRudra() const;

  // ---- Padas (arudhas) ----
  // The pada sign of house 0..12 (0 gives 0): by the plain counting rule for kind 1, by the
  // rule that moves the 1st/7th and 4th/10th cases for any other kind. Both tables are
  // filled at creation. A house outside 0..12 throws std::out_of_range.
  int JaiminiPadaSign(int house, int kind) const;
  int ArudhaLagna(int kind) const { return JaiminiPadaSign(1, kind); }
  int UpaPadaLagna(int kind) const { return JaiminiPadaSign(12, kind); }

  // ---- Drekkana and navamsha variants ----
  // The drekkana sign of body 0..9. Kind 2 (cyclic) and 3 (Somanath) first refill the
  // drekkana table of all ten bodies by that method; any other kind reads the table as the
  // last refill left it (0 before any). A body outside 0..9 throws after the refill.
  int JmnDrkSign(int body, int kind);
  // The Krishna Mishra navamsha sign of body 0..12; 0 when the body has no sign 1..12.
  int kmNavSign(int body) const;
  // The navamsha the aspect tests use: the ordinary one for a male native (Sex 1), the
  // Krishna Mishra one for any other.
  int JaiminiNavamshSign(int body) const;
  // Kind 1 ordinary, 2 Krishna Mishra; 0 for another kind.
  int NavamshLagna(int kind) const;
  // Kind 2 or 3 through JmnDrkSign; 0 for another kind, the table untouched.
  int DrekkanaLagna(int kind);
  // The Lagna's entry of the drekkana table as the last refill left it.
  int TraditionalDrekkanaLagna() { return JmnDrkSign(0, 1); }

  // ---- Sign aspects between bodies, and the Yogada grade ----
  // How many benefics (kind 1: Mercury, Venus, Jupiter, Moon) or malefics (any other kind:
  // Sun, Mars, Saturn, Rahu, Ketu) occupy the sign.
  int CountPltInSignMB(int sign, int kind) const;
  // The aspecting body's sign aspects the sign of the longitude, or the target body's own
  // sign when the longitude is 0.
  bool IfPlanetJAspects(int target, int aspecting, double longitude) const;
  // The same test between the bodies' Jaimini drekkana signs (cyclic for a male native,
  // Somanath otherwise) and between their Jaimini navamsha signs.
  bool IfDrekPlanetJAspects(int target, int aspecting);
  bool IfNavPlanetJAspects(int target, int aspecting) const;
  // The Yogada grade 0..5 of a planet: how fully it aspects the Lagna across the birth,
  // drekkana and navamsha charts, with the Moon-sign lord's aspects as the fallback.
  int GetYogada(int planet);
  // The grade's name; "None" for 0 and any number outside 1..5.
  static QString YogadaStrength(int grade);

  // ---- Special lagnas ----
  // Ghatikas (24 minutes each, as long as the day of the birth allows) from the sunrise
  // before the birth to the birth; the sunrises are searched once per calculator.
  double BirthGhatika();
  // Kind 1 Traditional, 2 Vriddhakarika, 3 Savayava; 0 for another kind.
  int HoraLagna(int kind);
  int BhavaLagna();
  int TripravanaLagna() const;
  // The Tripravana lagna's reading: tab-led sentences, empty when nothing applies.
  QString ResOfTrpLagna() const;
  double PranapadaLongi();
  int PranaPadaSign();
  double GhatikaLagnaLongi();
  int GhatikaLagnaSign();
  // The Varnada lagna from the Lagna and the Hora lagna of the kind.
  int VarnadaLagnaSign(int kind);
  int AyurLagna();
  int SapadaGhatikaLagna();
  int Swamsha() const;
  double ShreeLagnaLongi() const;
  int ShreeLagna() const;
  int InduLagna() const;
  // The kala of planet 1..7 in the Indu lagna; 0 for another.
  static int InduKalaValue(int planet);
  int TaraLagna() const;
  int NakshatraLagna() const;
  int PakaLagna() const;
  // Of the seven planets, the one furthest on from the midpoint of the 1st house (for those
  // in houses 1..6) or the 7th (the others); ties go by a fixed rank, Jupiter first.
  int UpaKarakaGraha() const;
  // The lord of the Moon's sign.
  int SubhaPatiGraha() const;
  double DivyaLagnaLongi();
  int DivyaLagnaSign();
  double SphutaYogaLagnaLongi();
  int SphutaYogaLagnaSign();
  // The Varnada of house i + 1 (i = 0..11), filled at creation; another index throws
  // std::out_of_range.
  int HouseVarnada(int i) const;
  int VarnadaXthSign(int i) const { return HouseVarnada(i); }

  // A time of day written hours.minutes (6.30) as whole minutes (390).
  static int MinToDec(double hoursMinutes);
  // Where the birth stands in its day, which runs from the sunrise at or before the birth to
  // the next: the hours elapsed since that sunrise and the day's length, both unrounded.
  struct SunriseSpan {
    double elapsed = 0;
    double length = 0;
  };
  // Ghatikas from the sunrise that began the birth's day to the birth: a ghatika is a
  // sixtieth of the span between the two sunrises around the birth; a span that is not
  // positive counts as a whole day.
  static double GhatikaQuotient(const SunriseSpan& span);
  // The Savayava count a (1..): the twelfths of the day (or night) of the given length
  // elapsed from its sunrise (or sunset) to the birth, plus one; both in decimal hours.
  static int SavayavaCount(double elapsed, double length);

  // ---- Beeja and Kshetra sphutas ----
  // Sphuta 1 Beeja (Sun, Jupiter, Venus), any other Kshetra (Moon, Jupiter, Mars); variant
  // 1 main, 2 the first auxiliary, any other the second. The longitude lies above 0 up to
  // and including 360.
  double SphutasLongi(int variant, int sphuta) const;
  // 1..4 by the parities of the sphuta's sign and navamsha sign, the sphuta's own kind
  // first (odd for Beeja, even for Kshetra); 0 unless the native is male for Beeja and
  // female for Kshetra.
  int SphutasConcl(int variant, int sphuta) const;
  // The lord of sign 1..12; 0 for another number.
  static int KMNavLord(int sign);

  // ---- Karakas ----
  // The body holding chara karaka rank 1..8 with Rahu (counted backward in its sign), or
  // 1..7 without it; the sthira karaka of rank 1..7; the bhava karaka of rank 1..7, the lord
  // of that house. Rank 0 gives 0; a rank below 0 or above the scheme throws
  // std::out_of_range.
  int AshtaCharaKaraka(int rank) const;
  int SaptaCharaKaraka(int rank) const;
  static int SaptaSthiraKaraka(int rank);
  int SaptaBhavaKaraka(int rank) const;
  // The karaka names of the ranks; empty outside 1..8 and 1..7.
  static QString AshtaCharaKarakaName(int rank);
  static QString SaptaCharaKarakaName(int rank);

  // ---- Frontal and lateral sign aspects ----
  // By the sign body 0..13 occupies; 0 when that is no sign 1..12.
  int PlanetFrontalSign(int body) const;
  int PlanetLateralSignA(int body) const;
  int PlanetLateralSignB(int body) const;
  // The frontal sign when one of the seven planets stands in it, else 0.
  int FrontalAspectSign(int body) const;
  // The language's texts the aspect names are written in.
  struct AspectTexts {
    std::function<QString(int sign)> signName;
    std::function<QString(int body)> bodyName;  // the abbreviation of body 0..9
    QString dash;
  };
  // The frontal sign of sign 1..12 by name, each body in it following as " - name ";
  // empty for another sign.
  QString FrontalAspectName(int sign, const AspectTexts& texts) const;
  // The two lateral signs of sign 1..12 joined by the dash; empty for another sign.
  QString LateralAspectName(int sign, const AspectTexts& texts) const;

  // ---- Planet dashas and the dasha getters ----
  // The lord of sign 1..12 as a planet; 0 for another number.
  static int NavSignLord(int sign);
  // Lays out the nine Chara Paryaya signs from sign 1..12: movable signs one by one, fixed
  // signs six on, dual signs by trines, forward from an odd sign and backward from an even
  // one. Another number changes nothing.
  void SetSequenceChParyaya(int sign);

  // One cell of a dasha, its table built first when it does not hold the kind asked for.
  // Num is the period (0 gives 0; past the table throws std::out_of_range after the build);
  // optReturn 1 the sign, 2 the planet (planet dashas only), 3 the years; anything else gives
  // nothing. The Chara dasha has no table here and always gives nothing.
  std::optional<int> JaiminiCharaDasha(int optReturn, int optFrom, int MetOfDuration) const;
  std::optional<int> JaiminiDrigDasha(int optReturn, int Num);
  // optD 1..3: the drekkana method of the 7th lord's drekkana sign; another builds nothing.
  std::optional<int> JaiminiDrekkanaDasha(int optD, int optReturn, int Num);
  // optYg 1: by the eight chara karakas (sign, years); 2: by the planet order from the
  // Atmakaraka's (or the UpaKaraka's) sign (sign, planet, years); another builds nothing.
  std::optional<int> JaiminiKarakaDasha(int optYg, int optReturn, int Num);
  std::optional<int> JaiminiUpaKarakaDasha(int optYg, int optReturn, int Num);
  std::optional<double> JaiminiYogardhaDasha(int optYg, int optReturn, int Num);
  // optYg 1 or 2: the Mandooka dasha's kind; another builds nothing.
  std::optional<int> JaiminiMandookDasha(int optYg, int optReturn, int Num);

  // Text dumps of the planet dashas and the pages' values (CR LF ends every line; planet
  // rows read "sign(Name)", two tabs, the years).
  QString test8() const;   // Jaimini navamsha sign of bodies 0..9
  QString test9();         // Yogada grade of planets 1..9
  QString test10() const;  // the eight chara karakas
  QString test11() const;  // the seven chara karakas
  QString test19(int arudhaKind);  // Arudha-navamsha dasha
  QString test20();        // Karaka dasha, planet kind
  QString test24();        // UpaKaraka dasha, planet kind
  QString test25();        // the Varnada signs of the houses
  QString test26();        // Varnada dasha from the stronger of Lagna and Hora lagna
  QString test27();        // Drekkana dasha, cyclic method
  QString test28();        // Chara Paryaya dasha
  QString test29();        // opposite-sign dasha
  QString test30();        // the house Varnadas, rewritten from the chart now

  // ---- Chara dasha ----
  // Years of every sign by the first rule set (the lord's sign's parity sets the count's
  // direction; a lord in the 7th gives 10), then that set's order.
  void DashaDurationRBNS();
  // Years by the second rule set, variant 1 (plain), 2 (co-lords for Scorpio and Aquarius)
  // or 3 (co-lords, and a year more or less for an exalted or debilitated lord); any other
  // variant keeps the years. The order is rebuilt in every case.
  void DashaDurationNLKT(int variant);
  // The order of the signs: from the Lagna sign (a male native) or its 4th or 10th, stepped
  // by the Lagna's class and parity.
  void SetSequenceJCD_RBNS();
  // From the Lagna sign, forward or backward by the count order of its 9th sign.
  void SetSequenceJCD_NLKT();
  // The years of sign 1..12 by the second rule set's variant, computed afresh; another sign
  // throws std::out_of_range once the years are rebuilt.
  int GetCharDashaNLKT(int sign, int variant);
  // The sum of the twelve years: of the second rule set for 1, else of the first.
  int FullCycle(int set) const;
  // "Aries Dasha" .. "Pisces Dasha" for signs 1..12; empty text otherwise.
  static QString JDashaName(int sign);
  // The bhuktis of sign 1..12's dasha, one row per year of it (rows past that keep their
  // values): for set 2 with method 1 from the sign its lord occupies, a year each; otherwise
  // from the next sign on in the order of the second rule set, each as long as the dasha.
  // Another sign throws std::out_of_range before anything is written.
  void SetBhukti(int sign, int set, int method);
  // The three-level division of sign 1..12's dasha (first rule set): the sign with its 5th
  // and 9th, ten signs under each, twelve under those.
  void SSSPeriods(int sign);

  // ---- Sthira dasha ----
  // The years of a sign in the Sthira table of kind 2 (direction by the start sign) or of
  // kind 1 (forward) for any other kind, rebuilt first; 0 for a number that is no sign.
  int GetSthirDashaDuration(int sign, int kind);

  // ---- Text dumps: one line per row, CR LF ends ----
  // The first rule set's dasha: a header, twelve rows, and "Cycle==" with the sum.
  QString test2();
  // Fills the second rule set's bhuktis of the sign; returns empty text.
  QString test3(int sign);
  // The second rule set's dasha in the variant.
  QString test4(int variant);
  // The three-level division of the sign: 786 lines.
  QString test5(int sign);
  // The Drig table as built (sign, two tabs, years per row).
  QString test6() const;
  // Rebuilt from Brahma's sign: years to the sixth lord's sign...
  QString test12();
  // ...and years by where each sign's lord stands.
  QString test13();
  // Rebuilt, without a heading: the nine-year dasha from the stronger of the 2nd and 7th...
  QString test14();
  // ...the Lagna Chara dasha...
  QString test15();
  // ...the nine-year dasha from the Lagna sign (kind 1) or the stronger of it and the 7th...
  QString test16(int kind);
  // ...the Frontal nine-year dasha...
  QString test17();
  // ...and the Trikona dasha.
  QString test18();

  // ---- Frontal pairs ----
  // The sign paired with the Lagna sign: Aries with Scorpio, Taurus with Libra, Gemini with
  // Virgo, Cancer with Aquarius, Leo with Capricorn, Sagittarius with Pisces.
  int FrontalSign() const;

 private:
  friend class JaiminiTestPeer;

  enum class Winner { A, B, None };

  const clsPlanets& Chart() const { return chart_(); }
  // The sign at an offset from the Lagna sign.
  int SignAt(int offset) const;
  // The body's sign when it is a planet 1..9, else 0: the rules' notion of occupying.
  int PlanetSign(int body) const;
  int OccupantCount(int sign) const;

  Winner Cascade(int a, int b) const;
  // The highest score of signs at offsets a, b and (when c > 0) c; empty when the top
  // score is shared.
  std::optional<int> SignStrengthScore(int a, int b, int c) const;
  // A sign's score: one for each occupant, and small steps for Jupiter, Mercury and the
  // sign's lord standing in it or aspecting it.
  double SignScore(int sign) const;
  double PlanetRankWeight(int planet) const;
  int StrongerLordOfAquarius() const;
  int StrongerLordOfScorpio() const;
  // Of a sign's two lords: more companions (bodies 1..lastCompanion sharing its sign), then
  // the higher class of sign, then the larger distance; every tie goes to the node.
  int StrongerCoLord(int planet, int node, int lastCompanion, int (*distance)(int sign)) const;
  int StrongerPlanet(int a, int b) const;
  int StrongestOfThreePlanets(int a, int b, int c) const;

  // Rows 0..12 of (unused, sign, years); row 0 stays empty.
  using SignDashaTable = std::array<std::array<int, 3>, 13>;
  // Rows 0..13 of (sign, length): a 13-year dasha has a 13th bhukti.
  using BhuktiTable = std::array<std::array<int, 2>, 14>;
  // (period, sign) pairs.
  using Period = std::array<double, 2>;

  // The second rule set's years of Scorpio (8) or Aquarius (11) by their two co-lords.
  int CoLordYears(int sign, bool stepped) const;
  void SetSequenceSthira(int kind);
  void SetSequenceDrig();
  void SetSequenceBrahmaSixthLord();
  void SetSequenceBrahmaChara();
  // Rows of Yogardha: kind 1 from the stronger of the Lagna and the 7th, else (for a female
  // native from the stronger of the 4th and the 7th) always forward.
  void SetSequenceYogardha(int kind);
  QString CharaText(const std::array<int, 13>& sequence, const std::array<int, 13>& years, int cycle) const;
  // Rows 1..12 of a sign table as "sign TAB TAB years CR LF".
  static QString SignRows(const SignDashaTable& table);

  // Kind 1 leaps by three signs with the years of each sign's class; any other kind takes
  // the Drig steps from its start with 9 years a sign.
  void SetSequenceMandooka(int kind);
  // The Drig years of sign 1..12 (7, 8 or 9 by class), 0 for any other number.
  int MandookaSignYears(int sign);
  void SetSequenceNineYear(int kind);
  void SetSequenceNineYearSecond();
  void SetSequenceLagnaChara();
  void SetSequenceFrontal();
  void SetSequenceTrikona();

  // Brahma's substitute for the lord of a sign.
  int BrahmaLord(int sign) const;
  // Of an ordered triple, the flagged planets' strongest; 0 when none is flagged.
  int ChooseAmong(const std::array<int, 3>& planets, const std::array<bool, 3>& flags) const;

  void JaiminiPadaPopular();
  void JaiminiPadaConditional();
  void SetDrekkanaSigns(int kind);
  void SetHouseVarnadas();
  // The Varnada of a Lagna sign and a Hora lagna sign.
  static int VarnadaOf(int lagna, int hora);
  static int UpaKarakaRank(int a, int b);
  // Sign from aspects sign target by the Jaimini rule; false for numbers that are no signs.
  static bool SignAspects(int from, int target);
  // The birth in its day, from the chart's one day of birth (or a span the tests give).
  SunriseSpan BirthSpan() const;
  double GhatikasNow();
  // The first planet with a Yogada grade, else the Moon-sign lord.
  int YogadaPlanet();
  // The chara karaka ranking of planets 1..count, highest degree first.
  std::array<int, 8> CharaKarakaOrder(int count) const;

  // Rows 0..9 of (unused, sign, planet, years); row 0 stays empty.
  using PlanetDashaTable = std::array<std::array<int, 4>, 10>;
  // Rows 0..9 of (unused, sign, planet).
  using PlanetOrder = std::array<std::array<int, 3>, 10>;
  // What a table served by a getter holds: the kind its last build wrote (0 for none yet)
  // and how many builds have run.
  struct Built {
    int kind = 0;
    int count = 0;
    void Record(int k) {
      kind = k;
      ++count;
    }
  };
  void SetSignOccupants(int sign);
  void SetPlanetSequence(int start);
  void SetSequenceKaraka(int kind);
  void SetSequenceUpaKaraka(int kind);
  // Karaka-style rows into the table: kind 1 by the eight chara karakas, any other by the
  // planet order from the start sign.
  void FillKarakaRows(PlanetDashaTable& table, int kind, int start);
  void SetSequenceArudhaNavamsha(int arudhaKind);
  // The twelve signs from start 1..12 by its class and parity (the Arudha-navamsha order).
  static std::array<int, 13> ArudhaNavamshaSigns(int start);
  // Years of sign u whose lord's navamsha is n: 12 in itself, 10 in its 7th, else counted
  // forward (odd u) or backward (even u), both ends included.
  static int ArudhaNavamshaYears(int u, int n);
  void SetSequenceVarnada(int kind);
  void SetSequenceDrekkana(int method);
  void SetSequenceChParyayaDasha();
  void SetSequenceOppositeSigns();
  // Years of a planet standing in ps for the period of sign c: 12 in c itself; otherwise
  // counted forward from c for the signs that count forward, backward for the others.
  static int PairedYears(int c, int ps);
  // Rows of a nine-period sign dasha paired with the planet order from the Atmakaraka's sign.
  void FillPairedRows(PlanetDashaTable& table, const std::array<int, 10>& signs);
  QString PlanetDashaText(const PlanetDashaTable& table) const;
  static std::optional<int> SignCell(const SignDashaTable& table, int optReturn, int Num);
  static std::optional<int> PlanetCell(const PlanetDashaTable& table, int optReturn, int Num);
  static std::optional<int> KarakaCell(const PlanetDashaTable& table, int optYg, int optReturn, int Num);

  ChartSource chart_;

  PlanetOrder SignOccupants{};
  PlanetOrder PlanetSequence{};
  PlanetDashaTable KarakaDasha{};
  PlanetDashaTable UpaKarakaDasha{};
  PlanetDashaTable DrekkanaDasha{};
  PlanetDashaTable ChParyayaDasha{};
  PlanetDashaTable OppositeSignsDasha{};
  std::array<int, 10> ChParyayaSigns{};
  SignDashaTable ArudhaNavamshaDasha{};
  SignDashaTable VarnadaDasha{};
  Built DrigBuilt;
  Built KarakaBuilt;
  Built UpaKarakaBuilt;
  Built DrekkanaBuilt;
  Built YogardhaBuilt;
  Built MandookaBuilt;

  // Pada sign of house n (1..12).
  std::array<int, 13> PadaSignsPopular{};
  std::array<int, 13> PadaSignsConditional{};
  // Drekkana sign of body 0..9 by the method of the last refill.
  std::array<int, 10> DrekkanaSigns{};
  std::array<int, 12> HouseVarnadas{};
  double BirthGhatikaCache = 0.0;
  // Stands in for the chart's day of birth where a test gives one.
  std::optional<SunriseSpan> GivenSpan;

  // Indexed by sign 1..12 (entry 0 unused).
  std::array<int, 13> CharaYearsRBNS{};
  std::array<int, 13> CharaYearsNLKT{};
  // Indexed by period 1..12: the period's sign.
  std::array<int, 13> CharaSequenceRBNS{};
  std::array<int, 13> CharaSequenceNLKT{};
  BhuktiTable BhuktiRBNS{};
  BhuktiTable BhuktiNLKT{};
  std::array<Period, 4> SSSPeriodsCD{};
  std::array<std::array<Period, 11>, 4> SSSPeriodsXD{};
  std::array<std::array<std::array<Period, 13>, 11>, 4> SSSPeriodsLD{};
  SignDashaTable SthiraTable1{};
  SignDashaTable SthiraTable2{};
  SignDashaTable DrigTable{};
  SignDashaTable BrahmaSixthLordTable{};
  SignDashaTable BrahmaCharaTable{};
  // Rows 0..12 of (unused, sign, years), years in halves.
  std::array<std::array<double, 3>, 13> YogardhaTable{};
  SignDashaTable MandookaTable{};
  SignDashaTable NineYearTable{};
  SignDashaTable NineYearSecondTable{};
  SignDashaTable LagnaCharaTable{};
  SignDashaTable FrontalDasha{};
  SignDashaTable TrikonaDasha{};
};
