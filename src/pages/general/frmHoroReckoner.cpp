// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/general/frmHoroReckoner.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

#include "controls/ImageButton.h"
#include "controls/Kundali.h"
#include "engine/dasha_vimshottari.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "kp/KPSystem.h"
#include "pages/common/PageHost.h"
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PlaceChalitPlanets.h"
#include "platform/Numeric.h"
#include "shell/Emblem.h"
#include "state/AppState.h"
#include "strengths/shadbala.h"
#include "texts/PageStyle.h"
#include "texts/PageTexts.h"
#include "texts/QuickViewCharts.h"

namespace {

// The dashboard's sheet and the places of its parts, in twips.
constexpr int kFormWidth = 11880;
constexpr int kFormHeight = 8760;
constexpr int kBannerHeight = 660;
constexpr int kGap = 80;
constexpr int kChartPanelWidth = 3840;
constexpr int kChartPanelHeight = 4080;
constexpr int kChartSide = 3600;
constexpr int kLowerTop = kGap + kChartPanelHeight + kGap;
constexpr int kLowerHeight = 3780;
constexpr int kStrengthWidth = 5800;

// The charts keep the light yellow they are made with; the page colours do not reach them.
constexpr quint32 kChartBack = 0xC0FFFF;
// The hints stand white on the banner.
const QColor kBannerText(Qt::white);
const QColor kPanelBorder(150, 150, 170);
const QColor kPeriodText(0, 0, 128);
const QColor kCaptionText(40, 40, 60);

// Column k of the bar chart shows planet k (the chart's numbering, the Moon last).
const char* const kBarLabels[] = {"Sun", "Merc", "Ven", "Mars", "Jup", "Sat", "Moon"};

QPixmap UpArrow(const QColor& color) {
  QPixmap pixmap(28, 28);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color.darker(140), 1));
  p.setBrush(color);
  p.drawEllipse(QRectF(1, 1, 26, 26));
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(14, 6), QPointF(22, 16), QPointF(17, 16), QPointF(17, 22), QPointF(11, 22),
                           QPointF(11, 16), QPointF(6, 16)}));
  return pixmap;
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

PageHost* Host() { return AppState::Exists() ? AppState::Current().Shell : nullptr; }

}  // namespace

frmHoroReckoner::frmHoroReckoner(QWidget* parent) : TwipsForm(QSize(kFormWidth, kFormHeight), parent) {
  setObjectName(QStringLiteral("frmHoroReckoner"));
  setWindowTitle(QStringLiteral("Horoscope Reckoner"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  if (PageHost* host = Host()) {
    host->OnChartMenu(this, [this](const QString& handler, int index) { PopupChosen(handler, index); });
  }
  Form_Load();
}

frmHoroReckoner::~frmHoroReckoner() {
  // Leaving the dashboard leaves the workspace white behind it.
  if (workspace_) workspace_->setBackground(QBrush(Qt::white));
}

void frmHoroReckoner::Layout() {
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle, QRect(0, 0, kFormWidth, kBannerHeight));
  const QColor band = EmblemBand();
  Shape1->SetFillColor(static_cast<quint32>(band.red() | band.green() << 8 | band.blue() << 16));
  Shape1->SetBorderColor(Shape1->FillColor().value_or(0));
  imgLogo = AddPicture(QStringLiteral("imgLogo"), QRect(120, 60, 540, 540), Emblem(36, 2.0).toImage());
  Label3 = AddLabel(QStringLiteral("Label3"), QRect(840, 90, 6000, 240), QStringLiteral("Click Dasha to see sub period."));
  lblHorReckon = AddLabel(QStringLiteral("lblHorReckon"), QRect(840, 350, 6000, 240));
  QFont hint(QStringLiteral("Arial"), 9);
  hint.setBold(true);
  for (QLabel* label : {Label3, lblHorReckon}) {
    label->setFont(hint);
    Colour(label, QPalette::WindowText, kBannerText);
  }

  frmMajor = AddFrame(QStringLiteral("frmMajor"), QRect(0, kBannerHeight, kFormWidth, kFormHeight - kBannerHeight));
  auto panel = [this](const char* name, const QRect& twips) {
    QFrame* frame = AddFrame(QString::fromLatin1(name), twips, frmMajor);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    Colour(frame, QPalette::Window, Qt::white);
    Colour(frame, QPalette::WindowText, kPanelBorder);
    return frame;
  };
  QFont caption(QStringLiteral("Arial"), 9);
  caption.setBold(true);
  auto chartPanel = [&](const char* frameName, int left, const char* headName, const char* chartName, QLabel*& head,
                        Kundali*& chart) {
    QFrame* frame = panel(frameName, QRect(left, kGap, kChartPanelWidth, kChartPanelHeight));
    head = AddLabel(QString::fromLatin1(headName), QRect(0, 60, kChartPanelWidth, 270), QString(), frame);
    head->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    head->setFont(caption);
    chart = AddChart(QString::fromLatin1(chartName), QRect((kChartPanelWidth - kChartSide) / 2, 360, kChartSide, kChartSide),
                     frame);
    chart->setBackColor(kChartBack);
    return frame;
  };
  framJanmKun = chartPanel("framJanmKun", kGap, "Label1", "kunLagna", Label1, kunLagna);
  Label1->setText(QStringLiteral("Lagna Kundli"));
  framKun1 = chartPanel("framKun1", 2 * kGap + kChartPanelWidth, "lblKunHD1", "Kun1", lblKunHD1, Kun1);
  framKun2 = chartPanel("framKun2", 3 * kGap + 2 * kChartPanelWidth, "lblKunHD2", "Kun2", lblKunHD2, Kun2);

  framShadbala = panel("framShadbala", QRect(kGap, kLowerTop, kStrengthWidth, kLowerHeight));
  lblShadbalaHead = AddLabel(QStringLiteral("lblShadbalaHead"), QRect(40, 20, kStrengthWidth - 80, 180),
                             QStringLiteral("Shadbala Strengths of Planets"), framShadbala);
  QFont small(QStringLiteral("Arial"), 8);
  small.setBold(true);
  lblShadbalaHead->setFont(small);
  lblShadbalaHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2 = AddLabel(QStringLiteral("Label2"), QRect(40, kLowerHeight / 2 - 150, kStrengthWidth - 80, 300),
                    QStringLiteral("Computing Shadbala...."), framShadbala);
  Label2->setAlignment(Qt::AlignCenter);
  chrtShadbala = new QChartView(framShadbala);
  chrtShadbala->setObjectName(QStringLiteral("chrtShadbala"));
  chrtShadbala->setRenderHint(QPainter::Antialiasing);
  Place(chrtShadbala, QRect(40, 200, kStrengthWidth - 80, kLowerHeight - 300));
  chrtShadbala->hide();
  // The Kaala bala counts from sunrise: under the bars, how the day was reckoned where the
  // 6:00 rule decided it.
  lblSunNote = AddLabel(QStringLiteral("lblSunNote"), QRect(80, kLowerHeight - 40, kStrengthWidth - 160, 0), QString(),
                        framShadbala);
  lblSunNote->setWordWrap(true);
  lblSunNote->setFont(QFont(QStringLiteral("Arial"), 7));
  Colour(lblSunNote, QPalette::WindowText, kCaptionText);

  const int vimsotLeft = 2 * kGap + kStrengthWidth;
  const int vimsotWidth = kFormWidth - vimsotLeft - kGap;
  framKun3 = panel("framKun3", QRect(vimsotLeft, kLowerTop, vimsotWidth, kLowerHeight));
  shpVimsot = AddShape(QStringLiteral("shpVimsot"), PageSurface::ShapeKind::RoundedRectangle,
                       QRect(300, 760, vimsotWidth - 600, 2860), framKun3);
  shpVimsot->SetFillColor(0xFFF8F0);
  shpVimsot->SetBorderColor(0xC8B4A0);
  lblMainChartName = AddLabel(QStringLiteral("lblMainChartName"), QRect(120, 60, vimsotWidth - 240, 300), QString(),
                              framKun3);
  QFont title(QStringLiteral("Arial"), 10);
  title.setBold(true);
  lblMainChartName->setFont(title);
  lblVimShotHead = AddLabel(QStringLiteral("lblVimShotHead"), QRect(120, 380, vimsotWidth - 240, 260), QString(),
                            framKun3);
  lblVimShotHead->setFont(caption);
  for (QLabel* label : {lblMainChartName, lblVimShotHead}) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The panels' grey is for their outlines; their captions stand dark.
  for (QLabel* label : {Label1, lblKunHD1, lblKunHD2, lblShadbalaHead, Label2, lblMainChartName, lblVimShotHead}) {
    Colour(label, QPalette::WindowText, kCaptionText);
  }
  Line9 = AddLine(QStringLiteral("Line9"), QPoint(300, 690), QPoint(vimsotWidth - 300, 690), framKun3);
  QFont period(QStringLiteral("Arial"), 9);
  for (int i = 0; i < 9; ++i) {
    QLabel* label = AddLabel(QStringLiteral("lblVimElement_%1").arg(i), QRect(600, 860 + i * 300, vimsotWidth - 1200, 270),
                             QString(), framKun3);
    label->setFont(period);
    label->setCursor(Qt::PointingHandCursor);
    Colour(label, QPalette::WindowText, kPeriodText);
    label->installEventFilter(this);
    lblVimElement << label;
  }
  ImageButton1 = new ImageButton(framKun3);
  ImageButton1->setObjectName(QStringLiteral("ImageButton1"));
  ImageButton1->setNormalPic(UpArrow(QColor(46, 82, 150)));
  ImageButton1->setHoverPic(UpArrow(QColor(70, 120, 200)));
  ImageButton1->setDownPic(UpArrow(QColor(30, 50, 100)));
  ImageButton1->setToolTip(QStringLiteral("Up one level"));
  Place(ImageButton1, QRect(vimsotWidth - 600, 60, 420, 420));
  connect(ImageButton1, &ImageButton::Click, this, &frmHoroReckoner::ImageButton1_Click);

  framShadbala->installEventFilter(this);
  chrtShadbala->viewport()->installEventFilter(this);
  connect(Kun1, &Kundali::MouseDown, this, [this](qint16 button) { Kun1_MouseDown(button); });
  connect(Kun2, &Kundali::MouseDown, this, [this](qint16 button) { Kun2_MouseDown(button); });
}

void frmHoroReckoner::Form_Load() {
  PageSteps::Run("frmHoroReckoner", "ArrangeDashboard", [this] { ArrangeDashboard(); });
  PageSteps::Run("frmHoroReckoner", "FillLagnaChart", [this] { FillLagnaChart(); });
  lblHorReckon->setText(QStringLiteral("Right Click the chart to change it."));
  PageSteps::Run("frmHoroReckoner", "SetDefaultCharts", [this] { SetDefaultCharts(); });
  PageSteps::Run("frmHoroReckoner", "CalcDashaVimshottari", [this] {
    dasha_ = std::make_unique<clsDashaVimshottari>(*this);
    dasha_->CalcDashaVimshottari(Chart());
  });
  PageSteps::Run("frmHoroReckoner", "ShowSunNote", [this] {
    lblSunNote->setText(Functions2::SunHorizonNote(Chart()));
    PlaceShadbalaParts(TwipsOf(framShadbala).size());
  });
  // The strengths are the slow part: the page is painted first, with Label2 where the bars
  // will stand, and the bars follow once the event loop has run. The model is the chart's
  // own, shared with the Shad Bala page and kept across reloads of either page.
  QTimer::singleShot(0, this, [this] {
    PageSteps::Run("frmHoroReckoner", "FillShadbalaChart", [this] {
      Chart();  // a page without a chart stops here
      const std::shared_ptr<clsShadBala> model = AppState::Current().ShadBala(chart_);
      std::array<double, 7> totals{};
      for (int planet = 1; planet <= 7; ++planet) {
        totals[static_cast<size_t>(planet - 1)] = Numeric::NumberFromText(model->TotalShadBala(planet));
      }
      FillShadbalaChart(totals);
    });
    // A total that failed leaves the panel empty, without the promise of bars.
    if (chrtShadbala->isHidden()) Label2->hide();
  });
}

void frmHoroReckoner::ArrangeDashboard() {
  const QSize form = PageTwips();
  Place(Shape1, QRect(0, 0, form.width(), kBannerHeight));
  Place(frmMajor, QRect(0, kBannerHeight, form.width(), form.height() - kBannerHeight));
}

void frmHoroReckoner::FillLagnaChart() {
  kunLagna->setChartStyle(AppState::Current().Style().Kundali.ChartStyle);
  const QuickViewCharts::Fill fill = QuickViewCharts::LagnaKundli(Chart());
  kunLagna->setHouseNumber(static_cast<qint16>(fill.houseNumber));
  for (const QuickViewCharts::Placement& p : fill.texts) kunLagna->PlanetPlace(p.sign, p.text);
}

void frmHoroReckoner::SetDefaultCharts() {
  const int style = AppState::Current().Style().Kundali.ChartStyle;
  Kun1->setChartStyle(style);
  Kun2->setChartStyle(style);
  popupTarget_ = Target::Kun1;
  mnuPopupSodash_Click(4);
  popupTarget_ = Target::Kun2;
  mnuPopupChalit_Click();
}

// ---- The dasha panel ----

void frmHoroReckoner::SetPeriodText(int index, const QString& text) {
  if (index >= 0 && index < lblVimElement.size()) lblVimElement[index]->setText(text);
}

void frmHoroReckoner::SetHeading(const QString& text) { lblVimShotHead->setText(text); }

void frmHoroReckoner::SetTitle(const QString& text) { lblMainChartName->setText(text); }

void frmHoroReckoner::lblVimElement_Click(int index) {
  if (dasha_) dasha_->GoDeep(index);
}

void frmHoroReckoner::ImageButton1_Click() {
  if (dasha_) dasha_->GoUp();
}

// ---- Chart switching ----

Kundali* frmHoroReckoner::TargetChart() const { return popupTarget_ == Target::Kun1 ? Kun1 : Kun2; }

QLabel* frmHoroReckoner::TargetHeading() const { return popupTarget_ == Target::Kun1 ? lblKunHD1 : lblKunHD2; }

void frmHoroReckoner::Kun1_MouseDown(qint16 button) {
  if (button != 2) return;
  popupTarget_ = Target::Kun1;
  OpenPopup();
}

void frmHoroReckoner::Kun2_MouseDown(qint16 button) {
  if (button != 2) return;
  popupTarget_ = Target::Kun2;
  OpenPopup();
}

void frmHoroReckoner::OpenPopup() {
  PageHost* host = Host();
  QMenu* menu = host ? host->ChartMenu() : nullptr;
  if (!menu) return;
  using QuickViewCharts::Entry;
  // Entries whose calculators the program lacks are shown greyed.
  for (QAction* action : menu->findChildren<QAction*>()) {
    const QString name = action->objectName();
    if (name == QLatin1String("mnuPopupKPKun_Click")) {
      action->setEnabled(QuickViewCharts::Offered(Entry::KP));
    } else if (name.startsWith(QLatin1String("mnuPopupJaimini_Click("))) {
      const int index = name.mid(name.indexOf(u'(') + 1).chopped(1).toInt();
      action->setEnabled(QuickViewCharts::Offered(Entry::Jaimini, index));
    }
  }
  menu->popup(QCursor::pos());
}

void frmHoroReckoner::PopupChosen(const QString& handler, int index) {
  PageSteps::Run("frmHoroReckoner", "the chart pop-up menu", [&] { Dispatch(handler, index); });
}

void frmHoroReckoner::Dispatch(const QString& handler, int index) {
  if (handler == QLatin1String("mnuPopLagnaKundli_Click")) {
    mnuPopLagnaKundli_Click();
  } else if (handler == QLatin1String("mnuPopUpChanKun_Click")) {
    mnuPopUpChanKun_Click();
  } else if (handler == QLatin1String("mnuPopupChalit_Click")) {
    mnuPopupChalit_Click();
  } else if (handler == QLatin1String("mnuPopupKPKun_Click")) {
    mnuPopupKPKun_Click();
  } else if (handler == QLatin1String("mnuPopupSodash_Click")) {
    mnuPopupSodash_Click(index);
  } else if (handler == QLatin1String("mnuPopupJaimini_Click")) {
    mnuPopupJaimini_Click(index);
  }
}

void frmHoroReckoner::mnuPopLagnaKundli_Click() {
  const QuickViewCharts::Fill fill = QuickViewCharts::LagnaKundli(Chart());
  Kundali* chart = TargetChart();
  TargetHeading()->setText(fill.heading);
  chart->Clear();
  chart->setChartStyle(AppState::Current().Style().Kundali.ChartStyle);
  chart->setHouseNumber(static_cast<qint16>(fill.houseNumber));
  for (const QuickViewCharts::Placement& p : fill.texts) chart->PlanetPlace(p.sign, p.text);
}

void frmHoroReckoner::mnuPopUpChanKun_Click() {
  const QuickViewCharts::Fill fill = QuickViewCharts::ChandraKundli(Chart());
  Kundali* chart = TargetChart();
  TargetHeading()->setText(fill.heading);
  chart->Clear();
  chart->setHouseNumber(static_cast<qint16>(fill.houseNumber));
  for (const QuickViewCharts::Placement& p : fill.texts) chart->PlanetPlace(p.sign, p.text);
}

void frmHoroReckoner::mnuPopupChalit_Click() {
  Kundali* chart = TargetChart();
  TargetHeading()->setText(QStringLiteral("Bhava Chalit"));
  chart->Clear();
  MiscFunctions::PlaceChalitPlanetsEng(Chart(), *chart);
}

void frmHoroReckoner::mnuPopupKPKun_Click() {
  clsKPSystem& kp = AppState::Current().KP();
  const QuickViewCharts::Fill fill = QuickViewCharts::KPKundli(Chart(), [&kp](int point) { return kp.Sign(point); });
  Kundali* chart = TargetChart();
  TargetHeading()->setText(fill.heading);
  chart->Clear();
  chart->setHouseNumber(static_cast<qint16>(fill.houseNumber));
  for (const QuickViewCharts::Placement& p : fill.texts) chart->PlanetPlace(p.sign, p.text);
}

void frmHoroReckoner::mnuPopupSodash_Click(int index) {
  const std::optional<QuickViewCharts::Fill> fill = QuickViewCharts::Shodashvarga(Chart(), index);
  if (!fill) return;
  Kundali* chart = TargetChart();
  chart->Clear();
  TargetHeading()->setText(fill->heading);
  chart->setHouseNumber(static_cast<qint16>(fill->houseNumber));
  for (const QuickViewCharts::Placement& p : fill->texts) chart->PlanetPlace(p.sign, p.text);
}

void frmHoroReckoner::mnuPopupJaimini_Click(int index) {
  QuickViewCharts::JaiminiSigns signs;
  const bool fromCalculator = index == 2 || index == 3 || index == 5 || index == 6 || index == 7;
  if (fromCalculator) {
    clsJaiminiSystem& jaimini = AppState::Current().Jaimini();
    signs.drekkana = [&jaimini](int body, int kind) { return jaimini.JmnDrkSign(body, kind); };
    signs.krishnaMishra = [&jaimini](int body) { return jaimini.kmNavSign(body); };
    signs.arudha = [&jaimini] { return jaimini.ArudhaLagna(1); };
    signs.upapada = [&jaimini] { return jaimini.UpaPadaLagna(1); };
  }
  const std::optional<QuickViewCharts::Fill> fill = QuickViewCharts::Jaimini(Chart(), index, &signs);
  if (!fill) return;
  Kundali* chart = TargetChart();
  chart->Clear();
  TargetHeading()->setText(fill->heading);
  chart->setHouseNumber(static_cast<qint16>(fill->houseNumber));
  for (const QuickViewCharts::Placement& p : fill->texts) chart->PlanetPlace(p.sign, p.text);
}

// ---- The strength panel ----

void frmHoroReckoner::FillShadbalaChart(const std::array<double, 7>& totals) {
  auto* series = new QBarSeries;
  for (int k = 0; k < 7; ++k) {
    auto* bar = new QBarSet(QString::fromLatin1(kBarLabels[k]));
    *bar << totals[static_cast<size_t>(k)];
    series->append(bar);
  }
  auto* chart = new QChart;
  chart->addSeries(series);
  auto* planets = new QBarCategoryAxis;
  planets->append(QStringLiteral("Planets"));
  chart->addAxis(planets, Qt::AlignBottom);
  series->attachAxis(planets);
  auto* virupas = new QValueAxis;
  virupas->setMin(0);
  chart->addAxis(virupas, Qt::AlignLeft);
  series->attachAxis(virupas);
  virupas->applyNiceNumbers();
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->setMargins(QMargins(2, 2, 2, 2));
  // The view hands the chart it held back to the caller instead of deleting it: the one it
  // made itself at first, or the bars of an earlier fill.
  QChart* before = chrtShadbala->chart();
  chrtShadbala->setChart(chart);
  delete before;
  Label2->hide();
  chrtShadbala->show();
}

QList<QFrame*> frmHoroReckoner::Panels() const { return {framJanmKun, framKun1, framKun2, framKun3, framShadbala}; }

void frmHoroReckoner::ShowAllPanels() {
  for (QFrame* panel : Panels()) panel->show();
}

void frmHoroReckoner::EnlargePanel(QFrame* panel) {
  panelMode_ = 1;
  remembered_ = TwipsOf(panel);
  // The panel itself stays shown: hiding it would take the mouse from the press that is
  // enlarging it.
  for (QFrame* other : Panels()) {
    if (other != panel) other->hide();
  }
  const QSize form = PageTwips();
  Place(panel, QRect(0, 0, form.width() - 80, form.height() - 80 - TwipsOf(Shape1).height()));
  if (panel == framShadbala) framShadbala_Resize();
}

void frmHoroReckoner::RestorePanel(QFrame* panel) {
  panelMode_ = 2;
  Place(panel, remembered_);
  if (panel == framShadbala) framShadbala_Resize();
  ShowAllPanels();
}

void frmHoroReckoner::framShadbala_Resize() {
  if (panelMode_ != 1 && panelMode_ != 2) return;
  PlaceShadbalaParts(TwipsOf(framShadbala).size());
}

void frmHoroReckoner::PlaceShadbalaParts(const QSize& panel) {
  // The note, when there is one, takes the foot of the panel from the bars, as many lines as
  // its wording needs at the panel's width.
  const int width = panel.width() - 160;
  const int note = SunNoteHeight(width);
  Place(chrtShadbala, QRect(40, 200, panel.width() - 80, panel.height() - 300 - note));
  Place(lblShadbalaHead, QRect(40, 20, panel.width() - 80, 180));
  Place(Label2, QRect(40, panel.height() / 2 - 150, panel.width() - 80, 300));
  Place(lblSunNote, QRect(80, panel.height() - note - 40, width, note));
}

int frmHoroReckoner::SunNoteHeight(int width) const {
  const QString text = lblSunNote->text();
  if (text.isEmpty()) return 0;
  const QRectF room(0, 0, Mapper().X(width), 1e6);
  const double pixels = QFontMetricsF(lblSunNote->font())
                            .boundingRect(room, static_cast<int>(lblSunNote->alignment()) | Qt::TextWordWrap, text)
                            .height();
  // A pixel over, for the rounding of the box's two edges to whole pixels.
  return static_cast<int>(std::ceil(Mapper().YTwips(std::ceil(pixels) + 1)));
}

bool frmHoroReckoner::eventFilter(QObject* watched, QEvent* event) {
  const bool onStrength = watched == framShadbala || (chrtShadbala && watched == chrtShadbala->viewport());
  if (onStrength && event->type() == QEvent::MouseButtonPress) {
    EnlargePanel(framShadbala);
    return true;
  }
  if (onStrength && event->type() == QEvent::MouseButtonRelease) {
    RestorePanel(framShadbala);
    return true;
  }
  // A period label takes the press, so that the release that makes the click comes to it.
  if (event->type() == QEvent::MouseButtonPress && lblVimElement.contains(qobject_cast<QLabel*>(watched))) return true;
  if (event->type() == QEvent::MouseButtonRelease) {
    const int index = lblVimElement.indexOf(qobject_cast<QLabel*>(watched));
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (index >= 0 && mouse->button() == Qt::LeftButton &&
        lblVimElement[index]->rect().contains(mouse->position().toPoint())) {
      lblVimElement_Click(index);
      return true;
    }
  }
  return TwipsForm::eventFilter(watched, event);
}

void frmHoroReckoner::showEvent(QShowEvent* event) {
  TwipsForm::showEvent(event);
  PaintWorkspace();
}

void frmHoroReckoner::PaintWorkspace() {
  auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!child || !child->mdiArea()) return;
  workspace_ = child->mdiArea();
  if (workspace_->background() != QBrush(Qt::white)) workspace_->setBackground(QBrush(Qt::white));
}

clsPlanets& frmHoroReckoner::Chart() const { return PageSteps::Chart(chart_); }
