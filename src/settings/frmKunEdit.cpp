// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmKunEdit.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <optional>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "engine/config/clsIni.h"

namespace {

// Lets the user try a chart's style, colours and widths on a demo chart, and stores them only when
// the save button is clicked. The constructor builds the controls and then loads the stored values
// into them. From then on each change reaches the demo chart at once: style buttons and width
// boxes through their signals, colour swatches through an event filter. Saving reads the controls
// back, writes the settings, updates the shared record and then emits Saved. Each swatch label
// carries its colour number as a dynamic property under the name below.
const char* const kColorProperty = "colorNumber";

// A whole number that fits the chart's 16-bit widths; nothing for anything else.
std::optional<qint16> WidthOf(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  // The text is parsed as int first, so a number too big for 16 bits is refused instead of
  // wrapped: "40000" parses but exceeds 32767 and gives nothing. Negative widths such as "-5" pass
  // here; the limits 1 and 10 belong to Step().
  if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
    return std::nullopt;
  }
  return static_cast<qint16>(value);
}

// A stored colour number in signed decimal; the default for anything else.
quint32 StoredColor(const QString& key, quint32 fallback) {
  const QString text = AppIni().GetIniString(key, Functions2::ColorText(fallback), QStringLiteral("KUNCOLOR"));
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  // Reading signed and casting back keeps numbers with the top bit set: "-2147483643" becomes
  // 0x80000005. The same number written unsigned, "2147483653", does not fit an int and gives the
  // fallback.
  return ok ? static_cast<quint32>(value) : fallback;
}

// A stored width as the box shows it; "1" for anything that is not a width.
QString StoredWidth(const QString& key) {
  const QString text = AppIni().GetIniString(key, QStringLiteral("1"), QStringLiteral("KUNCOLOR")).trimmed();
  const std::optional<qint16> width = WidthOf(text);
  // The number is printed anew, so "007" shows as "7". A stored width beyond the arrows' limits,
  // such as 25, is kept as it is.
  return width ? QString::number(*width) : QStringLiteral("1");
}

std::optional<QColor> SystemColorDialog(const QColor& current, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(current, parent, QStringLiteral("Color"));
  // QColorDialog reports a cancel as an invalid colour; an empty optional lets the caller keep the
  // old one.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent), Up(new QToolButton(this)), Down(new QToolButton(this)) {
  Up->setArrowType(Qt::UpArrow);
  Down->setArrowType(Qt::DownArrow);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* b : {Up, Down}) {
    b->setFixedSize(18, 12);
    // Without focus of their own, the arrows leave the keyboard focus where it was when they are
    // clicked.
    b->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(b);
  }
}

// An empty chooser is replaced by the system dialog here, so Swatch_Click() can call chooser_
// unchecked; calling an empty std::function would throw.
frmKunEdit::frmKunEdit(SettingsStore& settings, KundaliColors& record, QWidget* parent, ColorChooser chooser)
    : QDialog(parent), settings_(settings), record_(record),
      chooser_(chooser ? std::move(chooser) : ColorChooser(SystemColorDialog)) {
  setWindowTitle(QStringLiteral("Kundli Designer"));
  BuildControls();
  LoadValues();
}

frmKunEdit* frmKunEdit::OpenFromMenu(SettingsStore& settings, KundaliColors& record, ColorChooser chooser) {
  // The QPointer turns null by itself once the window is deleted, so the next call builds a new
  // one. While a window exists, the arguments of a further call are ignored.
  static QPointer<frmKunEdit> open;
  if (!open) {
    open = new frmKunEdit(settings, record, nullptr, std::move(chooser));
    // The window has no parent to delete it. Without this flag closing would only hide it, and
    // reopening would bring back its unsaved changes.
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void frmKunEdit::BuildControls() {
  Frame8 = new QGroupBox(QStringLiteral("Kundli Style"));
  optNorthKun = new QRadioButton(QStringLiteral("N&orth Indian Style"));
  optSouthKun = new QRadioButton(QStringLiteral("&South Indian Style"));
  optEastKun = new QRadioButton(QStringLiteral("&East Indian Style"));
  auto* styles = new QVBoxLayout(Frame8);
  for (QRadioButton* o : {optNorthKun, optSouthKun, optEastKun}) styles->addWidget(o);

  Frame1 = new QGroupBox(QStringLiteral("Line && Border Width"));
  auto* widths = new QGridLayout(Frame1);
  // The control pointers come in by reference, so each call fills the class members named in it.
  const auto widthRow = [&](int row, QLineEdit*& box, UpDownArrows*& arrows, QLabel*& caption, const QString& text) {
    caption = new QLabel(text);
    box = new QLineEdit(QStringLiteral("1"));
    // Widths change only through the arrows: typed keys are never taken.
    box->setReadOnly(true);
    box->setFixedWidth(40);
    box->setAlignment(Qt::AlignRight);
    arrows = new UpDownArrows;
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(box);
    pair->addWidget(arrows);
    widths->addWidget(caption, row, 0);
    widths->addLayout(pair, row, 1, Qt::AlignRight);
  };
  widthRow(0, txtBorderWidth, UpDown1, Label2, QStringLiteral("Border Width"));
  widthRow(1, txtLineWidth, UpDown2, Label3, QStringLiteral("Line Width"));

  frmColors = new QGroupBox(QStringLiteral("Colors"));
  auto* colours = new QGridLayout(frmColors);
  const auto swatchRow = [&](int row, QLabel*& swatch, QLabel*& caption, const QString& text) {
    caption = new QLabel(text);
    swatch = new QLabel;
    swatch->setFixedSize(40, 18);
    swatch->setFrameShape(QFrame::Box);
    // SetSwatch() puts the colour in the palette's Window role, which a label paints only when it
    // fills its own background.
    swatch->setAutoFillBackground(true);
    swatch->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so clicks are caught in eventFilter().
    swatch->installEventFilter(this);
    colours->addWidget(caption, row, 0);
    colours->addWidget(swatch, row, 1, Qt::AlignRight);
  };
  swatchRow(0, picBackColor, Label4, QStringLiteral("Background Color"));
  swatchRow(1, picLineColor, Label5, QStringLiteral("Line Color"));
  swatchRow(2, picBorderColor, Label7, QStringLiteral("Border Color"));
  swatchRow(3, picTxtColor, Label6, QStringLiteral("Text Color"));
  swatchRow(4, picNumberColor, Label8, QStringLiteral("Number Color"));
  Label9 = new QLabel(QStringLiteral("Click on a color to change it."));
  colours->addWidget(Label9, 5, 0, 1, 2);

  Label1 = new QLabel(QStringLiteral("Demo Kundli"));
  kunDemo = new Kundali;
  // Square, as every chart of the report is drawn.
  kunDemo->setFixedSize(340, 340);

  cmdSaveAyanKundStyle = new QPushButton(QStringLiteral("Sa&ve"));
  Command1 = new QPushButton(QStringLiteral("&Close"));
  // Enter must not close the window through a default button.
  cmdSaveAyanKundStyle->setAutoDefault(false);
  Command1->setAutoDefault(false);

  auto* left = new QVBoxLayout;
  left->addWidget(Frame8);
  left->addWidget(Frame1);
  left->addWidget(frmColors);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(Label1);
  right->addWidget(kunDemo);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveAyanKundStyle);
  buttons->addWidget(Command1);
  right->addLayout(buttons);
  auto* main = new QHBoxLayout(this);
  main->addLayout(left);
  main->addLayout(right);
  // The window takes the size its layout asks for and cannot be resized by the user.
  main->setSizeConstraint(QLayout::SetFixedSize);

  // The toggled connections do not exist yet, so the chart is given its style directly.
  optNorthKun->setChecked(true);
  kunDemo->setChartStyle(0);
  // A change of style toggles two buttons, one off and one on; only the one switched on sets the
  // chart. The numbers are 0 North, 1 East and 2 South, here as in loading and saving.
  connect(optNorthKun, &QRadioButton::toggled, this, [this](bool on) { if (on) kunDemo->setChartStyle(0); });
  connect(optEastKun, &QRadioButton::toggled, this, [this](bool on) { if (on) kunDemo->setChartStyle(1); });
  connect(optSouthKun, &QRadioButton::toggled, this, [this](bool on) { if (on) kunDemo->setChartStyle(2); });
  // textChanged also fires for setText(), so a step of the arrows reaches the chart through here.
  connect(txtBorderWidth, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (const auto width = WidthOf(text)) kunDemo->setBorderWidth(*width);
  });
  connect(txtLineWidth, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (const auto width = WidthOf(text)) kunDemo->setLineWidth(*width);
  });
  connect(UpDown1->Up, &QToolButton::clicked, this, [this] { Step(txtBorderWidth, 1); });
  connect(UpDown1->Down, &QToolButton::clicked, this, [this] { Step(txtBorderWidth, -1); });
  connect(UpDown2->Up, &QToolButton::clicked, this, [this] { Step(txtLineWidth, 1); });
  connect(UpDown2->Down, &QToolButton::clicked, this, [this] { Step(txtLineWidth, -1); });
  connect(cmdSaveAyanKundStyle, &QPushButton::clicked, this, &frmKunEdit::cmdSaveAyanKundStyle_Click);
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

void frmKunEdit::LoadValues() {
  switch (Functions2::GetKundStyle(settings_)) {
    case 0: optNorthKun->setChecked(true); break;
    case 1: optEastKun->setChecked(true); break;
    case 2: optSouthKun->setChecked(true); break;
    default: break;  // stays on North, as the window was made
  }
  txtBorderWidth->setText(StoredWidth(QStringLiteral("KunBorderWidth")));
  // The box starts at "1", so loading "1" changes no text and emits no signal; the chart is
  // therefore set directly as well.
  kunDemo->setBorderWidth(WidthOf(txtBorderWidth->text()).value_or(1));
  txtLineWidth->setText(StoredWidth(QStringLiteral("KunLineWidth")));
  kunDemo->setLineWidth(WidthOf(txtLineWidth->text()).value_or(1));
  // The designer's own default background is the system's window colour.
  SetSwatch(picBackColor, StoredColor(QStringLiteral("KunBackColor"), OleColor::kWindowBackground));
  // The chart gets the number kept by the swatch, not the displayed QColor, so both hold the same
  // value.
  kunDemo->setBackColor(SwatchColor(picBackColor));
  SetSwatch(picLineColor, StoredColor(QStringLiteral("KunLineColor"), 0));
  kunDemo->setLineColor(SwatchColor(picLineColor));
  SetSwatch(picBorderColor, StoredColor(QStringLiteral("KunBorderColor"), 0));
  kunDemo->setBorderColor(SwatchColor(picBorderColor));
  SetSwatch(picTxtColor, StoredColor(QStringLiteral("KunTxtColor"), 0));
  kunDemo->setTextColor(SwatchColor(picTxtColor));
  SetSwatch(picNumberColor, StoredColor(QStringLiteral("KunNumColor"), 0));
  kunDemo->setNumberColor(SwatchColor(picNumberColor));

  kunDemo->setHouseNumber(1);
  // Sample content for the demo only; saving does not touch it.
  for (int house = 1; house <= 11; ++house) kunDemo->PlanetPlace(house, QStringLiteral("Planet"));
}

// A label whose property was never set gives 0.
quint32 frmKunEdit::SwatchColor(const QLabel* swatch) { return swatch->property(kColorProperty).toUInt(); }

void frmKunEdit::SetSwatch(QLabel* swatch, quint32 color) {
  // The property keeps the exact number, which is what saving reads; the palette below only
  // displays it.
  swatch->setProperty(kColorProperty, color);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, OleColor::ToQColor(color, palette));
  swatch->setPalette(palette);
}

QLabel* frmKunEdit::ClickedSwatch(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return nullptr;
  auto* mouse = static_cast<QMouseEvent*>(event);
  auto* swatch = qobject_cast<QLabel*>(watched);
  // A label that took the press also gets the release when the mouse has moved off it. The
  // rectangle check lets the user drag away to cancel: on a 40 by 18 swatch, a release at x = 45
  // does not count.
  if (swatch && mouse->button() == Qt::LeftButton && swatch->rect().contains(mouse->position().toPoint())) return swatch;
  return nullptr;
}

bool frmKunEdit::eventFilter(QObject* watched, QEvent* event) {
  if (QLabel* swatch = ClickedSwatch(watched, event)) {
    Swatch_Click(swatch);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmKunEdit::Swatch_Click(QLabel* swatch) {
  // The chart holds the colour of each kind; the swatch mirrors it.
  quint32 (Kundali::*get)() const = nullptr;
  void (Kundali::*set)(quint32) = nullptr;
  // Each swatch is matched with the getter and setter of its colour, so one path below serves all
  // five. Another label returns without opening the chooser.
  if (swatch == picBackColor) get = &Kundali::BackColor, set = &Kundali::setBackColor;
  else if (swatch == picLineColor) get = &Kundali::LineColor, set = &Kundali::setLineColor;
  else if (swatch == picBorderColor) get = &Kundali::BorderColor, set = &Kundali::setBorderColor;
  else if (swatch == picTxtColor) get = &Kundali::TextColor, set = &Kundali::setTextColor;
  else if (swatch == picNumberColor) get = &Kundali::NumberColor, set = &Kundali::setNumberColor;
  else return;
  const std::optional<QColor> chosen = chooser_(OleColor::ToQColor((kunDemo->*get)(), kunDemo->palette()), this);
  if (chosen) (kunDemo->*set)(OleColor::FromQColor(*chosen));
  // This runs after a cancel too. The setter was then skipped, so the swatch gets its old number
  // back, a system colour's index included.
  SetSwatch(swatch, (kunDemo->*get)());
}

void frmKunEdit::Step(QLineEdit* box, int by) {
  const std::optional<qint16> width = WidthOf(box->text());
  if (!width) return;
  // The sign of by gives the direction and a step is always 1. The arrows stop at 1 and 10, but a
  // stored width outside can move back towards them: 25 goes down to 24 and not up.
  if (by < 0 && *width > 1) box->setText(QString::number(*width - 1));
  if (by > 0 && *width < 10) box->setText(QString::number(*width + 1));
}

void frmKunEdit::cmdSaveAyanKundStyle_Click() {
  Functions2::SetKundStyle(settings_, record_, optEastKun->isChecked() ? 1 : optSouthKun->isChecked() ? 2 : 0);

  const clsIni ini = AppIni();
  const QString section = QStringLiteral("KUNCOLOR");
  ini.WriteIniString(QStringLiteral("KunLineWidth"), txtLineWidth->text(), section);
  ini.WriteIniString(QStringLiteral("KunBorderWidth"), txtBorderWidth->text(), section);
  // ColorText() also makes the default text in StoredColor(), so saving and loading share one text
  // form.
  ini.WriteIniString(QStringLiteral("KunBackColor"), Functions2::ColorText(SwatchColor(picBackColor)), section);
  ini.WriteIniString(QStringLiteral("KunLineColor"), Functions2::ColorText(SwatchColor(picLineColor)), section);
  ini.WriteIniString(QStringLiteral("KunBorderColor"), Functions2::ColorText(SwatchColor(picBorderColor)), section);
  ini.WriteIniString(QStringLiteral("KunTxtColor"), Functions2::ColorText(SwatchColor(picTxtColor)), section);
  ini.WriteIniString(QStringLiteral("KunNumColor"), Functions2::ColorText(SwatchColor(picNumberColor)), section);

  // The record is updated along with the ini section, so charts styled from it need not read the
  // file again.
  record_.BackColor = SwatchColor(picBackColor);
  record_.BorderColor = SwatchColor(picBorderColor);
  record_.LineColor = SwatchColor(picLineColor);
  record_.NumberColor = SwatchColor(picNumberColor);
  record_.TextColor = SwatchColor(picTxtColor);
  record_.LineWidth = WidthOf(txtLineWidth->text()).value_or(1);
  record_.BorderWidth = WidthOf(txtBorderWidth->text()).value_or(1);
  // Emitted last, so a listener finds both the stored values and the record up to date.
  emit Saved();
}
