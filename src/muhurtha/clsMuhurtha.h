// SPDX-License-Identifier: GPL-3.0-or-later
// The electional search: a Muhurtha (an undertaking such as a marriage) is a list of
// conditions read from MUHU.DAT; each moment is cast on a working chart and every condition
// judged and scored on it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/planets.h"
#include "muhurtha/MuhurthaCondition.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/OleDate.h"

class MessageSink;
class MuhurthaProgress;
class SettingsStore;
class clsGochara;

// One evaluated moment.
struct MuhuMoment {
  QString TimeText;    // "hh.mm", local clock time
  OleDate MomentDate;  // the date with that clock time
  double Points = 0;   // always a whole number
  // Each condition that held, in order, as CODE-points: ("T-10:N-5:").
  QString FructElems;
};

// MUHU.DAT is missing, unreadable or lacks one of its tables; the text names the file.
class MuhurthaFileError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// A search asked with a daily window that is no clock time: hours outside 0-23, minutes of
// 60 or more, or a negative time. Nothing is searched.
class MuhurthaArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The natal charts the Moon and tara conditions count from: the boy's and the girl's for a
// marriage, the report's chart for everything else. Any may be null; a condition that needs
// a missing chart does not hold.
struct MuhurthaNatalCharts {
  std::shared_ptr<clsPlanets> CurrentChart;
  std::shared_ptr<clsPlanets> BoyChart;
  std::shared_ptr<clsPlanets> GirlChart;
};

class clsMuhurtha {
 public:
  // Opens MUHU.DAT at the path and makes the working chart, attached to the text database.
  // Throws MuhurthaFileError naming the file when it cannot be read, or when a score of its
  // Score table is not a whole number within kScoreLimit either side of 0.
  clsMuhurtha(const QString& muhuPath, SettingsStore& settings, MessageSink& messages, const Database* textDatabase,
              MuhurthaNatalCharts natalCharts);
  ~clsMuhurtha();

  // The working chart, recast for every moment of a search with the bodies its conditions
  // read and no others; the charts of the best moment and of the start and end of its
  // Lagna sign, cast whole.
  std::shared_ptr<clsPlanets> MuhuPlanets;
  std::shared_ptr<clsPlanets> BestMuhuPlanets;
  std::shared_ptr<clsPlanets> BMStartPlanets;
  std::shared_ptr<clsPlanets> BMEndPlanets;

  // ---- The loaded Muhurtha ----
  QString MuhuCode() const { return code_; }
  void setMuhuCode(const QString& v) { code_ = v; }
  QString MuhuName() const { return name_; }
  void setMuhuName(const QString& v) { name_ = v; }
  // Read in upper case, whatever was stored.
  QString MuhuCategory() const { return category_.toUpper(); }
  void setMuhuCategory(const QString& v) { category_ = v; }
  QString MuhuElements() const { return elements_; }
  void setMuhuElements(const QString& v) { elements_ = v; }
  QString MuhuConditions() const { return conditions_; }

  // Loads the Muhurtha of that code; an unknown code changes nothing.
  void LoadMuhuRecord(const QString& code);
  // The code of the Muhurtha of that name and category; empty when there is none.
  QString GetMuhuCode(const QString& name, const QString& category) const;
  // Every Muhurtha as "Category ---> name", in the table's order; the list is cleared first.
  void FillMuhuList(QStringList& list) const;
  // The Muhurtha's name in the chart's language (texts, "Muhurtha"); empty when missing.
  QString GetMuhuName(const QString& muhuCodeName);
  // The prediction code stored for a Muhurtha name, as stored; nothing when there is no row.
  std::optional<QVariant> GetMuhuPrediCode(const QString& muhuName) const;
  // Whether the element always counts towards the attainable score, and its points when it
  // holds; an element without a row is neither and is worth 0.
  bool ElementMaxEffect(const QString& element) const;
  int ElementPresence(const QString& element) const;

  // The largest score a condition may carry either way: far above any real weighting, and
  // small enough that no sum of a search's scores can overflow.
  static constexpr int kScoreLimit = 1000;

  // Every element code the conditions may use, and those of them that compare a value.
  static const QStringList& ElementCodes();
  static bool IsComparisonCode(const QString& code);

  // The calendar rules offered to callers.
  static bool GetHariShayan(int tithi, int maas);
  static bool GetKharMaas(int sunSign);

  // ---- Judging a moment ----

  // Judges one condition ("T:5", "RAHUKAAL") on the working chart as last cast. When it holds,
  // its points are returned and "CODE-points:" is appended to the last moment of
  // MomentList; otherwise 0. An unknown code is shown as a message and counts 0.
  int EvaluateElement(const QString& element);

  // Every evaluated moment at entries 1..n, then one empty entry that the next moment fills;
  // entry 0 is always empty.
  std::vector<MuhuMoment> MomentList = std::vector<MuhuMoment>(2);

  // ---- The search ----

  // The days searched and the daily window, as hours.minutes (6.30 is 06:30).
  OleDate StartDate() const { return startDate_; }
  void setStartDate(OleDate v) { startDate_ = v; }
  OleDate EndDate() const { return endDate_; }
  void setEndDate(OleDate v) { endDate_ = v; }
  double TimeStart() const { return timeStart_; }
  void setTimeStart(double v) { timeStart_ = v; }
  double TimeEnd() const { return timeEnd_; }
  void setTimeEnd(double v) { timeEnd_ = v; }

  // Scores every moment of every day from dateStart to dateEnd, from timeStart in steps of
  // 150 minutes up to timeEnd, at the place and clock of temPlanets, then finds the best.
  // Throws MuhurthaArgumentError, before anything is searched or cleared, when either time
  // of the window is not a clock time written as hours.minutes.
  // The gochara finds the best moment's Lagna window. An unknown Muhurtha searches nothing.
  // Errors of the chart or the database reach the caller; the progress is ended all the same.
  void CheckMuhurtha(const QString& muhurthaName, const QString& muhurthaCategory, OleDate dateStart, OleDate dateEnd,
                     double muhTimeStart, double muhTimeEnd, const clsPlanets& temPlanets, clsGochara& gochara,
                     MuhurthaProgress& progress);
  // Scores the one moment of temPlanets' birth date and clock, then finds the best.
  void CheckMuhuMoment(const QString& muhurthaName, const QString& muhurthaCategory, const clsPlanets& temPlanets,
                       clsGochara& gochara, MuhurthaProgress& progress);

  // ---- Results ----

  // Picks the best of the moments in MomentList (the first of the highest), collects its
  // day's moments and casts the charts of the moment and of its Lagna sign's start and end
  // with the gochara. Both searches end with it; with no moment there is no best.
  void FindBestMuhurtha(clsGochara& gochara);

  // The best moment; with no moment searched: an empty time, date 0, score 0, no charts.
  QString BestMuhuTime() const { return bestTime_; }
  OleDate BestMuhuDate() const { return bestDate_; }
  // Never below 0.
  double BestMuhuScore() const { return bestScore_; }
  QString BestMuhuFructElems() const { return bestFructElems_; }
  // The moments of the best moment's day at 1..count, earliest first; 0 reads an empty
  // entry. Another index throws std::out_of_range.
  int GetBestDayMuhusCount() const;
  OleDate GetDayMuhuDate(int index) const;
  QString GetDayMuhuTime(int index) const;
  int GetDayMuhuScore(int index) const;
  // The best moment's place among its day's moments; 0 when there is none.
  int BestMuhuIndex() const;
  // The best score as a percentage of the attainable one, to two decimals; 0 when nothing
  // can be attained.
  double BestMuhuPercent() const;
  // The attainable score: every max-effect element, and the others that held at the best moment.
  int MaxMuhuScore() const;
  // The first degree of the sign holding a longitude; a longitude on a sign's first degree
  // counts as the end of the sign before it.
  static int LagnaStartDeg(double lagnaVal);
  // The clock times ("06:05 AM") at which the Lagna sign of a moment at this place began
  // and ends.
  QString GetLagnaStartTime(OleDate baseDate);
  QString GetLagnaEndTime(OleDate baseDate);

 private:
  QSqlQuery Query(const QString& sql, const QVariantList& params) const;
  // The element's Score row (max effect, points), read once per search.
  std::pair<bool, int> Score(const QString& element) const;
  bool Holds(const MuhurthaCondition& condition, bool& known);
  int Evaluate(const MuhurthaCondition& condition);
  // Reads the loaded conditions once for a search, and what each moment must cast for them.
  void ReadConditions();
  bool ForNatal(const std::function<bool(const clsPlanets& natal)>& rule) const;
  int SunriseMinutes();
  void PrepareMuhuChart(const clsPlanets& temPlanets);
  int SearchDayCount() const;
  void SearchMuhurthaRange(MuhurthaProgress& progress);
  void EvaluateMoment(MuhurthaProgress& progress);
  // Sets the working chart's clock to the moment, recasts it, scores it and records it.
  void ScoreMomentAt(int clockMinutes);
  void NewMomentList();
  bool LoadByNameAndCategory(const QString& name, const QString& category);
  QString LagnaTime(OleDate baseDate, int signOffset);
  const MuhuMoment& DayMoment(int index) const;

  SettingsStore& settings_;
  MessageSink& messages_;
  const Database* textDatabase_;
  MuhurthaNatalCharts natal_;
  Database database_;

  QString code_;
  QString name_;
  QString category_;
  QString conditions_;
  QString elements_;

  OleDate startDate_;
  OleDate endDate_;
  double timeStart_ = 0;
  double timeEnd_ = 0;

  QString bestTime_;
  OleDate bestDate_;
  double bestScore_ = 0;
  QString bestFructElems_;
  std::vector<MuhuMoment> bestDay_ = std::vector<MuhuMoment>(1);
  std::unique_ptr<clsGochara> muhuGochara_;

  mutable QHash<QString, std::pair<bool, int>> scores_;

  // The loaded conditions as read for the search, and the parts of the chart they read.
  std::vector<MuhurthaCondition> conditionsRead_;
  clsPlanets::CastParts momentParts_;

  // The sunrise of the working chart's date and place, found once for all moments of a date.
  QString sunriseKey_;
  int sunrise_ = 0;
};
