// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/general/frmVisualTransits.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "pages/general/VisualTransitsWheel.h"
#include "platform/MessageSink.h"
#include "platform/Numeric.h"
#include "shell/Emblem.h"
#include "state/AppState.h"

namespace {

constexpr int kCanvas = 6255;
constexpr int kViewWidth = 11655;
constexpr int kDotWidth = 150;
constexpr int kDotHeight = 375;
constexpr int kStepMilliseconds = 800;

QString Title() { return QStringLiteral("Visual Transits"); }

// How each body shows: by body number, 0 the Lagna.
struct BodyLook {
  PageShape* frmVisualTransits::*dot;
  QLabel* frmVisualTransits::*label;
  const char* dotName;
  const char* labelName;
  const char* canvasCaption;
  const char* legend;
  const char* listCaption;
  int red, green, blue;
};

const BodyLook kBodies[13] = {
    {&frmVisualTransits::Asc, &frmVisualTransits::lblPlaAsc, "Asc", "lblPlaAsc", "Asc", "Asc", "Asc", 128, 128, 0},
    {&frmVisualTransits::Sun, &frmVisualTransits::lblPlaSun, "Sun", "lblPlaSun", "Sun", "Sun", "Sun", 255, 0, 0},
    {&frmVisualTransits::Merc, &frmVisualTransits::lblPlaMerc, "Merc", "lblPlaMerc", "Merc", "Mercury", "Mer", 128,
     64, 0},
    {&frmVisualTransits::Venus, &frmVisualTransits::lblPlaVen, "Venus", "lblPlaVen", "Ven", "Venus", "Ven", 128, 255,
     255},
    {&frmVisualTransits::Mars, &frmVisualTransits::lblPlaMar, "Mars", "lblPlaMar", "Mar", "Mars", "Mar", 255, 128, 0},
    {&frmVisualTransits::Jupiter, &frmVisualTransits::lblPlaJup, "Jupiter", "lblPlaJup", "Jup", "Jupiter", "Jup", 192,
     192, 0},
    {&frmVisualTransits::Saturn, &frmVisualTransits::lblPlaSat, "Saturn", "lblPlaSat", "Sat", "Saturn", "Sat", 0, 0,
     255},
    {&frmVisualTransits::Moon, &frmVisualTransits::lblPlaMoon, "Moon", "lblPlaMoon", "Moon", "Moon", "Moon", 192, 192,
     192},
    {&frmVisualTransits::Rahu, &frmVisualTransits::lblPlaRah, "Rahu", "lblPlaRah", "Rah", "Rahu", "Rah", 255, 192,
     128},
    {&frmVisualTransits::Ketu, &frmVisualTransits::lblPlaKet, "Ketu", "lblPlaKet", "Ketu", "Ketu", "Ket", 0, 192, 0},
    {&frmVisualTransits::Ura, &frmVisualTransits::lblPlaUra, "Ura", "lblPlaUra", "Ura", "Uranus", "Ura", 128, 128,
     255},
    {&frmVisualTransits::Nep, &frmVisualTransits::lblPlaNep, "Nep", "lblPlaNep", "Nep", "Nep", "Nep", 255, 0, 255},
    {&frmVisualTransits::Plu, &frmVisualTransits::lblPlaPlu, "Plu", "lblPlaPlu", "Plu", "Pluto", "Plu", 255, 255, 0},
};

// The program's colour number of a body's dot (0x00BBGGRR).
quint32 DotColor(const BodyLook& look) {
  return static_cast<quint32>(look.red) | static_cast<quint32>(look.green) << 8 |
         static_cast<quint32>(look.blue) << 16;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

void SetGround(QWidget* widget, const QColor& color) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  widget->setPalette(palette);
}

QFont LabelFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The legend's three columns: Sun to Jupiter, Saturn to Uranus, Neptune to the Lagna.
const std::array<std::array<int, 5>, 3> kLegendColumns = {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 0, -1, -1}}};

}  // namespace

frmVisualTransits::frmVisualTransits(QWidget* parent)
    : frmVisualTransits([] { return QDateTime::currentDateTime(); }, parent) {}

frmVisualTransits::frmVisualTransits(Clock clock, QWidget* parent) : ReportPage(parent), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("frmVisualTransits"));
  setWindowTitle(Title());
  Layout();
  FormLoad();
}

frmVisualTransits::~frmVisualTransits() { Trigger->stop(); }

void frmVisualTransits::Layout() {
  SetPageTwips(QSize(kViewWidth, kCanvas));
  // The view's own colour is the system's button face; it has no page head.
  SetGround(this, QApplication::palette().color(QPalette::Button));
  setFont(LabelFont(8.25));
  const std::array<QWidget*, 6> head = {lblName, lblPageNo, lblSymbol, Shape5, Line1, Line9};
  for (QWidget* part : head) part->hide();

  LayoutCanvas();

  // The band with the program's emblem.
  QLabel* band = AddLabel(QStringLiteral("picLogo"), QRect(6375, 60, 5220, 780));
  SetGround(band, Qt::white);
  QLabel* emblem = AddLabel(QStringLiteral("imgLogo"), QRect(120, 90, 600, 600), QString(), band);
  SetGround(emblem, EmblemBand());
  emblem->setAlignment(Qt::AlignCenter);
  emblem->setPixmap(Emblem(36, devicePixelRatioF()));
  QLabel* name = AddLabel(QStringLiteral("lblProgram"), QRect(840, 110, 4200, 360), QStringLiteral("Vantrel"), band);
  name->setFont(LabelFont(14, true));
  SetTextColor(name, EmblemBand());
  QLabel* what = AddLabel(QStringLiteral("lblLogoCaption"), QRect(840, 450, 4200, 270),
                          QStringLiteral("The planets in motion"), band);
  what->setFont(LabelFont(8.25));
  SetTextColor(what, QColor(90, 90, 90));

  auto* dateRate = new QGroupBox(QStringLiteral("Date && Rate"), this);
  dateRate->setObjectName(QStringLiteral("fraDateRate"));
  Place(dateRate, QRect(6375, 960, 2300, 5235));
  LayoutDateRate(dateRate);

  auto* positions = new QGroupBox(QStringLiteral("Planetary Positions"), this);
  positions->setObjectName(QStringLiteral("fraPositions"));
  Place(positions, QRect(8795, 960, 2800, 5235));
  LayoutPositions(positions);

  Trigger = new QTimer(this);
  Trigger->setObjectName(QStringLiteral("Trigger"));
  Trigger->setInterval(kStepMilliseconds);
  connect(Trigger, &QTimer::timeout, this, &frmVisualTransits::Trigger_Timer);
}

void frmVisualTransits::LayoutCanvas() {
  picCanvas = AddPicture(QStringLiteral("picCanvas"), QRect(0, 0, kCanvas, kCanvas), VisualTransitsWheel());

  // The sign numbers, each in the middle of its 30 degrees, clockwise from the top.
  for (int sign = 1; sign <= 12; ++sign) {
    const double a = (15.0 + 30.0 * (sign - 1)) * std::numbers::pi / 180.0;
    const int x = static_cast<int>(std::lround(3160.0 + 2700.0 * std::sin(a)));
    const int y = static_cast<int>(std::lround(3167.5 - 2700.0 * std::cos(a)));
    QLabel* number = AddLabel(QStringLiteral("lblSign(%1)").arg(sign), QRect(x - 200, y - 130, 400, 260),
                              QString::number(sign), picCanvas);
    number->setFont(LabelFont(9, true));
    number->setAlignment(Qt::AlignCenter);
    SetTextColor(number, Qt::white);
  }
  QLabel* caption = AddLabel(QStringLiteral("lblCanvasCaption"), QRect(120, kCanvas - 420, 3000, 330), Title(),
                             picCanvas);
  caption->setFont(LabelFont(12, true));
  SetTextColor(caption, QColor(200, 210, 240));

  for (int body = 0; body <= 12; ++body) {
    const BodyLook& look = kBodies[body];
    PageShape* dot = AddShape(QLatin1String(look.dotName), PageSurface::ShapeKind::Circle,
                              QRect(3085, 2980 - Transits::CircleRadius(body), kDotWidth, kDotHeight), picCanvas);
    dot->SetFillColor(DotColor(look));
    dot->SetBorderColor(0);
    this->*look.dot = dot;
    dots_[static_cast<size_t>(body)] = dot;
  }
  for (int body = 0; body <= 12; ++body) {
    const BodyLook& look = kBodies[body];
    QLabel* label = AddLabel(QLatin1String(look.labelName), QRect(3185, 2930, 600, 250),
                             QLatin1String(look.canvasCaption), picCanvas);
    label->setFont(LabelFont(8.25));
    SetTextColor(label, Qt::white);
    this->*look.label = label;
    labels_[static_cast<size_t>(body)] = label;
  }

  chkPlaLabels = new QCheckBox(QStringLiteral("Planet Labels"), picCanvas);
  chkPlaLabels->setObjectName(QStringLiteral("chkPlaLabels"));
  chkPlaLabels->setChecked(true);
  chkPlaLabels->setFont(LabelFont(8.25));
  QPalette light = chkPlaLabels->palette();
  light.setColor(QPalette::WindowText, Qt::white);
  chkPlaLabels->setPalette(light);
  Place(chkPlaLabels, QRect(120, 90, 1800, 300));
  connect(chkPlaLabels, &QCheckBox::clicked, this, &frmVisualTransits::chkPlaLabels_Click);
}

void frmVisualTransits::LayoutDateRate(QGroupBox* frame) {
  AddLabel(QStringLiteral("lblDate"), QRect(120, 330, 500, 255), QStringLiteral("Date"), frame);
  txtDate = new QLineEdit(frame);
  txtDate->setObjectName(QStringLiteral("txtDate"));
  txtDate->setInputMask(QStringLiteral("00/00/0000;_"));
  Place(txtDate, QRect(620, 280, 1520, 330));
  AddLabel(QStringLiteral("lblTime"), QRect(120, 740, 500, 255), QStringLiteral("Time"), frame);
  txtTime = new QLineEdit(frame);
  txtTime->setObjectName(QStringLiteral("txtTime"));
  txtTime->setInputMask(QStringLiteral("00.00;_"));
  Place(txtTime, QRect(620, 690, 900, 330));
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(i == 0 ? QStringLiteral("AM") : QStringLiteral("PM"), frame);
    option->setObjectName(QStringLiteral("optAMPM(%1)").arg(i));
    Place(option, QRect(620 + 780 * i, 1080, 760, 280));
    connect(option, &QRadioButton::clicked, this, [this, i] { optAMPM_Click(i); });
    optAMPM[static_cast<size_t>(i)] = option;
  }
  // The AM/PM pair is a group of its own (the step units sit in their own frame); "PM"
  // stays ticked unless the time is before noon.
  optAMPM[1]->setChecked(true);

  cmdGenerate = new QPushButton(QStringLiteral("&Generate"), frame);
  cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
  Place(cmdGenerate, QRect(120, 1460, 2020, 375));
  connect(cmdGenerate, &QPushButton::clicked, this, &frmVisualTransits::cmdGenerate_Click);

  auto* rate = new QGroupBox(QStringLiteral("Rate of Change"), frame);
  rate->setObjectName(QStringLiteral("fraRate"));
  Place(rate, QRect(120, 1960, 2020, 2560));
  const char* const unitNames[] = {"optMins", "optHours", "optDays", "optMonths", "optYears", "optCenturies"};
  const char* const unitCaptions[] = {"Minutes", "Hours", "Days", "Months", "Years", "Centuries"};
  QRadioButton** unitMembers[] = {&optMins, &optHours, &optDays, &optMonths, &optYears, &optCenturies};
  for (int i = 0; i < 6; ++i) {
    auto* option = new QRadioButton(QLatin1String(unitCaptions[i]), rate);
    option->setObjectName(QLatin1String(unitNames[i]));
    Place(option, QRect(150, 300 + 290 * i, 1700, 270));
    *unitMembers[i] = option;
  }
  optDays->setChecked(true);
  AddLabel(QStringLiteral("lblFactor"), QRect(150, 2130, 600, 255), QStringLiteral("Factor"), rate);
  txtFactor = new QLineEdit(QStringLiteral("1"), rate);
  txtFactor->setObjectName(QStringLiteral("txtFactor"));
  Place(txtFactor, QRect(760, 2080, 760, 330));
  udFactor = new QFrame(rate);
  udFactor->setObjectName(QStringLiteral("udFactor"));
  Place(udFactor, QRect(1540, 2065, 300, 360));
  udFactorUp = new QToolButton(udFactor);
  udFactorUp->setObjectName(QStringLiteral("udFactorUp"));
  udFactorUp->setArrowType(Qt::UpArrow);
  udFactorUp->setGeometry(0, 0, udFactor->width(), udFactor->height() / 2);
  udFactorDown = new QToolButton(udFactor);
  udFactorDown->setObjectName(QStringLiteral("udFactorDown"));
  udFactorDown->setArrowType(Qt::DownArrow);
  udFactorDown->setGeometry(0, udFactor->height() / 2, udFactor->width(), udFactor->height() - udFactor->height() / 2);
  connect(udFactorUp, &QToolButton::clicked, this, &frmVisualTransits::udFactor_UpClick);
  connect(udFactorDown, &QToolButton::clicked, this, &frmVisualTransits::udFactor_DownClick);

  cmdStart = new QPushButton(QStringLiteral("Play"), frame);
  cmdStart->setObjectName(QStringLiteral("cmdStart"));
  Place(cmdStart, QRect(120, 4660, 980, 375));
  cmdStop = new QPushButton(QStringLiteral("Stop"), frame);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  Place(cmdStop, QRect(1160, 4660, 980, 375));
  connect(cmdStart, &QPushButton::clicked, this, &frmVisualTransits::cmdStart_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmVisualTransits::cmdStop_Click);

  for (QLineEdit* box : {txtDate, txtTime, txtFactor}) box->installEventFilter(this);
}

void frmVisualTransits::LayoutPositions(QGroupBox* frame) {
  constexpr int kRowTop = 300;
  constexpr int kRowHeight = 240;
  const QColor band(255, 255, 192);
  const QColor value(0, 128, 0);
  for (int row = 0; row < 13; ++row) {
    const int top = kRowTop + row * kRowHeight;
    QLabel* ground = AddLabel(QStringLiteral("lblBand(%1)").arg(row), QRect(60, top, 2680, kRowHeight), QString(), frame);
    if (row % 2 == 0) SetGround(ground, band);
    // The Lagna first, then the bodies in their order.
    const int body = row;
    AddLabel(QStringLiteral("lblCaption(%1)").arg(row), QRect(120, top + 10, 700, kRowHeight - 10),
             QLatin1String(kBodies[body].listCaption), frame);
    QLabel* values = AddLabel(row == 0 ? QStringLiteral("lblAscVal") : QStringLiteral("lblValues(%1)").arg(row - 1),
                              QRect(820, top + 10, 1880, kRowHeight - 10), QString(), frame);
    SetTextColor(values, value);
    if (row == 0) {
      lblAscVal = values;
    } else {
      lblValues[static_cast<size_t>(row - 1)] = values;
    }
  }

  // The colour key on a black panel.
  QLabel* key = AddLabel(QStringLiteral("picKey"), QRect(60, kRowTop + 13 * kRowHeight + 120, 2680, 1560), QString(),
                         frame);
  SetGround(key, Qt::black);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 5; ++row) {
      const int body = kLegendColumns[static_cast<size_t>(column)][static_cast<size_t>(row)];
      if (body < 0) continue;
      const BodyLook& look = kBodies[body];
      const int left = 60 + column * 880;
      const int top = 100 + row * 285;
      PageShape* dot = AddShape(QStringLiteral("shpKey(%1)").arg(body), PageSurface::ShapeKind::Circle,
                                QRect(left, top + 45, 150, 150), key);
      dot->SetFillColor(DotColor(look));
      dot->SetBorderColor(0);
      QLabel* legend = AddLabel(QStringLiteral("lblKey(%1)").arg(body), QRect(left + 200, top, 660, 250),
                                QLatin1String(look.legend), key);
      SetTextColor(legend, Qt::white);
    }
  }
}

void frmVisualTransits::FormLoad() {
  SetCurrentDateTime();
  ShowTransitMoment();
}

void frmVisualTransits::showEvent(QShowEvent* event) {
  ReportPage::showEvent(event);
  // The main window takes the view's colour while the view is in front.
  for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
    if (auto* area = qobject_cast<QMdiArea*>(up)) {
      const QColor own = palette().color(QPalette::Window);
      if (area->background().color() != own) area->setBackground(own);
      break;
    }
  }
}

void frmVisualTransits::SetCurrentDateTime() {
  const QDateTime now = clock_();
  const QDate d = now.date();
  const QTime t = now.time();
  const OleDate moment = OleDate::FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute());
  txtDate->setText(Transits::DateBoxText(moment));
  txtTime->setText(Transits::TimeBoxText(moment));
  if (t.hour() < 12) TickAMPM(0);
}

std::unique_ptr<clsPlanets> frmVisualTransits::NewChart(OleDate moment) const {
  AppState& state = AppState::Current();
  auto chart = std::make_unique<clsPlanets>(state.Settings(), state.Messages());
  chart->setTextDB(state.TextDatabase.get(), state.MainDatabase());
  static const clsPerson kNobody;
  const clsPerson& from = state.CurrentChart ? state.CurrentChart->Person() : kNobody;
  Transits::FillPerson(chart->Person(), from, moment);
  return chart;
}

void frmVisualTransits::Tell(const QString& text) const {
  AppState::Current().Messages().Notify(text, MessageSink::Icon::Exclamation, Title());
}

bool frmVisualTransits::ReadStartMoment() {
  const std::optional<OleDate> moment = Transits::ReadMoment(txtDate->text(), txtTime->text());
  if (!moment) {
    Tell(QStringLiteral("The date or time cannot be read. Type the date as dd/mm/yyyy, with a year from %1 to %2, "
                        "and the time as hh.mm on the 24-hour clock.")
             .arg(Transits::kFirstYear)
             .arg(Transits::kLastYear));
    return false;
  }
  TransitMoment = *moment;
  TransitChart = NewChart(TransitMoment);
  TransitChart->Person().setAMPM(optAMPM[0]->isChecked() ? 1 : 2);
  return true;
}

Transits::StepUnit frmVisualTransits::Unit() const {
  using Transits::StepUnit;
  if (optMins->isChecked()) return StepUnit::Minutes;
  if (optHours->isChecked()) return StepUnit::Hours;
  if (optMonths->isChecked()) return StepUnit::Months;
  if (optYears->isChecked()) return StepUnit::Years;
  if (optCenturies->isChecked()) return StepUnit::Centuries;
  return StepUnit::Days;
}

bool frmVisualTransits::StepMoment(double factor) {
  OleDate next;
  try {
    next = Transits::StepMoment(TransitMoment, Unit(), factor);
  } catch (const Transits::MomentError&) {
    Tell(QStringLiteral("The next step leaves the years the transits can be shown for (%1 to %2).")
             .arg(Transits::kFirstYear)
             .arg(Transits::kLastYear));
    return false;
  }
  TransitChart = NewChart(next);
  TransitMoment = next;
  txtDate->setText(Transits::DateBoxText(next));
  txtTime->setText(Transits::TimeBoxText(next));
  return true;
}

void frmVisualTransits::ShowPositions() {
  clsPlanets& chart = *TransitChart;
  lblAscVal->setText(Transits::PositionText(chart, 0));
  for (int body = 1; body <= 12; ++body) {
    lblValues[static_cast<size_t>(body - 1)]->setText(Transits::PositionText(chart, body));
  }
}

void frmVisualTransits::DrawPlanets() {
  for (int body = 0; body <= 12; ++body) {
    const QPointF box = Transits::DotBox(TransitChart->LysPlnt(body), Transits::CircleRadius(body));
    Place(Dot(body), QRect(static_cast<int>(std::lround(box.x())), static_cast<int>(std::lround(box.y())), kDotWidth,
                           kDotHeight));
  }
}

void frmVisualTransits::PlacePlanetLabels() {
  for (int body = 0; body <= 12; ++body) {
    const QRect dot = TwipsOf(Dot(body));
    QLabel* label = PlanetLabel(body);
    const QRect was = TwipsOf(label);
    Place(label, QRect(dot.left() + 100, dot.top() - 50, was.width(), was.height()));
  }
}

void frmVisualTransits::ShowTransitMoment() {
  PlacePlanetLabels();
  if (!ReadStartMoment()) return;
  try {
    TransitChart->Calculate();
  } catch (const std::exception&) {
    TransitChart.reset();
    Tell(QStringLiteral("The planets could not be calculated for this moment and place."));
    return;
  }
  ShowPositions();
  DrawPlanets();
  PlacePlanetLabels();
  TransitChart.reset();
}

void frmVisualTransits::cmdGenerate_Click() { ShowTransitMoment(); }

void frmVisualTransits::SetPlayingControls(bool playing) {
  const std::array<QWidget*, 6> stopped = {txtDate, txtTime, txtFactor, udFactor, cmdGenerate, cmdStart};
  for (QWidget* control : stopped) control->setEnabled(!playing);
}

bool frmVisualTransits::Playing() const { return Trigger->isActive(); }

void frmVisualTransits::cmdStart_Click() {
  if (!ReadStartMoment()) return;
  Trigger->start();
  SetPlayingControls(true);
}

void frmVisualTransits::cmdStop_Click() {
  Trigger->stop();
  SetPlayingControls(false);
}

void frmVisualTransits::Trigger_Timer() {
  // Any failure stops the animation first, so no step follows while the user reads why;
  // the last drawing stays.
  double factor = 0;
  try {
    factor = Numeric::NumberFromText(txtFactor->text());
  } catch (const ConversionError&) {
    cmdStop_Click();
    Tell(QStringLiteral("The factor must be a number, such as 1, -2 or 0.5."));
    return;
  }
  const OleDate before = TransitMoment;
  if (!StepMoment(factor)) {
    cmdStop_Click();
    return;
  }
  try {
    TransitChart->Calculate();
  } catch (const std::exception&) {
    cmdStop_Click();
    TransitMoment = before;
    txtDate->setText(Transits::DateBoxText(before));
    txtTime->setText(Transits::TimeBoxText(before));
    Tell(QStringLiteral("The planets could not be calculated for this moment and place."));
    return;
  }
  ShowPositions();
  DrawPlanets();
  PlacePlanetLabels();
}

void frmVisualTransits::TickAMPM(int index) {
  optAMPM[static_cast<size_t>(index)]->setChecked(true);
  optAMPM_Click(index);
}

void frmVisualTransits::optAMPM_Click(int index) {
  const QString time = txtTime->text();
  if (time.size() < 5) return;
  bool ok = false;
  const int hour = time.left(2).toInt(&ok);
  if (!ok) return;
  const QString minutes = time.right(2);
  if (index == 1 && hour < 12) {
    txtTime->setText(QStringLiteral("%1.").arg(hour + 12, 2, 10, QLatin1Char('0')) + minutes);
  } else if (index == 0 && hour >= 12) {
    txtTime->setText(QStringLiteral("%1.").arg(hour - 12, 2, 10, QLatin1Char('0')) + minutes);
  }
}

void frmVisualTransits::txtTime_LostFocus() {
  TickAMPM(Numeric::LeadingNumber(txtTime->text()) >= 12 ? 1 : 0);
}

void frmVisualTransits::udFactor_UpClick() {
  const double factor = Numeric::LeadingNumber(txtFactor->text());
  if (factor < 100) txtFactor->setText(Numeric::NumberToPlainText(factor + 1));
}

void frmVisualTransits::udFactor_DownClick() {
  const double factor = Numeric::LeadingNumber(txtFactor->text());
  if (factor > -100) txtFactor->setText(Numeric::NumberToPlainText(factor - 1));
}

void frmVisualTransits::chkPlaLabels_Click() {
  for (QLabel* label : labels_) label->setVisible(chkPlaLabels->isChecked());
}

bool frmVisualTransits::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtDate || watched == txtTime || watched == txtFactor) {
    if (event->type() == QEvent::KeyPress) {
      // Letters and signs past "9" never reach the boxes; digits, "-", "." and control keys do.
      const QString text = static_cast<QKeyEvent*>(event)->text();
      if (!text.isEmpty() && text.at(0) > u'9') return true;
    }
    if (event->type() == QEvent::FocusOut && watched == txtTime) txtTime_LostFocus();
  }
  return ReportPage::eventFilter(watched, event);
}
