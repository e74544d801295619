// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/vargas/frmSodash.h"

#include <QFrame>
#include <QLabel>
#include <array>

#include "controls/Kundali.h"
#include "engine/planets.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/QuickViewCharts.h"

namespace {

// The vargas in page order, four to a page: D1 .. D60, varga table indexes 1 .. 16.
const std::array<const char*, 16> kVargaHeads = {
    "Lagna",        "Hora",       "Drekkana",         "Chaturthamsha",   "Saptamamsha",  "Navamamsha",
    "Dashamamsha",  "Dwadashamamsha", "Shodashamsha", "Vimshamsha",      "Chaturvimshamsha", "Saptavimshamsha",
    "Trimshamsha",  "Khavedamsha", "Akshavedamsha",   "Shashtiamsha"};

// Two rows of two equal frames, each a caption line over its chart, in twips of the page
// and of the frame.
constexpr int kFrameWidth = 5400;
constexpr int kFrameHeight = 6300;
// Top left, top right, bottom left, bottom right: the order of the positions 0..3 used throughout.
// The frames leave 480 between the columns and 180 between the rows.
constexpr std::array<QPoint, 4> kFrames = {QPoint(480, 1920), QPoint(6360, 1920), QPoint(480, 8400),
                                           QPoint(6360, 8400)};
constexpr int kCaptionHeight = 420;
// Leaves 60 under the caption line and 5820 of the frame's height for the chart.
constexpr int kChartTop = 480;

}  // namespace

// Only builds the frames and sets fonts and head colours. The charts stay empty until MakePage is
// called with a page number.
frmSodash::frmSodash(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmSodash"));
  setWindowTitle(QStringLiteral("Sodash Vargas"));
  Layout();
  Form_Load();
}

// Pages count from 1, positions from 0: page 3, position 1 gives index 4 * 2 + 1 = 9,
// "Vimshamsha". Anything outside gives an empty string. With sixteen heads, kPages may not exceed
// 4.
QString frmSodash::VargaHead(int page, int position) {
  if (page < 1 || page > kPages || position < 0 || position > 3) return QString();
  return QLatin1String(kVargaHeads[static_cast<std::size_t>(4 * (page - 1) + position)]);
}

void frmSodash::Layout() {
  // Four parallel lists of member addresses; entry p of each belongs to the same frame, so they
  // must be reordered together.
  QFrame** frames[] = {&fraLTop, &fraRTop, &fraLBottom, &fraRBottom};
  Kundali** charts[] = {&kunLTop, &kunRTop, &kunLBottom, &kunRBottom};
  QLabel** captions[] = {&lblLTop, &lblRTop, &lblLBottom, &lblRBottom};
  QLabel** descriptions[] = {&lblLTopDes, &lblRTopDes, &lblLBottomDes, &lblRBottomDes};
  const char* names[] = {"LTop", "RTop", "LBottom", "RBottom"};
  for (std::size_t p = 0; p < 4; ++p) {
    const QString name = QLatin1String(names[p]);
    // The names are put together from prefix and position, as in fraLTop, lblLTop, lblLTopDes and
    // kunLTop.
    QFrame* frame = AddFrame(QStringLiteral("fra") + name, QRect(kFrames[p], QSize(kFrameWidth, kFrameHeight)));
    *frames[p] = frame;
    // The caption on the left, the description after it, ending at the chart's right edge.
    *captions[p] = AddLabel(QStringLiteral("lbl") + name, QRect(0, 0, kFrameWidth, kCaptionHeight), QString(), frame);
    *descriptions[p] = AddLabel(QStringLiteral("lbl") + name + QStringLiteral("Des"),
                                QRect(kFrameWidth / 3, 0, kFrameWidth - kFrameWidth / 3, kCaptionHeight), QString(), frame);
    (*captions[p])->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    (*descriptions[p])->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    *charts[p] = AddChart(QStringLiteral("kun") + name, QRect(0, kChartTop, kFrameWidth, kFrameHeight - kChartTop), frame);
  }
}

void frmSodash::Form_Load() {
  PageSteps::Run("frmSodash", "SetSodashFonts", [this] { SetSodashFonts(); });
  PageSteps::Run("frmSodash", "SetSodashColours", [this] { SetSodashColours(); });
}

// Fills the one set of four frames for the page asked for, and can be called again for another. A
// page out of range, or no AppState, leaves everything as it was. The chart is read from the state
// on each call, so the page follows a change of the current chart.
void frmSodash::MakePage(int page) {
  if (page < 1 || page > kPages || !AppState::Exists()) return;
  hide();
  // The same four charts serve every page, so what the last one placed is cleared first.
  for (Kundali* chart : Charts()) chart->Clear();
  clsPlanets& chart = PageSteps::Chart(AppState::Current().CurrentChart);
  lblName->setText(chart.Person().Name());
  SetSodashCaptions(page);
  // Read on every call, so a changed chart style shows with the next page made; the fonts are set
  // only once, at load.
  const int style = AppState::Current().Style().Kundali.ChartStyle;
  // Varga numbers start at 1, one above the index used in VargaHead: page 2 shows vargas 5 to 8.
  const int firstVarga = 4 * (page - 1) + 1;
  // Holds the chart by reference and is used only within this call.
  const QuickViewCharts::BodyName name = [&chart](int body) { return chart.PlanetName(body); };
  const QList<Kundali*> charts = Charts();
  for (int p = 0; p < charts.size(); ++p) {
    Kundali* kundali = charts[p];
    const QuickViewCharts::Fill fill = QuickViewCharts::VargaChart(chart, firstVarga + p, name);
    // North Indian cells depend on the sign of house 1: both are set before any body.
    kundali->setChartStyle(style);
    kundali->setHouseNumber(static_cast<qint16>(fill.houseNumber));
    for (const QuickViewCharts::Placement& placed : fill.texts) kundali->PlanetPlace(placed.sign, placed.text);
  }
  // Reached only when all four charts are filled, so the page is not shown half changed.
  show();
}

// The same head is the key in two groups of texts: one gives the caption, the other the
// description beside it.
void frmSodash::SetSodashCaptions(int page) {
  clsPlanets& chart = PageSteps::Chart(AppState::Current().CurrentChart);
  const QList<QLabel*> captions = Captions();
  const QList<QLabel*> descriptions = Descriptions();
  for (int p = 0; p < 4; ++p) {
    const QString head = VargaHead(page, p);
    captions[p]->setText(chart.GetHeadValue(1, head, QStringLiteral("Shodashvarga")).ToText());
    descriptions[p]->setText(chart.GetHeadValue(1, head, QStringLiteral("Shodashnarr")).ToText());
  }
  // The texts were replaced in full just above, so repeated calls do not pile up spaces.
  for (QLabel* label : captions + descriptions) label->setText(label->text() + u' ');
}

// Set once at load: the labels and charts are reused for every page and only their contents
// change.
void frmSodash::SetSodashFonts() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* caption : Captions()) Functions2::SetHeadingFont(caption, style);
  for (QLabel* description : Descriptions()) Functions2::SetSubHeadingFont(description, style);
  for (Kundali* chart : Charts()) Functions2::SetKundaliFont(*chart, style);
}

void frmSodash::SetSodashColours() { SetHeadColors(AppState::Current().Style().Colors); }
