// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/kp/KPPage.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <algorithm>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "state/AppState.h"
#include "texts/PageTexts.h"

namespace {
// Supplies the building blocks of a tabular page. A page turns column widths into edges, makes a
// table from them, and passes that table to the heading and column builders, which read their
// positions from it, so the geometry is worked out in one place. Other methods reach the chart,
// style and calculator, and a last group measures text in twips and breaks it to fit a cell.
// Measurements take the wider of screen and paper, so a line broken here fits on both.
constexpr int kBandHeight = 400;
constexpr int kInset = 60;
}  // namespace

// The form name is kept as a pointer, not copied, so it must outlive the page, as a string literal
// does. The chart is picked up once, here; without an application state the pointer stays null.
KPPage::KPPage(const char* form, QWidget* parent) : ReportPage(parent), form_(form) {
  setObjectName(QLatin1String(form));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
}

// Works out the table from top to bottom: band, a gap of 40, the rows, and 40 more. A band at 2340
// with 13 rows of 300 puts the first row at 2780 and the bottom at 6720. The edges must not be
// empty, as the first and last are read directly.
KPPage::Table KPPage::AddTable(const QString& groundName, const QString& bandName, std::vector<int> edges,
                               int bandTop, int rows, int rowStep) {
  Table table;
  table.edges = std::move(edges);
  table.bandTop = bandTop;
  table.rowsTop = bandTop + kBandHeight + 40;
  table.rowStep = rowStep;
  const int left = table.edges.front();
  const int width = table.edges.back() - left;
  const int bottom = table.rowsTop + rows * rowStep + 40;
  table.bottom = bottom;
  table.ground = AddShape(groundName, PageSurface::ShapeKind::Rectangle, QRect(left, bandTop, width, bottom - bandTop));
  table.band = AddShape(bandName, PageSurface::ShapeKind::Rectangle, QRect(left, bandTop, width, kBandHeight));
  // Skips the first and last edge, which are the table's sides. The rule on edge i lands at index
  // i - 1, which AddHeading relies on.
  for (size_t i = 1; i + 1 < table.edges.size(); ++i) {
    table.rules << AddLine(QStringLiteral("%1_rule%2").arg(groundName).arg(i), QPoint(table.edges[i], bandTop),
                           QPoint(table.edges[i], bottom));
  }
  return table;
}

// A negative last means a heading over one column. For columns 1 to 2 the label runs from edge 1
// to edge 3, and the rule on edge 2 is shortened so that it does not cut through the heading.
QLabel* KPPage::AddHeading(const Table& table, const QString& name, int first, int last) {
  if (last < 0) last = first;
  const int left = table.edges[static_cast<size_t>(first)];
  const int right = table.edges[static_cast<size_t>(last) + 1];
  for (int column = first + 1; column <= last; ++column) {
    PlaceLine(table.rules[column - 1], QPoint(table.edges[static_cast<size_t>(column)], table.bandTop + kBandHeight),
              QPoint(table.edges[static_cast<size_t>(column)], table.bottom));
  }
  QLabel* label = AddLabel(name, QRect(left + kInset, table.bandTop + 50, right - left - 2 * kInset, kBandHeight - 60));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

// Each cell is inset by 60 on both sides, so a column 1380 wide leaves 1260 for text.
QList<QLabel*> KPPage::AddColumn(const Table& table, const char* name, int column, int count, Qt::Alignment align) {
  QList<QLabel*> cells;
  const int left = table.edges[static_cast<size_t>(column)];
  const int right = table.edges[static_cast<size_t>(column) + 1];
  for (int row = 0; row < count; ++row) {
    QLabel* cell = AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row),
                            QRect(left + kInset, table.rowsTop + row * table.rowStep, right - left - 2 * kInset,
                                  table.rowStep));
    cell->setAlignment(align | Qt::AlignTop);
    cells << cell;
  }
  return cells;
}

QList<QLabel*> KPPage::AddNamesColumn(const Table& table, const char* name, int column, int count) {
  QList<QLabel*> cells;
  const int left = table.edges[static_cast<size_t>(column)];
  const int right = table.edges[static_cast<size_t>(column) + 1];
  for (int row = 0; row < count; ++row) {
    CellTextLabel* cell = AddCellLabel(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row),
                                       QRect(left + kInset, table.rowsTop + row * table.rowStep,
                                             right - left - 2 * kInset, table.rowStep));
    cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cells << cell;
  }
  return cells;
}

// Gives one more edge than there are widths: 1380 and 1200 become 480, 1860 and 3060.
std::vector<int> KPPage::Edges(std::initializer_list<int> widths) {
  std::vector<int> edges{kLeft};
  for (int width : widths) edges.push_back(edges.back() + width);
  return edges;
}

QLabel* KPPage::AddTitle(const QString& name, int top) {
  QLabel* label = AddLabel(name, QRect(kLeft, top, kWidth, 420));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

clsPlanets& KPPage::Chart() const { return PageSteps::Chart(chart_); }

// The chart is asked for before the state is used, and its result is dropped. The calculator
// itself comes from the current state.
clsKPSystem& KPPage::KP() const {
  Chart();
  return AppState::Current().KP();
}

// The house must be 1 to 12, as it indexes the numerals directly; 4 gives "IV.".
QString KPPage::HouseLabel(int house) {
  static const char* const kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  return QLatin1String(kNumerals[house - 1]) + u'.';
}

PageStyle& KPPage::Style() { return AppState::Current().Style(); }

QString KPPage::Symbol(int n) const { return Functions2::GetSymbol(n, Chart(), AppState::Current().Symbols); }

void KPPage::ShowPersonName() { lblName->setText(Chart().Person().Name()); }

void KPPage::SetCaptions(std::initializer_list<Caption> captions) {
  clsPlanets& chart = Chart();
  for (const Caption& c : captions) c.label->setText(chart.GetHeadValue(1, c.head, c.category).ToText());
}

void KPPage::PaintTable(const Table& table) {
  const PageColors& colors = Style().Colors;
  table.ground->SetFillColor(colors.TableBackCol);
  table.band->SetFillColor(colors.TableHeadCol);
}

namespace {

// A device of a twip a dot measures a run as paper has it, free of the screen's rounding.
const QImage& Paper() {
  // There are 1440 twips to an inch and 0.0254 metres to an inch, which rounds to 56693 dots a
  // metre. One dot is then one twip, so widths measured on this device need no conversion.
  static const QImage paper = [] {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = static_cast<int>(1440 / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return paper;
}

}  // namespace

double KPPage::RunWidth(const QString& text, const QFont& font) {
  const double screen = QFontMetricsF(font).horizontalAdvance(text) * PageSurface::kTwipsPerLayoutPixel;
  const double printed = QFontMetricsF(Kundali::PdfFont(font), &Paper()).horizontalAdvance(text);
  return std::max(screen, printed);
}

double KPPage::LineSpacing(const QFont& font) {
  const double screen = QFontMetricsF(font).lineSpacing() * PageSurface::kTwipsPerLayoutPixel;
  const double printed = QFontMetricsF(Kundali::PdfFont(font), &Paper()).lineSpacing();
  return std::max(screen, printed);
}

// Fills lines greedily: the text is cut into pieces that each start with a separator, and a piece
// goes onto the current line while it fits. The cell must already have its final font and width,
// since both decide the breaks.
int KPPage::BreakBefore(QLabel* cell, const QString& separator) {
  const QString text = cell->text();
  const QFont font = cell->font();
  const double room = TwipsOf(cell).width();
  if (separator.isEmpty() || RunWidth(text, font) <= room) return 1;
  QStringList pieces;
  qsizetype from = 0;
  // The search starts at 1 so that a separator opening the text does not yield an empty first
  // piece. With " - " as separator, "A - B - C" gives "A", " - B" and " - C".
  for (qsizetype at = text.indexOf(separator, 1); at > 0; at = text.indexOf(separator, at + separator.size())) {
    pieces << text.mid(from, at - from);
    from = at;
  }
  pieces << text.mid(from);
  QStringList lines;
  QString line;
  for (const QString& piece : pieces) {
    // Measured trimmed because lines are stored trimmed. An empty line accepts any piece, so a
    // name wider than the cell stands on its own line and overruns instead of being split.
    if (!line.isEmpty() && RunWidth((line + piece).trimmed(), font) > room) {
      lines << line.trimmed();
      line.clear();
    }
    line += piece;
  }
  lines << line.trimmed();
  cell->setText(lines.join(u'\n'));
  return static_cast<int>(lines.size());
}
