// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/varshaphala/VarshaTextPages.h"

#include <QTextCursor>
#include <QTextEdit>

#include "engine/Functions.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/varshaphala/VarshaPageSupport.h"
#include "texts/PageTexts.h"
#include "texts/VarshaTextKeys.h"

namespace {

// Writes the running text of three annual-chart pages into rtfText while each page is being
// constructed. The constructors run named steps in reading order, and a step sets a font for what
// follows, looks a text up by key and inserts it, so moving a call moves its text. Keys are built
// from a planet's English name, a house or a condition; the charts and the calculator are shared
// through AppState. Without a cast year the annual chart's accessor throws and ends the step that
// asked for it. A default style serves when no AppState exists.
PageStyle StyleInForce() { return AppState::Exists() ? AppState::Current().Style() : PageStyle(); }

// Goes through Annual, so it throws when the year is not cast, even for a key that was made
// without looking at the chart.
QString Prediction(const QString& key) { return VarshaPage::Annual().GetHeadValue(3, key, QString()).ToText(); }

// Falls back on the natal chart's texts when there is no annual chart, so fixed words can still be
// found where Prediction would throw.
QString VarshaText(const char* head) { return VarshaPage::Texts().GetHeadValue(1, head, "Varsha").ToText(); }

// The text is written with the control's updates off, and shown once whole.
class QuietWhileFilled {
 public:
  // Updates come back on in the destructor, so the control is not left frozen when a lookup throws
  // halfway. The destructor does not restore an earlier state: a second guard nested on the same
  // control would turn updates on too early.
  explicit QuietWhileFilled(QTextEdit* edit) : edit_(edit) { edit_->setUpdatesEnabled(false); }
  ~QuietWhileFilled() { edit_->setUpdatesEnabled(true); }
  // A copy would switch updates on when it died, while the first guard was still meant to hold
  // them off.
  QuietWhileFilled(const QuietWhileFilled&) = delete;
  QuietWhileFilled& operator=(const QuietWhileFilled&) = delete;

 private:
  QTextEdit* edit_;
};

// Counts inclusively, so a sign is in house 1 from itself. Sign 3 from reference 11 gives 3 - 11 +
// 1 = -7, which wraps to 5: signs 11, 12, 1, 2, 3.
int HouseFrom(int sign, int reference) { return Functions::WrapSign(sign - reference + 1); }

}  // namespace

// ---- the Mudda periods ----

frmVarshaText::frmVarshaText(QWidget* parent) : TextReportPage(StyleInForce(), parent) {
  setObjectName(QStringLiteral("frmVarshaText"));
  setWindowTitle(QStringLiteral("Varsha Phala Text"));
  PageSteps::Run("frmVarshaText", "empty", [this] { rtfText->clear(); });
  // The title takes its words from Texts, not Annual, so it can be written even when the year was
  // not cast and the next step ends early.
  PageSteps::Run("frmVarshaText", "title", [this] {
    Functions2::SetTextTitleFont(rtfText, Style());
    InsertText(Functions2::GenText(QStringLiteral("VarshaPrediHead"), VarshaPage::Texts()) + Functions::NewLines(2));
  });
  PageSteps::Run("frmVarshaText", "VarshaPredict", [this] { VarshaPredict(); });
}

void frmVarshaText::VarshaPredict() {
  QuietWhileFilled quiet(rtfText);
  // Fetched before the loop, so a year that was not cast stops the step before a single period is
  // written.
  clsPlanets& annual = VarshaPage::Annual();
  // The date separator is a symbol of the chart's language, fetched once here and shared by the
  // dates of the periods.
  const QString slash = Functions2::GetSymbol(3, annual, AppState::Current().Symbols);
  // Pads day and month to two digits and the year to four, so 5 March 2024 becomes 05, 03 and 2024
  // with the separator between them.
  auto text = [&slash](OleDate d) {
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(d.Day()) + slash + two(d.Month()) + slash + QStringLiteral("%1").arg(d.Year(), 4, 10, QLatin1Char('0'));
  };
  // The periods and their dates are the dasha page's, to the last one's end on the birthday.
  for (const VarshaDashas::MuddaPeriod& mudda : VarshaPage::Varsha().MuddaVimshottari()) {
    // Each period is a step of its own inside the outer one. The lambda holds references to the
    // loop's locals, so it must be run before the loop moves on.
    PageSteps::Run("frmVarshaText", "DisplayText",
                   [&] { DisplayText(mudda.position, text(mudda.period.from), text(mudda.period.to)); });
  }
}

// Writes one period as two heading lines, the dates and then the lord's house, followed by the
// prediction in the body font.
void frmVarshaText::DisplayText(int position, const QString& from, const QString& to) {
  clsPlanets& annual = VarshaPage::Annual();
  // The position is a place in the Vimshottari order, not a planet number. One outside the order
  // becomes body 0, which keeps the array index below valid.
  const int body = Functions::VimOrderPlanet(position).value_or(0);
  // The lord's name as it reads inside a sentence ("the Sun", "Mercury").
  const QString name = VarshaPage::Texts().GetHeadValue(1, annual.PlanetNameFullEng(body), "MuddaLord").ToText();
  // The house is read from the state's stored list, not counted here with HouseFrom. An entry
  // without a value counts as 0, both in the printed line and in the key.
  const int house = AppState::Current().VarshaHouse[static_cast<size_t>(body)].value_or(0);
  Functions2::SetTextHeadingFont(rtfText, Style());
  // The sentence is put together from language fragments that carry no spaces of their own, so the
  // blanks are added here between the pieces.
  InsertText(VarshaText("InfluenceText") + u' ' + name + u' ' + VarshaText("From"));
  InsertText(u' ' + from);
  InsertText(u' ' + VarshaText("To"));
  InsertText(u' ' + to);
  InsertText(u' ' + VarshaText("EndText") + Functions::NewLines(1));
  InsertText(VarshaText("inVKund") + u' ' + name + u' ' + VarshaText("isinhouse"));
  // No blank goes between the number and the closing fragment, so the fragment follows the house
  // number directly.
  InsertText(u' ' + QString::number(house) + VarshaText("EndText2") + Functions::NewLines(1));
  Functions2::SetTextBodyFont(rtfText, Style());
  // The key uses the English planet name whatever language is shown, since the keys do not change
  // with the display language.
  InsertText(Prediction(VarshaTextKeys::MuddaKey(annual.PlanetNameFullEng(body), house)) + Functions::NewLines(2));
}

// ---- the Muntha, the year lord and the annual Lagna ----

frmVarChartTxt::frmVarChartTxt(QWidget* parent) : TextReportPage(StyleInForce(), parent) {
  setObjectName(QStringLiteral("frmVarChartTxt"));
  setWindowTitle(QStringLiteral("Varshaphala Chart Text"));
  // One guard covers all three parts, which is why the Print methods take none themselves. It is
  // released at the end of the constructor, after the cursor has moved.
  QuietWhileFilled quiet(rtfText);
  PageSteps::Run("frmVarChartTxt", "empty", [this] { rtfText->clear(); });
  PageSteps::Run("frmVarChartTxt", "PrintMunthaResults", [this] { PrintMunthaResults(); });
  PageSteps::Run("frmVarChartTxt", "PrintVarsheshResults", [this] { PrintVarsheshResults(); });
  PageSteps::Run("frmVarChartTxt", "PrintVarshaLagnaResults", [this] { PrintVarshaLagnaResults(); });
  // Inserting leaves the cursor at the end of the text; moving it back lets the page open at its
  // top.
  rtfText->moveCursor(QTextCursor::Start);
}

// Adds up to three kinds of text in turn: one for the house, one for a sign that has its own text,
// and one for the condition chosen at the end.
void frmVarChartTxt::PrintMunthaResults() {
  clsPlanets& annual = VarshaPage::Annual();
  clsVarsha& varsha = VarshaPage::Varsha();
  PutHead(Functions2::GenText(QStringLiteral("MunthaResHead"), annual));
  Functions2::SetTextBodyFont(rtfText, Style());
  const int house = varsha.MunthaHouse();
  InsertText(Prediction(VarshaTextKeys::MunthaKey(house)) + Functions::NewLines(1));
  const int sign = varsha.Muntha();
  // Capricorn and Scorpio have texts of their own, which come on top of the house text and do not
  // stop the condition below from being added.
  if (sign == 10) {
    InsertText(Prediction(VarshaTextKeys::ConditionKey(VarshaTextKeys::MunthaCondition::InCapricorn)) + Functions::NewLines(2));
  }
  if (sign == 8) {
    InsertText(Prediction(VarshaTextKeys::ConditionKey(VarshaTextKeys::MunthaCondition::InScorpio)) + Functions::NewLines(2));
  }
  // Gathers what the choice of condition depends on, so that the choice itself is made in
  // VarshaTextKeys from plain values.
  VarshaTextKeys::MunthaState state;
  state.house = house;
  state.rahuInSign = annual.Sign(8) == sign;
  state.rahuDegree = annual.KrishAmsha(8);
  // The Muntha's longitude is cut to its place inside the sign so that it can be set against
  // Rahu's degree: 275.5 becomes 5.5.
  state.munthaDegree = Functions::WrapDegreeInSign(varsha.MunthaLongi());
  state.beneficAspect = varsha.MunthaAspByBenefic();
  const std::optional<VarshaTextKeys::MunthaCondition> condition = VarshaTextKeys::LastMunthaCondition(state);
  // At most one condition is printed. Without one, a single line break still sets this part off
  // from the next heading.
  InsertText(condition ? Prediction(VarshaTextKeys::ConditionKey(*condition)) + Functions::NewLines(2) : Functions::NewLines(1));
}

void frmVarChartTxt::PrintVarsheshResults() {
  clsPlanets& annual = VarshaPage::Annual();
  PutHead(Functions2::GenText(QStringLiteral("VarsheshResHead"), annual));
  const int lord = VarshaPage::Varsha().Varsheswara();
  // A year with no lord has its heading alone.
  const std::optional<QString> lordKey = VarshaTextKeys::YearLordKey(lord);
  // The test comes after PutHead on purpose, and it also keeps lord 0 away from the sign lookup
  // below, where 0 would mean the Lagna.
  if (!lordKey) return;
  Functions2::SetTextBodyFont(rtfText, Style());
  InsertText(Prediction(*lordKey) + Functions::NewLines(2));
  // The lord's house is counted from the annual Lagna. When there is no key for it, the paragraph
  // is left out.
  if (const std::optional<QString> houseKey = VarshaTextKeys::YearLordHouseKey(HouseFrom(annual.Sign(lord), annual.Sign(0)))) {
    InsertText(Prediction(*houseKey) + Functions::NewLines(2));
  }
}

void frmVarChartTxt::PrintVarshaLagnaResults() {
  clsPlanets& annual = VarshaPage::Annual();
  // Here the annual Lagna is itself the thing placed, counted from the natal Lagna, so both charts
  // are needed. Annual sign 2 from natal sign 4 gives -1, which wraps to house 11.
  const int house = HouseFrom(annual.Sign(0), VarshaPage::Natal().Sign(0));
  PutHead(Functions2::GenText(QStringLiteral("VarshaLagnaResHead"), annual));
  PutText(Prediction(VarshaTextKeys::LagnaKey(house)));
}

// ---- the grahas in the houses ----

frmVarPlHText::frmVarPlHText(QWidget* parent) : TextReportPage(StyleInForce(), parent) {
  setObjectName(QStringLiteral("frmVarPlHText"));
  setWindowTitle(QStringLiteral("Varshaphala House Predictions"));
  PageSteps::Run("frmVarPlHText", "empty", [this] { rtfText->clear(); });
  PageSteps::Run("frmVarPlHText", "PrintPlanetHouseResults", [this] { PrintPlanetHouseResults(); });
}

void frmVarPlHText::PrintPlanetHouseResults() {
  QuietWhileFilled quiet(rtfText);
  clsPlanets& annual = VarshaPage::Annual();
  Functions2::SetTextTitleFont(rtfText, Style());
  InsertText(Functions2::GenText(QStringLiteral("VarKunHouseRes"), annual) + Functions::NewLines(2));
  const int lagna = annual.Sign(0);
  // Bodies start at 1 because 0 is the Lagna, which serves as the reference for the houses.
  for (int body = 1; body <= 9; ++body) {
    PageSteps::Run("frmVarPlHText", "graha", [&] {
      const int house = HouseFrom(annual.Sign(body), lagna);
      PutHead(annual.PlanetNameFull(body));
      // The heading shows the name in the page's language, while the key needs the English one.
      PutText(Prediction(VarshaTextKeys::PlanetHouseKey(annual.PlanetNameFullEng(body), house)));
    });
  }
  rtfText->moveCursor(QTextCursor::Start);
}
