// SPDX-License-Identifier: GPL-3.0-or-later
// Report runs through the program's own pages into a PDF writer, as the print dialog's Generate
// makes them: the Marriage run's four pages, and long names at the head of every page of each
// report, found on a recording surface under the writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <optional>
#include <utility>

#include "controls/RecordingPageSurface.h"
#include "pages/MarriagePageFixture.h"
#include "pages/common/ReportPage.h"
#include "printing/PrintRunners.h"
#include "printing/ReportWriters.h"
#include "printing/clsPDFExporter.h"
#include "printing/frmPrint.h"
#include "shell/ReportForms.h"
#include "support/KeptFile.h"
#include "support/OutsideProgram.h"

namespace {

class QuietProgress : public RunProgress {
 public:
  void Open(int) override {}
  void Set(int percent) override { values << percent; }
  void Close() override {}
  QList<int> values;
};

int PdfPages(const QString& file) {
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                           .match(QString::fromUtf8(OutsideProgramOutput(QStringLiteral("pdfinfo"), {file})));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

class MarriageRun : public MarriagePageFixture {};

TEST_F(MarriageRun, AnExportOutputsTheFourPagesOfTheReport) {
  frmPrint dialog{frmPrint::Hooks{}};
  dialog.Load();
  dialog.setMode(3);
  for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Checked);

  // Kept in the build tree for a person to look at.
  const KeptFile kept(QStringLiteral("marriage-report.pdf"));
  const QString& file = kept.Path();
  auto exporter = std::make_shared<clsPDFExporter>();
  state_.PDFExporter = exporter;
  exporter->setFilename(file);
  ASSERT_TRUE(exporter->StartExport());

  ReportForms forms;
  QStringList loaded;
  QuietProgress progress;
  {
    ReportWriters writers(nullptr);
    PrintRun run{forms, writers, progress, [] { return true; },
                 [&forms, &loaded] {
                   loaded = forms.Loaded();
                   forms.UnloadAll();
                 },
                 [](int) {}};
    EXPECT_TRUE(PrintRunners::PrintMarriageTopics(dialog, run));
  }
  EXPECT_TRUE(exporter->FinishFile());
  loaded.sort();
  EXPECT_EQ(loaded, QStringList({"frmMarCover", "frmMarFront", "frmMarScore", "frmMarText"}));
  EXPECT_EQ(progress.values, QList<int>({30, 50, 70, 100}));
  EXPECT_EQ(ItemsNotFound(), 0);
  EXPECT_TRUE(messages_.shown.isEmpty());
  // Three form pages, then the analysis on at least one page of its own.
  EXPECT_GE(PdfPages(file), 4);
}

// A name of that many characters, "Anantharaman" added to its start as often as it takes.
QString OfLength(const QString& start, int length) {
  QString name = start;
  while (name.size() < length) name += QStringLiteral(" Anantharaman");
  name.truncate(length);
  if (name.back() == u' ') name.back() = u'a';
  return name;
}

// One head as a page of the run drew it: the name's lines, each with its font and box, and
// the circle.
struct DrawnHead {
  int page;
  QStringList lines;
  QList<QFont> fonts;
  QList<QRectF> boxes;
  QRectF circle;
};

class HeadNames : public MarriagePageFixture {
 protected:
  HeadNames() {
    for (const char* file : {"EPHE/COMMON/SADESAT.Dat", "EPHE/COMMON/CONYEAR.DAT"}) {
      program_.Copy(QString::fromLatin1(file));
    }
  }

  // Every topic of the mode's report run into the PDF writer over the recording.
  void Run(int reportMode) { Run(reportMode, std::make_shared<clsPDFExporter>(surface_)); }

  // The same into PDF files on A4 and Letter paper, kept in the build tree for a person to
  // look at page by page; gives the title the A4 file carries in its document information.
  QString RunToFiles(int reportMode, const QString& name) {
    QString title;
    for (const auto& [paper, size] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
      const KeptFile kept(QStringLiteral("%1-%2.pdf").arg(name, QString::fromLatin1(paper)));
      auto exporter = std::make_shared<clsPDFExporter>();
      exporter->setFilename(kept.Path());
      exporter->setPaper(QPageSize(size));
      Run(reportMode, exporter);
      if (size == QPageSize::A4) title = PdfTitle(kept.Path());
    }
    return title;
  }

  static QString PdfTitle(const QString& file) {
    const QString output = QString::fromUtf8(OutsideProgramOutput(QStringLiteral("pdfinfo"), {file}));
    for (const QString& line : output.split(u'\n')) {
      if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
    }
    return {};
  }

  void Run(int reportMode, const std::shared_ptr<clsPDFExporter>& exporter) {
    state_.ReportMode = reportMode;
    frmPrint dialog{frmPrint::Hooks{}};
    dialog.Load();
    dialog.setMode(3);
    for (QTreeWidgetItemIterator it(dialog.tvwPrint); *it; ++it) (*it)->setCheckState(0, Qt::Checked);
    if (reportMode == 4) dialog.txtYearCount->setText(QStringLiteral("1"));
    state_.PDFExporter = exporter;
    ASSERT_TRUE(exporter->StartExport());
    title_ = clsPDFExporter::ReportTitle();
    ReportForms forms;
    QuietProgress progress;
    bool printed = false;
    {
      ReportWriters writers(nullptr);
      PrintRun run{forms, writers, progress, [] { return true; }, [&forms] { forms.UnloadAll(); }, [](int) {}};
      printed = reportMode == 1   ? PrintRunners::PrintHoroscopeTopics(dialog, run)
                : reportMode == 2 ? PrintRunners::PrintMarriageTopics(dialog, run)
                                  : PrintRunners::PrintVarshaphalaTopics(dialog, run);
    }
    EXPECT_TRUE(printed);
    EXPECT_TRUE(exporter->FinishFile());
  }

  // The heads drawn, page by page: a name is the texts at the head's name place, its lines
  // one under another above the rule.
  QList<DrawnHead> Heads() const {
    QList<DrawnHead> heads;
    int page = 1;
    std::optional<QRectF> circle;
    for (int i = 0; i < surface_.calls.size(); ++i) {
      const QString& call = surface_.calls[i];
      const QRectF& box = surface_.boxes[i];
      if (call == QStringLiteral("newpage")) {
        ++page;
        circle.reset();
      } else if (call.startsWith(QStringLiteral("shape 3 "))) {
        circle = PageSurface::ShapeBox(PageSurface::ShapeKind::Circle, box);
        for (DrawnHead& head : heads) {
          if (head.page == page && head.circle.isNull()) head.circle = *circle;
        }
      } else if (call.startsWith(QStringLiteral("text ")) && box.left() == ReportPage::Head::kName.left() &&
                 box.top() >= ReportPage::Head::kName.top() && box.top() < ReportPage::Head::kRuleY) {
        if (box.top() == ReportPage::Head::kName.top() || heads.isEmpty() || heads.back().page != page) {
          heads.append({page, {}, {}, {}, circle.value_or(QRectF())});
        }
        heads.back().lines << call.section(u' ', 5);
        heads.back().fonts << FontOf(i);
        heads.back().boxes << box;
      }
    }
    return heads;
  }

  struct DrawnName {
    QStringList lines;
    QList<QFont> fonts;
    QList<QRectF> boxes;
  };
  // The texts drawn with their first line's box corner at the given points, in the order
  // drawn, each with the lines set under it.
  QList<DrawnName> NamesAt(const QList<QPointF>& corners) const {
    QList<DrawnName> drawn;
    for (int i = 0; i < surface_.calls.size(); ++i) {
      if (!surface_.calls[i].startsWith(QStringLiteral("text ")) || !corners.contains(surface_.boxes[i].topLeft())) {
        continue;
      }
      DrawnName name;
      for (int line = i; line < surface_.calls.size() && surface_.calls[line].startsWith(QStringLiteral("text ")) &&
                         surface_.boxes[line].left() == surface_.boxes[i].left() &&
                         surface_.boxes[line].top() >= surface_.boxes[i].top();
           ++line) {
        if (line > i && surface_.boxes[line].top() <= name.boxes.back().top()) break;
        name.lines << surface_.calls[line].section(u' ', 5);
        name.fonts << FontOf(line);
        name.boxes << surface_.boxes[line];
      }
      drawn.append(name);
    }
    return drawn;
  }

  // The font of the i-th call, among the calls that keep one.
  QFont FontOf(int call) const {
    int fonts = 0;
    for (int i = 0; i < call; ++i) {
      if (surface_.calls[i].startsWith(QStringLiteral("text"))) ++fonts;
    }
    return surface_.fonts[fonts];
  }

  // Each head's name stands whole, line under line above the rule, each line ending before
  // its page's circle, in a size one can read.
  void ExpectWhole(const QString& name, int pagesAtLeast) {
    const QList<DrawnHead> heads = Heads();
    EXPECT_GE(heads.size(), pagesAtLeast);
    for (const DrawnHead& head : heads) {
      SCOPED_TRACE(QStringLiteral("page %1: %2").arg(head.page).arg(head.lines.join(u'|')).toStdString());
      EXPECT_EQ(head.lines.join(u' '), name);
      for (qsizetype i = 0; i < head.lines.size(); ++i) {
        const double right = head.boxes[i].left() + surface_.TextWidth(head.lines[i], head.fonts[i]);
        // A front page shows its emblem large below the name, not in the head's circle.
        if (!head.circle.isNull()) {
          EXPECT_LT(right, head.circle.left());
          EXPECT_LE(head.boxes[i].bottom(), ReportPage::Head::kRuleY - ReportPage::Head::kRuleClearance);
        }
        EXPECT_LE(right, head.boxes[i].right());
        EXPECT_GE(head.fonts[i].pointSizeF(), 5);
      }
    }
  }

  RecordingPageSurface surface_;
  QString title_;
};

TEST_F(HeadNames, AHundredCharacterNameFitsTheHeadOfEveryHoroscopeAndVarshaphalaPage) {
  const QString name = OfLength(QStringLiteral("Venkata Subrahmanya Lakshmi Narasimha Ramachandra Srinivasa"), 100);
  ASSERT_EQ(name.size(), 100);
  state_.Extended = true;
  state_.CurrentChart->Person().setName(name);
  Run(1);
  ExpectWhole(name, 35);
  EXPECT_TRUE(title_.contains(name)) << title_.toStdString();

  EXPECT_EQ(RunToFiles(1, QStringLiteral("Horoscope-long-name")), QStringLiteral("Horoscope of ") + name);

  surface_.calls.clear();
  surface_.boxes.clear();
  surface_.fonts.clear();
  Run(4);
  ExpectWhole(name, 9);
}

TEST_F(HeadNames, ACoupleOfTwoFiftyCharacterNamesFitsTheHeadOfEveryMarriagePage) {
  const QString boy = OfLength(QStringLiteral("Arjun Venkatesh Subramaniam Krishnamurthy Raghavan"), 50);
  const QString girl = OfLength(QStringLiteral("Meenakshi Sundari Padmavathi Lakshminarayanan Rao"), 50);
  ASSERT_EQ(boy.size(), 50);
  ASSERT_EQ(girl.size(), 50);
  state_.BoyChart->Person().setName(boy);
  state_.GirlChart->Person().setName(girl);
  Run(2);
  // Both partners stay named, every word of each.
  ExpectWhole(boy + QStringLiteral(" & ") + girl, 3);
  EXPECT_EQ(RunToFiles(2, QStringLiteral("Marriage-long-names")),
            QStringLiteral("Marriage Match of %1 and %2").arg(boy, girl));
  // The file's title keeps both names whole.
  EXPECT_TRUE(title_.contains(boy) && title_.contains(girl)) << title_.toStdString();

  // The general details head the partners' columns with their names: each fitted whole to
  // its own column, the man's ending before the woman's begins.
  const QList<DrawnName> columns = NamesAt({QPointF(4200, 1800), QPointF(7200, 1800)});
  ASSERT_EQ(columns.size(), 2);
  const QString names[] = {boy, girl};
  for (int i = 0; i < 2; ++i) {
    const DrawnName& drawn = columns[i];
    SCOPED_TRACE(drawn.lines.join(u'|').toStdString());
    EXPECT_EQ(drawn.lines.join(u' '), names[i]);
    for (qsizetype line = 0; line < drawn.lines.size(); ++line) {
      EXPECT_LE(drawn.boxes[line].left() + surface_.TextWidth(drawn.lines[line], drawn.fonts[line]),
                drawn.boxes[line].right());
    }
  }
  EXPECT_LT(columns[0].boxes[0].right(), columns[1].boxes[0].left());
  EXPECT_LE(columns[1].boxes[0].right(), ReportPage::kPageWidth - ReportPage::Head::kName.left());
}

}  // namespace
