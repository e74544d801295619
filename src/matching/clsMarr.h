// SPDX-License-Identifier: GPL-3.0-or-later
// One marriage match of a boy's chart with a girl's: the eight kootas of the 36-point
// system with both persons' attributes, the band of the total, both persons' Manglik
// verdicts with their cancellations, and the four further kootas. The object never owns
// or casts a chart; DoMatch is handed both.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class clsPlanets;
class KootaPointTable;
class MessageSink;

class clsMarr {
 public:
  explicit clsMarr(MessageSink& messages);

  // Manglik state, written by PutManglikResult. A verdict is true, false or empty (no
  // verdict under an unknown regional variant); a flag stays empty until computed.
  std::optional<int> BoyMarsPos;
  int16_t GalMarsPos = 0;
  std::optional<bool> BoyManglikLagna;
  std::optional<bool> GalMangliklagna;
  std::optional<bool> BoyManglikMoon;
  std::optional<bool> BoyJupIfCancelVen;
  bool GalManglikMoon = false;
  std::optional<bool> BoyManglikven;
  bool GalManglikVen = false;
  std::optional<QString> ManglikData;
  std::optional<QString> BoyManglikText;
  QString GirlManglikText;
  std::optional<bool> BoyCancelDosha;
  std::optional<bool> BoyJupIfCancelLagna;
  std::optional<bool> BoyMarsCancels;
  bool BoyJupIfCancelMoon = false;
  std::optional<int> Temp;
  int16_t ThePPos = 0;
  std::optional<bool> BoyThePlanetCancel;
  std::optional<bool> GirlCancelDosha;
  std::optional<bool> GalJupIfCancelLagna;
  std::optional<bool> GalJupIfCancelMoon;
  std::optional<bool> GalJupIfCancelVen;
  bool GalMarsCancels = false;
  bool GalThePlanetCancel = false;

  // Runs the eight kootas, the Manglik test and the further kootas on the two charts.
  void DoMatch(clsPlanets& boy, clsPlanets& girl);
  void FindMarScore(clsPlanets& boy, clsPlanets& girl);

  // False after a match in which a point table could not be read or lacked an entry: that
  // koota counted 0 and the total is short of what the charts deserve.
  bool IsComplete() const { return complete_; }
  // Whether koota k (1 Varna .. 8 Nadi, the analysis page's order) got the points its table
  // gives; false for a koota counted 0 because its table was damaged.
  bool KootaComplete(int koota) const {
    return koota < 1 || koota > kKootaCount || !incomplete_[koota - 1];
  }

  // Whole-number Yoni points from the yoni table; empty when nothing could be read.
  std::optional<double> GetYoniScore(int boyYoniNo, int girlYoniNo);
  // The band key "SCO6" .. "SCO36" of the current total; empty above 36.
  std::optional<QString> GetTotSCO() const;
  // The band of a total, rounded half to even first.
  static std::optional<QString> BandOfTotal(double total);

  // PerType 1 gives the boy's attribute, any other value the girl's.
  QString DetVarna(int perType) const { return Det(kVarna, perType); }
  QString DetVashya(int perType) const { return Det(kVashya, perType); }
  QString DetTara(int perType) const { return Det(kTara, perType); }
  QString DetYoni(int perType) const { return Det(kYoni, perType); }
  QString DetGraha(int perType) const { return Det(kGraha, perType); }
  QString DetGana(int perType) const { return Det(kGana, perType); }
  QString DetRasi(int perType) const { return Det(kRasi, perType); }
  QString DetNadi(int perType) const { return Det(kNadi, perType); }

  double ScoreVarna() const { return points_[kVarna]; }
  double ScoreVashya() const { return points_[kVashya]; }
  double ScoreTara() const { return points_[kTara]; }
  double ScoreYoni() const { return points_[kYoni]; }
  double ScoreGraha() const { return points_[kGraha]; }
  double ScoreGana() const { return points_[kGana]; }
  double ScoreRasi() const { return points_[kRasi]; }
  double ScoreNadi() const { return points_[kNadi]; }

  // 1 the boy's tara number, 2 the girl's, empty otherwise.
  std::optional<int16_t> TaraNo(int theP) const;

  // Manglik (Mars dosha) and its cancellations.
  void PutManglikResult();
  std::optional<bool> Manglik(std::optional<int> marsPos, std::optional<int> planetOnPos) const;
  static bool FindIfKCancel(double lagnaVal);
  static bool FindIfJupCancels(int jupPos, int grahaPosi);
  static bool FindMarsCancel(double marsPos, double jupPosi, double moonPos, double sunPos, double mercPos,
                             double rahuPos);
  std::optional<QString> MangCancels(std::optional<bool> lagna, std::optional<bool> jupLag,
                                     std::optional<bool> jupMoon, std::optional<bool> jupVen,
                                     std::optional<bool> mars, std::optional<bool> signLord);

  // The further kootas; true is favourable.
  void GetExtMatchScore();
  bool ResuRajju() const { return rajju_; }
  bool ResuMahendra() const { return mahendra_; }
  bool ResuStreeDee() const { return streeDeergha_; }
  bool ResuVedha() const { return vedha_; }
  static bool MahendraHolds(int boyNakshatra, int girlNakshatra);
  static bool StreeDeerghaHolds(int boyNakshatra, int girlNakshatra);
  static bool VedhaHolds(int boyNakshatra, int girlNakshatra);

  clsPlanets* clsBoy() const { return boy_; }
  clsPlanets* clsGal() const { return gal_; }

 private:
  enum Koota { kVarna, kVashya, kTara, kYoni, kGraha, kGana, kRasi, kNadi, kKootaCount };

  QString Det(Koota koota, int perType) const { return perType == 1 ? boyText_[koota] : girlText_[koota]; }
  QString MarriageText(clsPlanets& chart, const QString& head);
  // A Graha Maitri or Rasi lookup; a failure, or points outside the koota's range, counts 0
  // and marks the koota and the match incomplete.
  double TablePoints(Koota koota, const KootaPointTable& table, int boyKey, int girlKey);
  // Counts the koota 0, marks it and the match incomplete and tells the user, once a file.
  void MarkIncomplete(Koota koota, const KootaPointTable& table, const QString& why);

  void FindVarnaScore();
  void FindVashyaScore();
  void FindTaraScore();
  void FindYoniScore();
  void FindGrahaScore();
  void FindGanaScore();
  void FindRasiScore();
  void FindNadiScore();

  // The six ways a person's Mars dosha is cancelled.
  struct Cancellations {
    bool lagna = false, jupiterLagna = false, jupiterMoon = false, jupiterVenus = false, mars = false,
         dispositor = false;
    bool Any() const { return lagna || jupiterLagna || jupiterMoon || jupiterVenus || mars || dispositor; }
  };
  Cancellations CancellationsOf(clsPlanets& chart);
  QString Narration(clsPlanets& chart, const QString& head, const Cancellations& k);
  // One person's Manglik letters ("F", "T" or "C"), writing that person's fields.
  QString ManglikOfBoy();
  QString ManglikOfGirl();
  bool DispositorCancels(clsPlanets& chart);

  bool FindRajju() const;
  bool FindMahendra() const;
  bool FindStreeDeergha() const;
  bool FindVedha() const;

  MessageSink& messages_;
  clsPlanets* boy_ = nullptr;
  clsPlanets* gal_ = nullptr;
  bool complete_ = true;
  bool incomplete_[kKootaCount] = {};
  QStringList failedFiles_;

  bool rajju_ = false;
  bool mahendra_ = false;
  bool streeDeergha_ = false;
  bool vedha_ = false;
  double points_[kKootaCount] = {};
  QString boyText_[kKootaCount];
  int16_t boyTara_ = 0;
  QString girlText_[kKootaCount];
  int16_t girlTara_ = 0;
};
