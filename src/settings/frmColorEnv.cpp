// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmColorEnv.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "engine/config/YourDetails.h"
#include "engine/config/clsIni.h"
#include "pages/common/PageStyleSetters.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "texts/ColorThemes.h"

namespace {

// The glyph of the program's symbol font that report pages show as their logo.
const QString kLogoGlyph = QString(QChar(0x00B2));

// Only the text colour changes: the label's own palette is copied, altered and set back, so its
// other roles stay as they were.
void SetTextColor(QLabel* label, quint32 color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, OleColor::ToQColor(color, palette));
  label->setPalette(palette);
}

// Places the label by hand at a fixed position, since the demo page has no layout. The page is its
// parent and so deletes it with itself.
QLabel* DemoLabel(const QString& text, QWidget* page, int points, bool bold, QRect where) {
  auto* label = new QLabel(text, page);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(points);
  font.setBold(bold);
  label->setFont(font);
  label->setGeometry(where);
  return label;
}

// The symbol font has to be set first: the size is then changed on the font read back from the
// label, which keeps the family that shows the glyph as a logo. Building a new font here would
// lose it.
QLabel* LogoLabel(QWidget* page, int points, QRect where) {
  auto* label = new QLabel(kLogoGlyph, page);
  Functions2::SetSymbolFont(label);
  QFont font = label->font();
  font.setPointSize(points);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(where);
  // The click goes to the shape under it.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// The dialog returns an invalid colour when it is cancelled. That becomes nullopt, which
// Swatch_Click takes as "leave the swatch alone".
std::optional<QColor> SystemColorDialog(const QColor& current, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(current, parent, QStringLiteral("Color"));
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

}  // namespace

// ---- Demo page elements ----

DemoShape::DemoShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

// Only stores the colours. The drawing follows in paintEvent, and several changes made in one go
// end in a single repaint.
void DemoShape::SetColors(quint32 fill, quint32 border) {
  fill_ = fill;
  border_ = border;
  update();
}

void DemoShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(OleColor::ToQColor(fill_, palette()));
  p.setPen(QPen(OleColor::ToQColor(border_, palette()), 1.5));
  // The pen is 1.5 wide and centred on the outline, so 0.75 of it lies outside. The inset of 1 on
  // each side keeps the border from being cut off: a 46 x 46 widget draws a 44 x 44 circle.
  const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (kind_ == Kind::Circle) {
    p.drawEllipse(area);
  } else {
    p.drawRect(area);
  }
}

DemoLine::DemoLine(QWidget* parent) : QWidget(parent) {}

void DemoLine::SetColor(quint32 color) {
  color_ = color;
  update();
}

// The line has no pen or width of its own: its thickness is the height or width given by
// setGeometry.
void DemoLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), OleColor::ToQColor(color_, palette()));
}

// ---- The window ----

frmColorEnv::frmColorEnv(SettingsStore& settings, const Database& mainDatabase, PageStyle& style,
                         MessageSink& messages, QWidget* parent, ColorChooser chooser)
    : QWidget(parent), settings_(settings), db_(mainDatabase), style_(style), messages_(messages),
      chooser_(chooser ? std::move(chooser) : ColorChooser(SystemColorDialog)) {
  // The two Build calls come first because the layouts further down take the frames, the caption
  // and the demo page they create, and the loading at the end fills their swatches and chart.
  setWindowTitle(QStringLiteral("Page Designer"));
  BuildSwatches();
  BuildDemoPage();

  lblThemes = new QLabel(QStringLiteral("Themes"));
  cmbTheme = new QComboBox;
  cmbTheme->setEditable(true);
  // Return in the box must not add the typed text as an entry: entries stand for stored themes and
  // come only from FillThemeList and a successful save.
  cmbTheme->setInsertPolicy(QComboBox::NoInsert);
  cmbTheme->setMinimumContentsLength(22);
  lblThemes->setBuddy(cmbTheme);
  cmdSaveTheme = new QPushButton(QStringLiteral("Save Scheme"));
  cmdDelTheme = new QPushButton(QStringLiteral("Delete"));
  cmdSaveAyanKundStyle = new QPushButton(QStringLiteral("&Save"));
  cmdClose = new QPushButton(QStringLiteral("&Close"));

  auto* left = new QVBoxLayout;
  left->addWidget(fraColors);
  left->addWidget(fraColors2);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(lblDemoPage);
  right->addWidget(picDemo);
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addSpacing(6);
  top->addLayout(right);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblThemes);
  bottom->addWidget(cmbTheme);
  bottom->addWidget(cmdSaveTheme);
  bottom->addWidget(cmdDelTheme);
  bottom->addStretch();
  bottom->addWidget(cmdSaveAyanKundStyle);
  bottom->addWidget(cmdClose);
  auto* main = new QVBoxLayout(this);
  main->addLayout(top);
  main->addSpacing(4);
  main->addLayout(bottom);
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Load.
  workingChart_ = style_.Kundali;
  // closeEvent puts this copy back in force, so it has to be taken before a theme or the designer
  // can change anything. Only a save replaces it.
  savedChart_ = style_.Kundali;
  Functions2::ApplyKundaliColors(*kunDemo, style_.Kundali);
  // A sample text in each of the twelve signs, so that the chart's text colour has something to
  // show on.
  for (int sign = 1; sign <= 12; ++sign) kunDemo->PlanetPlace(sign, QStringLiteral("Pl"));
  kunDemo->setChartStyle(Functions2::GetKundStyle(settings_));
  FillThemeList();
  // Needs the swatches and the demo page built: the colours go onto the swatches first and are
  // read back from there to paint the page.
  ShowPageColors(style_.Colors);
  workingPage_ = style_.Colors;
  // Only the name comes back. The theme is not loaded, so the window opens with the colours in
  // force even where they differ from the theme of that name.
  cmbTheme->setEditText(AppIni().GetIniString(QStringLiteral("ThemeName"), QString(), QStringLiteral("PAGECOLORS")));

  // The activated signal comes from a choice by the user, not from setCurrentIndex or setEditText,
  // so refilling the list or restoring its text loads no theme.
  connect(cmbTheme, &QComboBox::activated, this, &frmColorEnv::cmbTheme_Click);
  connect(cmdSaveTheme, &QPushButton::clicked, this, &frmColorEnv::cmdSaveTheme_Click);
  connect(cmdDelTheme, &QPushButton::clicked, this, &frmColorEnv::cmdDelTheme_Click);
  connect(cmdSaveAyanKundStyle, &QPushButton::clicked, this, &frmColorEnv::cmdSaveAyanKundStyle_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmColorEnv::Unload);
  connect(kunDemo, &Kundali::Click, this, &frmColorEnv::kunDemo_Click);
  // Esc closes the window from whichever of its controls has the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &frmColorEnv::Unload);
}

frmColorEnv::~frmColorEnv() = default;

// Besides creating the controls, this fills swatches_, the table that ties each swatch to its
// PageColors field. SwatchColors and ShowPageColors work from that table alone, so a new page
// colour needs an add line here, and one in PaintDemoPage to be seen. A field left out would be
// saved with the default of a fresh PageColors, whatever was in force.
void frmColorEnv::BuildSwatches() {
  fraColors = new QGroupBox(QStringLiteral("Color Selector"));
  fraColors2 = new QGroupBox(QStringLiteral("Color Selector"));
  auto* first = new QGridLayout(fraColors);
  auto* second = new QGridLayout(fraColors2);
  for (QGridLayout* grid : {first, second}) {
    grid->setVerticalSpacing(5);
    grid->setHorizontalSpacing(14);
  }
  // The swatch is a reference to the member pointer, so the call itself sets picPerNameCol and the
  // others.
  const auto add = [this](QGridLayout* grid, QLabel*& swatch, const QString& caption, quint32 PageColors::*field) {
    // An empty QGridLayout already reports one row, so the first swatch goes into row 1, the next
    // into row 2 and so on. Row 0 stays empty and takes no height.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    swatch = new QLabel;
    swatch->setFixedSize(40, 18);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setToolTip(QStringLiteral("Click to choose the color."));
    // A QLabel has no click signal, so the window watches the swatch's events in eventFilter.
    swatch->installEventFilter(this);
    grid->addWidget(label, row, 0);
    grid->addWidget(swatch, row, 1, Qt::AlignRight);
    swatches_.append({swatch, field});
  };
  add(first, picPerNameCol, QStringLiteral("Person's Name"), &PageColors::PerNameCol);
  add(first, picTopLogoCol, QStringLiteral("Top Logo Text"), &PageColors::TopLogoCol);
  add(first, picTopLogoBackCol, QStringLiteral("Top Logo Back"), &PageColors::TopLogoBackCol);
  add(first, picTopLineCol, QStringLiteral("Top Line"), &PageColors::TopLineCol);
  add(first, picFrontLogoCol, QStringLiteral("Front Logo Text"), &PageColors::FrontLogoCol);
  add(first, picFrontLogoBackCol, QStringLiteral("Front Logo Back"), &PageColors::FrontLogoBackCol);
  add(first, picHeadingCol, QStringLiteral("Heading"), &PageColors::HeadingCol);
  add(first, picSubheadCol, QStringLiteral("Subheading"), &PageColors::SubHeadCol);
  add(first, picNormTextCol, QStringLiteral("Normal Text"), &PageColors::NormTextCol);
  add(first, picTableBackCol, QStringLiteral("Table Background"), &PageColors::TableBackCol);
  add(first, picTableHeadCol, QStringLiteral("Table Header Back"), &PageColors::TableHeadCol);
  add(second, picTableHeadText, QStringLiteral("Table Head Text"), &PageColors::TableHeadText);
  add(second, picCompanyNameCol, QStringLiteral("Company Name"), &PageColors::CompanyNameCol);
  add(second, picCompanyAddrCol, QStringLiteral("Company Address"), &PageColors::CompanyAddressCol);
  add(second, picCircleBorderCol, QStringLiteral("Circle Border"), &PageColors::CircleBorderCol);
}

// Parts are laid out in fixed pixels. The order of creation matters: a later sibling is drawn over
// an earlier one, so each circle or table area is created before the logo, text or rules that lie
// on it. PaintDemoPage gives the parts their page colours afterwards.
void frmColorEnv::BuildDemoPage() {
  lblDemoPage = new QLabel(QStringLiteral("Demo Page"));
  QFont caption = lblDemoPage->font();
  caption.setBold(true);
  lblDemoPage->setFont(caption);

  // A report page in small: white, without a border, its parts where a page has them.
  picDemo = new QFrame;
  picDemo->setFrameShape(QFrame::NoFrame);
  picDemo->setAutoFillBackground(true);
  QPalette white = picDemo->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  picDemo->setPalette(white);
  picDemo->setFixedSize(440, 468);

  shpTopLogoBack = new DemoShape(DemoShape::Kind::Circle, picDemo);
  shpTopLogoBack->setGeometry(16, 12, 46, 46);
  lblTopLogo = LogoLabel(picDemo, 22, QRect(16, 12, 46, 46));
  lblPersonName = DemoLabel(QStringLiteral("Person's Name"), picDemo, 15, true, QRect(74, 18, 350, 30));
  for (int i = 0; i < 2; ++i) {
    lineTop[i] = new DemoLine(picDemo);
    // A double rule: the first line at y 66 is 2 pixels thick, the second at y 70 is 1 pixel.
    lineTop[i]->setGeometry(16, 66 + 4 * i, 408, i == 0 ? 2 : 1);
  }

  lblHeading = DemoLabel(QStringLiteral("Heading"), picDemo, 14, true, QRect(16, 80, 200, 26));
  lblSubhead[0] = DemoLabel(QStringLiteral("Subhead"), picDemo, 11, true, QRect(16, 110, 200, 22));
  lblNormText = DemoLabel(QStringLiteral("Normal Text"), picDemo, 10, false, QRect(16, 134, 200, 20));

  // The table: a band at its head, two columns of three rows.
  const QRect table(16, 166, 196, 120);
  shpTableBack = new DemoShape(DemoShape::Kind::Rectangle, picDemo);
  shpTableBack->setGeometry(table);
  shpTableTop = new DemoShape(DemoShape::Kind::Rectangle, picDemo);
  shpTableTop->setGeometry(table.left(), table.top(), table.width(), 26);
  // The second "Subhead" stands on the table's band and takes TableHeadText, while the first takes
  // SubHeadCol.
  lblSubhead[1] = DemoLabel(QStringLiteral("Subhead"), picDemo, 11, true, QRect(table.left() + 8, table.top() + 2, 180, 22));
  const QColor rule(128, 128, 128);
  // The rules are not kept in members: picDemo owns them, and they stay grey whatever the swatches
  // show.
  const auto ruleLine = [&](int x, int y, int w, int h) {
    auto* line = new DemoLine(picDemo);
    line->setGeometry(x, y, w, h);
    line->SetColor(OleColor::FromQColor(rule));
  };
  // Below the 26-pixel band the rules fall at y 166 + 26 + 31 = 223 and at 254, which leaves rows
  // of about 31 pixels down to the edge at 286. Starting 1 pixel in and being 2 shorter keeps them
  // off the side borders.
  for (int row = 1; row <= 2; ++row) ruleLine(table.left() + 1, table.top() + 26 + row * 31, table.width() - 2, 1);
  // The column rule stands at x 16 + 98 = 114 and runs from y 192 for 93 pixels, so it stops 1
  // pixel short of the table's lower edge.
  ruleLine(table.left() + table.width() / 2, table.top() + 26, 1, table.height() - 27);
  lblTable = DemoLabel(QStringLiteral("Table"), picDemo, 10, false,
                       QRect(table.left() + 8, table.top() + 33, table.width() / 2 - 12, 20));

  kunDemo = new Kundali(picDemo);
  kunDemo->setGeometry(228, 80, 196, 196);
  kunDemo->setCursor(Qt::PointingHandCursor);
  kunDemo->setToolTip(QStringLiteral("Click to open Kundli designer."));
  lblKunHint = DemoLabel(QStringLiteral("Click to open Kundli designer."), picDemo, 8, false, QRect(228, 280, 196, 18));
  lblKunHint->setAlignment(Qt::AlignHCenter);

  // The front page: its logo in a circle, the user's own name and address beside it.
  const QRect front(24, 330, 96, 96);
  shpFrontLogoBack = new DemoShape(DemoShape::Kind::Circle, picDemo);
  shpFrontLogoBack->setGeometry(front);
  lblFrontLogo = LogoLabel(picDemo, 44, front);
  // QRect::bottom() is the last row inside the rectangle, 330 + 96 - 1 = 425, so the caption
  // starts at y 431.
  lblFrontLogoCaption = DemoLabel(QStringLiteral("Front Logo"), picDemo, 9, false, QRect(front.left(), front.bottom() + 6, front.width(), 18));
  lblFrontLogoCaption->setAlignment(Qt::AlignHCenter);
  lblCompName = DemoLabel(YourDetails::PreviewName(), picDemo, 14, true, QRect(144, 352, 280, 26));
  lblCompAddress = DemoLabel(YourDetails::PreviewAddress(), picDemo, 9, false, QRect(144, 382, 280, 36));
  lblCompAddress->setWordWrap(true);
  lblCompAddress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // These captions belong to no page colour and get their dark grey once, here. With three equal
  // bytes the value is the same in either order of red and blue.
  for (QLabel* label : {lblFrontLogoCaption, lblKunHint, lblTable}) SetTextColor(label, 0x404040);
}

// The swatches themselves hold the colours being edited. Painting and saving both read them
// through here, so what is seen and what is stored cannot drift apart.
PageColors frmColorEnv::SwatchColors() const {
  PageColors colors;
  for (const SwatchField& s : swatches_) colors.*s.field = frmKunEdit::SwatchColor(s.swatch);
  return colors;
}

// The swatches must be set before the painting, which reads its colours back from them.
void frmColorEnv::ShowPageColors(const PageColors& colors) {
  for (const SwatchField& s : swatches_) frmKunEdit::SetSwatch(s.swatch, colors.*s.field);
  PaintDemoPage();
}

// Repaints every coloured part from the swatches, also when just one has changed. The circle
// border colour serves both logos; the table's two areas keep a fixed grey border.
void frmColorEnv::PaintDemoPage() {
  const PageColors c = SwatchColors();
  SetTextColor(lblPersonName, c.PerNameCol);
  SetTextColor(lblTopLogo, c.TopLogoCol);
  shpTopLogoBack->SetColors(c.TopLogoBackCol, c.CircleBorderCol);
  for (DemoLine* line : lineTop) line->SetColor(c.TopLineCol);
  SetTextColor(lblFrontLogo, c.FrontLogoCol);
  shpFrontLogoBack->SetColors(c.FrontLogoBackCol, c.CircleBorderCol);
  SetTextColor(lblHeading, c.HeadingCol);
  SetTextColor(lblSubhead[0], c.SubHeadCol);
  SetTextColor(lblNormText, c.NormTextCol);
  shpTableBack->SetColors(c.TableBackCol, 0x808080);
  shpTableTop->SetColors(c.TableHeadCol, 0x808080);
  SetTextColor(lblSubhead[1], c.TableHeadText);
  SetTextColor(lblCompName, c.CompanyNameCol);
  SetTextColor(lblCompAddress, c.CompanyAddressCol);
}

// A click on a swatch is used up here. For anything else ClickedSwatch gives null and the event
// goes on to the base class.
bool frmColorEnv::eventFilter(QObject* watched, QEvent* event) {
  if (QLabel* swatch = frmKunEdit::ClickedSwatch(watched, event)) {
    Swatch_Click(swatch);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Waits for the chooser, then changes the swatch and the demo page only. The style in force stays
// as it is until cmdSaveAyanKundStyle_Click.
void frmColorEnv::Swatch_Click(QLabel* swatch) {
  const std::optional<QColor> chosen =
      chooser_(OleColor::ToQColor(frmKunEdit::SwatchColor(swatch), swatch->palette()), this);
  if (!chosen) return;
  frmKunEdit::SetSwatch(swatch, OleColor::FromQColor(*chosen));
  PaintDemoPage();
}

// ---- Themes ----

void frmColorEnv::ReportDatabaseError(const QString& what, const std::exception& error) {
  messages_.Show({QStringLiteral("Database Error"), what + QStringLiteral("\n") + DatabaseErrorText(error),
                  MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
}

// Reads the theme names anew while keeping the text in the box, which may be a name still being
// typed. If the read fails, the list is left empty but the text still comes back.
void frmColorEnv::FillThemeList() {
  const QString shown = cmbTheme->currentText();
  const QSignalBlocker block(cmbTheme);
  cmbTheme->clear();
  try {
    for (const ColorThemes::Theme& theme : ColorThemes(db_).List()) cmbTheme->addItem(theme.ThemeName);
  } catch (const DatabaseError& error) {
    ReportDatabaseError(QStringLiteral("The themes could not be read."), error);
  }
  // Adding to an empty box makes its first entry current and shows its name. The selection is
  // therefore cleared, and the kept text is put back after it.
  cmbTheme->setCurrentIndex(-1);
  cmbTheme->setEditText(shown);
}

void frmColorEnv::cmbTheme_Click(int index) {
  try {
    // A theme no longer found leaves the swatches, the chart and themeFile_ as they were.
    const std::optional<ColorThemes::Theme> theme = ColorThemes(db_).Find(cmbTheme->itemText(index));
    if (!theme) return;
    themeFile_ = theme->Themesection;
    LoadThemeFile();
  } catch (const DatabaseError& error) {
    ReportDatabaseError(QStringLiteral("The theme could not be read."), error);
  }
}

// Shows the theme's colours on the swatches and the demo chart through the working copies. The
// style is not touched, so reports keep their colours until a save.
void frmColorEnv::LoadThemeFile() {
  const QString file = themeFile_ + QStringLiteral(".ini");
  workingPage_ = Functions2::LoadThemePageColors(file);
  ShowPageColors(workingPage_);
  Functions2::LoadThemeChartColors(workingChart_, file);
  Functions2::ApplyKundaliColors(*kunDemo, workingChart_);
}

void frmColorEnv::cmdSaveTheme_Click() {
  const QString name = cmbTheme->currentText().trimmed();
  if (name.isEmpty()) {
    messages_.Show({QStringLiteral("Invalid Theme Name"),
                    QStringLiteral("Please type a name for the color scheme in the Themes box."),
                    MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
    cmbTheme->setFocus();
    return;
  }
  try {
    // The theme keeps the chart colours in force, not a theme's shown on the demo chart.
    const auto [theme, added] = ColorThemes(db_).Save(name, SwatchColors(), style_.Kundali);
    themeFile_ = theme.Themesection;
    // A theme saved under a name already stored has its entry in the list, so only a new one is
    // added.
    if (added) cmbTheme->addItem(theme.ThemeName);
  } catch (const DatabaseError& error) {
    ReportDatabaseError(QStringLiteral("The theme could not be saved."), error);
    FillThemeList();
  }
}

void frmColorEnv::cmdDelTheme_Click() {
  try {
    // When nothing was deleted, the box keeps its text and the list stays.
    if (!ColorThemes(db_).Delete(cmbTheme->currentText().trimmed())) return;
  } catch (const DatabaseError& error) {
    ReportDatabaseError(QStringLiteral("The theme could not be deleted."), error);
  }
  // The text has to go before the refill, because FillThemeList puts back whatever the box shows.
  cmbTheme->setEditText(QString());
  FillThemeList();
}

// ---- Saving and the chart designer ----

void frmColorEnv::cmdSaveAyanKundStyle_Click() {
  // What is stored is what the demo shows, and from now on exactly that is in force.
  KundaliColors chart = style_.Kundali;
  // The copy starts from the chart colours in force, so fields not read from the demo chart keep
  // their values.
  chart.BackColor = kunDemo->BackColor();
  chart.LineColor = kunDemo->LineColor();
  chart.BorderColor = kunDemo->BorderColor();
  chart.TextColor = kunDemo->TextColor();
  chart.NumberColor = kunDemo->NumberColor();
  chart.LineWidth = kunDemo->LineWidth();
  chart.BorderWidth = kunDemo->BorderWidth();
  style_.Colors = SwatchColors();
  Functions2::SaveKundaliColors(chart);
  Functions2::SavePageColors(style_.Colors);
  AppIni().WriteIniString(QStringLiteral("ThemeName"), cmbTheme->currentText(), QStringLiteral("PAGECOLORS"));
  style_.Kundali = chart;
  // Without this, closing the window would put back the chart colours from before the save.
  savedChart_ = chart;
  workingChart_ = chart;
}

void frmColorEnv::kunDemo_Click() {
  // The colours the demo chart shows are tried in the designer; they stay in force only if
  // the designer saves.
  style_.Kundali = workingChart_;
  frmKunEdit designer(settings_, style_.Kundali, window(), chooser_);
  // A save in the designer moves the colours that closing puts back. The signal arrives while exec
  // still runs, when style_.Kundali is what the designer has saved.
  connect(&designer, &frmKunEdit::Saved, this, [this] { savedChart_ = style_.Kundali; });
  designer.setWindowModality(Qt::ApplicationModal);
  designer.exec();
  // Whether the designer saved or not, the demo chart and the working copy take what it left in
  // force, so the two agree for the next click or save.
  Functions2::ApplyKundaliColors(*kunDemo, style_.Kundali);
  workingChart_ = style_.Kundali;
}

// In an MDI area the parent is the frame, and closing that closes the widget inside it too. Either
// way closeEvent runs and puts the chart colours back.
void frmColorEnv::Unload() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->close();
  } else {
    close();
  }
}

void frmColorEnv::closeEvent(QCloseEvent* event) {
  // Takes back chart colours that kunDemo_Click put in force for a trial. The page colours need no
  // such step, since this window changes style_.Colors only when it saves.
  style_.Kundali = savedChart_;
  QWidget::closeEvent(event);
}
