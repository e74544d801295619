// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/chakras/frmSadeSati.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "state/AppState.h"

namespace {

// Column left edges and the table's right edge, in twips of the page.
constexpr int kColumns[] = {600, 3120, 4920, 6960, 9000, 10815};
// The heights build on one another: the band starts at 2400 - 60 = 2340 and is 2880 - 2340 - 60 =
// 480 high, so it ends 60 above the first row. The table's bottom follows from kMaxRows, which
// keeps the notes below the table if that limit changes.
constexpr int kTitleTop = 1800;
constexpr int kHeadTop = 2400;
constexpr int kFirstRow = 2880;
constexpr int kRowStep = 360;
constexpr int kTableLeft = 480;
constexpr int kTableRight = 10920;
constexpr int kBandTop = kHeadTop - 60;
constexpr int kBandHeight = kFirstRow - kBandTop - 60;
constexpr int kTableBottom = kFirstRow + SadeSati::kMaxRows * kRowStep + 60;
// The notes under the table: room for two lines of the zone's wording, then the table's end.
constexpr QRect kDateZoneBox(600, kTableBottom + 120, 10215, 600);
// It starts at the same top as the zone note. The two never show text on the same spot, because
// ShowDateZone moves this one down whenever it fills the other.
constexpr QRect kTableEndBox(600, kTableBottom + 120, 10215, 360);
constexpr quint32 kGridColor = 0x808080;

PageStyle& Style() { return AppState::Current().Style(); }

// The zone's wording for a language that has none of its own.
const QString kDateZoneEnglish = QStringLiteral(
    "Dates of entering and leaving are given in Indian Standard Time (GMT +05:30). In the birth's own time zone an "
    "entry or exit near midnight may fall a day earlier or later.");

// Day and month are padded to two digits and the year to four, so 5 March 1987 reads 05-03-1987.
QString DateText(OleDate date) {
  return QStringLiteral("%1-%2-%3")
      .arg(date.Day(), 2, 10, QLatin1Char('0'))
      .arg(date.Month(), 2, 10, QLatin1Char('0'))
      .arg(date.Year(), 4, 10, QLatin1Char('0'));
}

}  // namespace

// The steps pass their results through listing_: MakeSadeSati fills it, FillRows shows its rows,
// and ShowDateZone looks at whether there are any. The headings come before them and set the fonts
// of the cells, and Layout comes before everything, as it creates the labels.
frmSadeSati::frmSadeSati(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmSadeSati"));
  setWindowTitle(QStringLiteral("Sadesati"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  PageSteps::Run("frmSadeSati", "SetSadeSatiHeadings", [this] { SetSadeSatiHeadings(); });
  PageSteps::Run("frmSadeSati", "SetSadeSatiColours", [this] { SetSadeSatiColours(); });
  PageSteps::Run("frmSadeSati", "MakeSadeSati", [this] { MakeSadeSati(); });
  // The passages found before a failure are shown all the same.
  PageSteps::Run("frmSadeSati", "FillRows", [this] { FillRows(); });
  PageSteps::Run("frmSadeSati", "ShowDateZone", [this] { ShowDateZone(); });
}

frmSadeSati::~frmSadeSati() = default;

void frmSadeSati::Layout() {
  // Shape1 is the ground of the whole table and Shape2 the band behind the column heads, both with
  // the same left edge, top and width.
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle,
                    QRect(kTableLeft, kBandTop, kTableRight - kTableLeft, kTableBottom - kBandTop));
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle,
                    QRect(kTableLeft, kBandTop, kTableRight - kTableLeft, kBandHeight));
  for (PageShape* shape : {Shape1, Shape2}) {
    shape->SetBorderColor(kGridColor);
    shape->SetFillColor(0xFFFFFF);
  }
  for (int column = 1; column <= 4; ++column) {
    // The rules stand 120 to the left of a column's text, at 3000, 4800, 6840 and 8880. Column 0
    // needs none, as the table's border is there.
    const int x = kColumns[column] - 120;
    Rules << AddLine(QStringLiteral("Line%1").arg(column + 1), QPoint(x, kBandTop), QPoint(x, kTableBottom));
    Rules.last()->SetBorderColor(kGridColor);
  }

  lblDateZone = AddLabel(QStringLiteral("lblDateZone"), kDateZoneBox);
  lblDateZone->setWordWrap(true);
  lblTableEnd = AddLabel(QStringLiteral("lblTableEnd"), kTableEndBox);
  lblSadeSati = AddLabel(QStringLiteral("lblSadeSati"), QRect(600, kTitleTop, 10215, 420));
  lblSadeSati->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto box = [](int column, int top, int height) {
    // The 180 taken off keeps a text clear of the next rule: column 1 ends at 3120 + 1620 = 4740,
    // 60 before the rule at 4800. Column 0 has a width of its own and ends at 2895, before the
    // rule at 3000.
    const int width = column == 0 ? 2295 : kColumns[column + 1] - kColumns[column] - 180;
    return QRect(kColumns[column], top, width, height);
  };
  lblNameHead = AddLabel(QStringLiteral("lblNameHead"), box(0, kHeadTop, 360));
  lblRashiHead = AddLabel(QStringLiteral("lblRashiHead"), box(1, kHeadTop, 360));
  lblDTHEad = AddLabel(QStringLiteral("lblDTHEad"), box(2, kHeadTop, 360));
  lblExitDTHead = AddLabel(QStringLiteral("lblExitDTHead"), box(3, kHeadTop, 360));
  lblPayaHead = AddLabel(QStringLiteral("lblPayaHead"), box(4, kHeadTop, 360));
  std::array<QLabel*, SadeSati::kMaxRows>* columns[] = {&lblSadeNam, &lblRashi, &lblDT, &lblExitDT, &lblPaya};
  const char* names[] = {"lblSadeNam", "lblRashi", "lblDT", "lblExitDT", "lblPaya"};
  for (int column = 0; column < 5; ++column) {
    // Labels are made for the full kMaxRows at once, before it is known how many passages there
    // are; rows without a passage simply stay blank.
    for (int k = 0; k < SadeSati::kMaxRows; ++k) {
      (*columns[column])[static_cast<size_t>(k)] = AddLabel(
          QStringLiteral("%1(%2)").arg(QLatin1String(names[column])).arg(k), box(column, kFirstRow + k * kRowStep, 330));
    }
  }
}

QList<QLabel*> frmSadeSati::ColumnHeads() const {
  return {lblNameHead, lblRashiHead, lblDTHEad, lblExitDTHead, lblPayaHead};
}

clsPlanets& frmSadeSati::Chart() const { return PageSteps::Chart(chart_); }

void frmSadeSati::SetSadeSatiHeadings() {
  const PageStyle& style = Style();
  Functions2::SetSymbolFont(lblSymbol);
  clsPlanets& chart = Chart();
  lblName->setText(chart.Person().Name());
  Functions2::SetHeadingFont(lblSadeSati, style);
  auto text = [&chart](const char* head) { return chart.GetHeadValue(1, head, "SHANISADESATI").ToText(); };
  // One text serves twice, as the title of the page and as the head of the passage column.
  const QString title = text("TITLE");
  lblSadeSati->setText(title);
  lblNameHead->setText(title);
  lblRashiHead->setText(text("RASHI"));
  lblDTHEad->setText(text("ENTRY"));
  lblExitDTHead->setText(text("EXIT"));
  lblPayaHead->setText(text("MURTI"));
  Functions2::SetNormalFont(lblTableEnd, style);
  Functions2::SetNormalFont(lblDateZone, style);
  for (size_t k = 0; k < lblSadeNam.size(); ++k) {
    // Names, signs and Paya are words of the chosen language and take its font, while the two date
    // columns hold only digits and dashes and take the English one. Blank rows are styled too, so
    // FillRows need not deal with fonts.
    for (QLabel* cell : {lblSadeNam[k], lblRashi[k], lblPaya[k]}) Functions2::SetNormalFont(cell, style);
    for (QLabel* cell : {lblDT[k], lblExitDT[k]}) Functions2::SetEnglishFont(cell, style);
  }
  for (QLabel* head : ColumnHeads()) Functions2::SetSubHeadingFont(head, style);
}

void frmSadeSati::SetSadeSatiColours() {
  const PageStyle& style = Style();
  SetHeadColors(style.Colors);
  Shape2->SetFillColor(style.Colors.TableHeadCol);
  Shape1->SetFillColor(style.Colors.TableBackCol);
  for (QLabel* head : ColumnHeads()) Functions2::SetTableHeadTextColor(head, style);
}

// Finds the entry file, lists the passages into listing_ and reports what went wrong. A missing
// file, a database error and an entry file error each give a message and a line on the page, then
// return, so ShowFindings runs only after a complete listing. Other exceptions leave this step and
// are for PageSteps::Run to deal with.
void frmSadeSati::MakeSadeSati() {
  const QString path = ProgramFolder::FindFile(ProgramFolder::PathOf({"EPHE", "COMMON", "SADESAT.Dat"}));
  MessageSink& messages = AppState::Current().Messages();
  // The page keeps a line of why its table is empty, for a printed report too.
  const auto emptyBecause = [this, &path](const char* state) {
    // The page names only the file, while the message gives its full path.
    lblTableEnd->setText(QStringLiteral("No passages can be listed: the Saturn entry file %1 is %2.")
                             .arg(QFileInfo(path).fileName(), QLatin1String(state)));
  };
  if (!QFileInfo::exists(path)) {
    messages.Notify(QStringLiteral("The Saturn entry file %1 is missing, so no Sade Sati passages can be listed.")
                        .arg(QDir::toNativeSeparators(path)),
                    MessageSink::Icon::Exclamation);
    emptyBecause("missing");
    return;
  }
  // The engine's words name tables and statements: they go to the log, and the reader learns
  // that the file is damaged and which.
  const auto damaged = [&](const QString& why) {
    // Both texts are put in by a single arg call, so a percent sign in the path or the reason is
    // not taken for a place marker.
    messages.Notify(QStringLiteral("The Saturn entry file %1 is damaged: %2, so no Sade Sati passages can be listed. "
                                   "Reinstalling the program restores the file.")
                        .arg(QDir::toNativeSeparators(path), why),
                    MessageSink::Icon::Exclamation);
    emptyBecause("damaged");
  };
  try {
    const Database file = Database::Open(path);
    // listing_ is handed over to be filled in place rather than returned, so the passages added
    // before an exception are still there for FillRows.
    SadeSati::ListPassages(Chart(), file, listing_);
  } catch (const DatabaseError& error) {
    // Only the log gets the database's own words together with the path; the message below has a
    // general reason. An EntryFileError is treated differently, its text being shown to the reader
    // as it is.
    qCWarning(SadeSati::lcSadeSati, "%s: %s", qPrintable(path), error.what());
    damaged(QStringLiteral("Saturn's entries for the chosen ayanamsha cannot be read from it"));
    return;
  } catch (const SadeSati::EntryFileError& error) {
    damaged(QString::fromUtf8(error.what()));
    return;
  }
  ShowFindings(path);
}

// Reports on a listing that was completed but may fall short. The two findings are independent:
// damaged rows give a message, the end of the table gives a line on the page, and both can occur
// for one chart.
void frmSadeSati::ShowFindings(const QString& path) {
  if (listing_.damagedRows > 0) {
    AppState::Current().Messages().Notify(
        QStringLiteral("The Saturn entry file %1 is damaged: %2 of the rows it was read for are unreadable or out of "
                       "date order. The passages listed may be incomplete.")
            .arg(QDir::toNativeSeparators(path))
            .arg(listing_.damagedRows),
        MessageSink::Icon::Exclamation);
  }
  // The value is optional and the line stays blank without it. With 2050, for example, the
  // language's wording is followed by a space, the number and a full stop.
  if (listing_.tableEndsIn) {
    lblTableEnd->setText(Chart().GetHeadValue(1, "TABLEEND", "SHANISADESATI").ToText() + u' ' +
                         QString::number(*listing_.tableEndsIn) + u'.');
  }
}

void frmSadeSati::FillRows() {
  clsPlanets& chart = Chart();
  // The rows are matched to labels by index, so listing_ may hold at most kMaxRows of them. With
  // an empty listing the loop does nothing and the table keeps only its heads.
  for (size_t k = 0; k < listing_.rows.size(); ++k) {
    const SadeSati::Row& row = listing_.rows[k];
    lblSadeNam[k]->setText(chart.GetHeadValue(1, SadeSati::PassageHead(row.passage), "SHANISADESATI").ToText());
    lblRashi[k]->setText(chart.ConvertToDegNoVal(row.entry.longitude));
    lblDT[k]->setText(DateText(row.entry.entered));
    lblExitDT[k]->setText(DateText(row.entry.left));
    // A passage may have no Paya; its cell is then left blank while the rest of the row is shown.
    lblPaya[k]->setText(row.paya ? chart.GetHeadValue(1, *row.paya, "PAYA").ToText() : QString());
  }
}

void frmSadeSati::ShowDateZone() {
  // Without dates there is nothing to explain, so the zone note stays blank and the line set by
  // MakeSadeSati keeps its place directly under the table.
  if (listing_.rows.empty()) return;
  // The file's dates stand as they are: near midnight they are a day off the birth's clock,
  // and the Paya is computed on them.
  lblDateZone->setText(Chart().FindHeadText("DATEZONE", "SHANISADESATI").value_or(kDateZoneEnglish));
  // The end note moves down by the zone note's height and a gap, 600 + 60 = 660, so that the two
  // do not overlap. The move starts from the constant box and not from the label's present
  // position, so repeating it would not shift the note further.
  Place(lblTableEnd, kTableEndBox.translated(0, kDateZoneBox.height() + 60));
}
