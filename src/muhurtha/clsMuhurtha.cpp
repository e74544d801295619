// SPDX-License-Identifier: GPL-3.0-or-later
#include "muhurtha/clsMuhurtha.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include "engine/gochara.h"
#include "engine/planets.h"
#include "muhurtha/MuhurthaRules.h"
#include "platform/MessageSink.h"
#include "platform/SqlRunner.h"

namespace {

// A field as text, number or truth value; a null field reads as "", 0 or false.
QString TextOf(const QSqlQuery& row, const char* column) { return row.value(QLatin1String(column)).toString(); }

}  // namespace

// The settings, the message sink and the text database are kept as references and a pointer, so
// they must outlive this object, while the natal charts are taken over as shared pointers. The
// file is opened and checked inside the initializer of database_, so a bad file throws before any
// object exists and no half-built search can be used.
clsMuhurtha::clsMuhurtha(const QString& muhuPath, SettingsStore& settings, MessageSink& messages,
                         const Database* textDatabase, MuhurthaNatalCharts natalCharts)
    : settings_(settings),
      messages_(messages),
      textDatabase_(textDatabase),
      natal_(std::move(natalCharts)),
      database_([&muhuPath] {
        try {
          Database db = Database::Open(muhuPath);
          // All three tables are looked for at once, so that a missing one is reported on opening
          // with the file's name, not in the middle of a search.
          for (const char* table : {"Muhu", "Score", "MuhuConvert"}) {
            if (!db.HasTable(QLatin1String(table))) {
              throw MuhurthaFileError(QStringLiteral("%1 has no table %2").arg(muhuPath, QLatin1String(table)).toStdString());
            }
          }
          // The scores are summed and compared over a whole search: one absurd row would
          // overflow the sum or bury every other condition.
          QSqlQuery bad = db.Execute(
              QStringLiteral("SELECT element, Presence FROM Score WHERE typeof(Presence) NOT IN ('integer', 'null') "
                             "OR Presence NOT BETWEEN ? AND ? ORDER BY rowid LIMIT 1"),
              {-kScoreLimit, kScoreLimit});
          // One offending row is enough to refuse the file. Scores of 1000 and -1000 pass; 1001,
          // 2.5 or a text do not. A null score passes both tests and later reads as 0.
          if (SqlRunner::NextRow(bad)) {
            throw MuhurthaFileError(QStringLiteral("%1: the score of %2 is %3, not a whole number from %4 to %5")
                                        .arg(muhuPath, bad.value(0).toString(), bad.value(1).toString())
                                        .arg(-kScoreLimit)
                                        .arg(kScoreLimit)
                                        .toStdString());
          }
          return db;
        } catch (const MuhurthaFileError&) {
          // This error already names the file. It must be caught ahead of the general handler
          // below, which would otherwise wrap it in a second "could not be read" text.
          throw;
        } catch (const std::exception& error) {
          throw MuhurthaFileError(QStringLiteral("%1 could not be read: ").arg(muhuPath).toStdString() + error.what());
        }
      }()) {
  // The working chart is made only once the file has been accepted. PrepareMuhuChart later gives
  // it a date, clock and place.
  MuhuPlanets = std::make_shared<clsPlanets>(settings_, messages_);
  MuhuPlanets->setTextDB(textDatabase_);
}

clsMuhurtha::~clsMuhurtha() = default;

// Values travel as parameters for the question marks, in order, so a name containing an apostrophe
// needs no escaping.
QSqlQuery clsMuhurtha::Query(const QString& sql, const QVariantList& params) const { return database_.Execute(sql, params); }

// A caller gets no sign that the code was unknown; LoadByNameAndCategory therefore looks the code
// up first. Loading replaces only the condition text: ReadConditions must run afterwards before a
// search judges the new conditions.
void clsMuhurtha::LoadMuhuRecord(const QString& code) {
  QSqlQuery row = Query(QStringLiteral("SELECT * FROM Muhu WHERE MCode = ? ORDER BY rowid"), {code});
  if (!SqlRunner::NextRow(row)) return;
  code_ = code;
  name_ = TextOf(row, "mname");
  category_ = TextOf(row, "Category");
  conditions_ = TextOf(row, "val");
  elements_ = TextOf(row, "Elements");
}

// Among rows with the same name and category the first stored wins. A row whose code is null also
// gives an empty text, which LoadByNameAndCategory takes as not found.
QString clsMuhurtha::GetMuhuCode(const QString& name, const QString& category) const {
  QSqlQuery row = Query(QStringLiteral("SELECT MCode FROM Muhu WHERE mname = ? AND Category = ? ORDER BY rowid"), {name, category});
  return SqlRunner::NextRow(row) ? TextOf(row, "MCode") : QString();
}

void clsMuhurtha::FillMuhuList(QStringList& list) const {
  list.clear();
  QSqlQuery row = Query(QStringLiteral("SELECT Category, mname FROM Muhu ORDER BY rowid"), {});
  while (SqlRunner::NextRow(row)) list << TextOf(row, "Category") + QStringLiteral(" ---> ") + TextOf(row, "mname");
}

QString clsMuhurtha::GetMuhuName(const QString& muhuCodeName) {
  return MuhuPlanets->GetTextBetween(QStringLiteral("CNVT"), muhuCodeName, QStringLiteral("Muhurtha")).ToText();
}

// The optional separates two cases: no row gives nothing, while a row holding a null gives a null
// QVariant.
std::optional<QVariant> clsMuhurtha::GetMuhuPrediCode(const QString& muhuName) const {
  QSqlQuery row = Query(QStringLiteral("SELECT MuhuPredcode FROM MuhuConvert WHERE Muhuname = ? ORDER BY rowid"), {muhuName});
  if (!SqlRunner::NextRow(row)) return std::nullopt;
  return row.value(0);
}

// Each element is read from the table once and then answered from scores_. Both searches clear
// that cache when they start, so a score changed in the table is seen by the next search, not by
// the running one.
std::pair<bool, int> clsMuhurtha::Score(const QString& element) const {
  // Keys compare without regard to case, as the table's do.
  const QString key = element.toUpper();
  if (const auto it = scores_.constFind(key); it != scores_.constEnd()) return *it;
  // If an element has several rows the first stored counts. An element without a row is cached
  // too, as false and 0, so it costs one query and not one for each moment.
  QSqlQuery row = Query(QStringLiteral("SELECT maxeffect, Presence FROM Score WHERE element = ? ORDER BY rowid"), {element});
  const std::pair<bool, int> score =
      SqlRunner::NextRow(row) ? std::pair{row.value(0).toBool(), row.value(1).toInt()} : std::pair{false, 0};
  scores_.insert(key, score);
  return score;
}

bool clsMuhurtha::ElementMaxEffect(const QString& element) const { return Score(element).first; }

int clsMuhurtha::ElementPresence(const QString& element) const { return Score(element).second; }

// The list is built on the first call and shared by later ones, which is why a reference can be
// returned.
const QStringList& clsMuhurtha::ElementCodes() {
  static const QStringList codes = {
      "T",        "KP",        "SP",         "N",          "D",          "D2",           "L",
      "L2",       "M",         "MN",         "M12",        "TG",         "RIKTABAD",     "UTTARAYAN",
      "RAHUKAAL", "DP",        "DP2",        "TP",         "TP2",        "SD",           "SSD",
      "PH",       "BHADRA",    "BHADRABAD",  "MDIR",       "YOGNIV",     "DISHASHULA",   "VISHDAY",
      "VISHTITHI", "JUPVENCOMBUST", "LAGNASHUDDHI", "LATTADOSHA", "PAATDOSHA", "KRANTISAMYA", "YUTIDOSHA",
      "JAMITRADOSHA", "UPAGRAHADOSHA", "TITHIDAGDHADOSHA", "EARTHSLEEPING", "HARISHAYAN", "KHARMAAS",
      "VEDHANAK", "EKARGALADOSHA", "BOYSURYA", "GIRLGURU", "BOYMOON", "GIRLMOON"};
  return codes;
}

// The whole code must match, in upper case: "T" is a comparison code, "TP" is not. M12 is absent
// because it is judged against a natal chart, not against a number in the condition.
bool clsMuhurtha::IsComparisonCode(const QString& code) {
  static const QStringList codes = {"T", "KP", "SP", "N", "D", "D2", "L", "L2", "M", "MN"};
  return codes.contains(code);
}

bool clsMuhurtha::GetHariShayan(int tithi, int maas) { return MuhurthaRules::GetHariShayan(tithi, maas); }

bool clsMuhurtha::GetKharMaas(int sunSign) { return MuhurthaRules::GetKharMaas(sunSign); }

// The text is parsed anew on each call, whereas a search judges the list that ReadConditions
// parsed once. Both ways end in Evaluate, so a condition that holds is recorded in the moment
// being filled.
int clsMuhurtha::EvaluateElement(const QString& element) { return Evaluate(MuhurthaCondition::Read(element)); }

// Points may be negative. If RAHUKAAL is worth -10 and holds, -10 is returned and "RAHUKAAL--10:"
// is appended; if it does not hold, the result is 0 and nothing is written.
int clsMuhurtha::Evaluate(const MuhurthaCondition& condition) {
  bool known = true;
  const bool holds = Holds(condition, known);
  if (!known) {
    messages_.Notify(condition.text);
    return 0;
  }
  if (!holds) return 0;
  const int points = ElementPresence(condition.text);
  // MomentList must have its spare last entry here. FructifiedCodes reads this text back by
  // cutting at the colons and at the first hyphen, so a change of format has to be made in both
  // places. A condition that holds with 0 points is recorded as well.
  MomentList.back().FructElems += condition.text + u'-' + QString::number(points) + u':';
  return points;
}

// Needs the condition text loaded by LoadMuhuRecord. The union of the bodies decides what
// ScoreMomentAt casts, so a case in Holds that reads a further body needs that body in the
// condition's Bodies() too.
void clsMuhurtha::ReadConditions() {
  conditionsRead_ = MuhurthaCondition::ReadAll(conditions_);
  momentParts_ = clsPlanets::CastParts{};
  // The set is emptied before the union is built; bodies set by default would otherwise stay in it
  // whatever the conditions read.
  momentParts_.bodies.reset();
  momentParts_.nextHour = false;
  momentParts_.kpCusps = false;
  for (const MuhurthaCondition& condition : conditionsRead_) momentParts_.bodies |= condition.Bodies();
}

// For a marriage it is enough that the rule holds for one of the two charts, and the report's
// chart is not consulted. The category arrives in upper case, so "Marriage" in the table matches
// as well.
bool clsMuhurtha::ForNatal(const std::function<bool(const clsPlanets& natal)>& rule) const {
  const auto applies = [&rule](const std::shared_ptr<clsPlanets>& chart) { return chart && rule(*chart); };
  if (MuhuCategory() == QLatin1String("MARRIAGE")) return applies(natal_.BoyChart) || applies(natal_.GirlChart);
  return applies(natal_.CurrentChart);
}

int clsMuhurtha::SunriseMinutes() {
  const clsPerson& p = MuhuPlanets->Person();
  // The time of day is left out of the key, so all moments of one date and place share a sunrise.
  // The separator keeps day 1, month 12 apart from day 11, month 2.
  const QString key = QStringList{p.Day(), p.Month(), p.Year(), p.GetLatti(), p.GetLongi(), p.GMTDIFF()}.join(u'|');
  if (key != sunriseKey_) {
    // The sunrise comes as hours.minutes and is turned into minutes since midnight, the unit of
    // the clock it is compared with: 6.30 becomes 390.
    sunrise_ = MuhurthaRules::ClockMinutes(MuhuPlanets->SunRiseClockAlone().toDouble());
    sunriseKey_ = key;
  }
  return sunrise_;
}

// The caller sets known to true beforehand; it is only ever lowered here. That keeps "does not
// hold" apart from "cannot be judged", which Evaluate reports as a message. The working chart must
// already be cast for the moment.
bool clsMuhurtha::Holds(const MuhurthaCondition& condition, bool& known) {
  using namespace MuhurthaRules;
  using Code = MuhurthaCondition::Code;
  if (!condition.code) {
    known = false;
    return false;
  }
  const clsPlanets& chart = *MuhuPlanets;
  const clsPerson& person = chart.Person();
  const int tithi = static_cast<int>(chart.Tithi());
  const auto equals = [&condition](int number) { return condition.number == number; };
  const auto clock = [&person] { return person.HourValue() * 60 + person.MinutesValue(); };
  // A Sun without a longitude reads as 0 degrees and raises no error, so conditions using this
  // depend on the Sun being among the bodies cast.
  const auto sunLongitude = [&chart] { return chart.PlanetLongi(1).value_or(0.0); };

  // Codes that share a case run the same test but keep separate scores, because Evaluate looks the
  // points up by the condition's own text.
  switch (*condition.code) {
    case Code::T: case Code::KP: case Code::SP: return equals(tithi);
    case Code::N: return equals(chart.Nakshatra());
    case Code::D: case Code::D2: return equals(person.WeekDayOfBirth());
    case Code::L: case Code::L2: return equals(chart.PlanetRashiNum(0));
    case Code::M: case Code::MN: return equals(clsPlanets::VikramiMonth(sunLongitude(), person.GetBirthDate()));
    case Code::M12: {
      const int moment = chart.PlanetRashiNum(7);
      // The rule reports a fault in the relation, so its result is negated: M12 holds when the
      // relation is free of it. For a marriage one such chart is enough.
      return ForNatal([moment](const clsPlanets& natal) { return !MoonRelationDosha(natal.PlanetRashiNum(7), moment); });
    }
    case Code::TG: {
      const int moment = chart.Nakshatra();
      return ForNatal([moment](const clsPlanets& natal) { return TaraIsGood(natal.Nakshatra(), moment); });
    }
    case Code::RIKTABAD: return TithiClass(tithi) == 4;
    case Code::UTTARAYAN: return chart.GetSunAyan() == 1;
    case Code::RAHUKAAL: return RahuKaalCheck(person.WeekDayOfBirth(), clock());
    // This case and the next two yoga cases pass the same nakshatra, tithi and weekday; only the
    // last argument, the yoga asked for, tells them apart.
    case Code::DP: case Code::DP2: return TithiDayYoga(chart.Nakshatra(), tithi, person.WeekDayOfBirth(), 10);
    case Code::TP: case Code::TP2: return TithiDayYoga(chart.Nakshatra(), tithi, person.WeekDayOfBirth(), 11);
    case Code::SD: return TithiDayYoga(chart.Nakshatra(), tithi, person.WeekDayOfBirth(), 1);
    case Code::SSD: return TithiDayYoga(chart.Nakshatra(), tithi, person.WeekDayOfBirth(), 12);
    case Code::PH: return chart.Nakshatra() >= 23 && chart.Nakshatra() <= 27;
    case Code::BHADRA: case Code::BHADRABAD: return BhadraCheck(chart.KaranNumber(), tithi, person.HourValue() <= 12);
    case Code::MDIR: {
      const int direction = chart.FindPlanetDirection(7);
      return direction == 1 || direction == 3;
    }
    // Tithis 1 to 15 and 30 hold; 16 to 29 do not.
    case Code::YOGNIV: return (tithi >= 1 && tithi <= 15) || tithi == 30;
    // The sunrise is worked out only when one of the two Visha conditions asks for it, so other
    // searches never pay for it.
    case Code::VISHDAY: return VishaGhatiByWeekday(SunriseMinutes(), person.WeekDayOfBirth(), clock());
    case Code::VISHTITHI:
      return VishaGhatiByTithi(chart.PlanetLongi(7).value_or(0.0), sunLongitude(), tithi, SunriseMinutes(), clock());
    // One of the two bodies is enough. A body with no combustion result counts as not combust.
    case Code::JUPVENCOMBUST: return chart.Combust(5).value_or(false) || chart.Combust(3).value_or(false);
    case Code::LAGNASHUDDHI: return LagnaShuddhiDosha(chart);
    case Code::LATTADOSHA: return LattaDosha(chart, chart.Nakshatra());
    case Code::PAATDOSHA: return PaatDoshaTable(chart.Nakshatra(), chart.NakOf(1));
    case Code::KRANTISAMYA: return KrantiSamyaCheck(chart.PlanetRashiNum(1), chart.PlanetRashiNum(7));
    case Code::YUTIDOSHA: return YutiDoshaCheck(chart);
    case Code::JAMITRADOSHA: return JamitraDoshaCheck(chart);
    case Code::UPAGRAHADOSHA: return UpagrahaDoshaCheck(chart.NakOf(1), chart.Nakshatra());
    case Code::TITHIDAGDHADOSHA: return TithiDagdhaCheck(chart.PlanetRashiNum(1), tithi);
    case Code::EARTHSLEEPING: return EarthSleepingCheck(sunLongitude());
    case Code::HARISHAYAN: return GetHariShayan(tithi, clsPlanets::VikramiMonth(sunLongitude(), person.GetBirthDate()));
    case Code::KHARMAAS: return GetKharMaas(chart.PlanetRashiNum(1));
    // Dishashula is a weekday's taboo on one direction of travel; a search knows no
    // direction, so it is never judged (it would only undo the weekday's own points).
    case Code::VEDHANAK: case Code::EKARGALADOSHA: case Code::BOYSURYA: case Code::GIRLGURU: case Code::BOYMOON:
    case Code::GIRLMOON: case Code::DISHASHULA:
      // These codes are recognised, so known stays true: they score 0 without the message an
      // unknown code would raise.
      return false;
  }
  // Reached only by a code that has no case above, which is then reported like an unreadable one.
  known = false;
  return false;
}
