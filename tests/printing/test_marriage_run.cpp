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
#include "pages/common/HeadNameLabel.h"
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

// One head as a page of the run drew it: the name's text, font and box, and the circle.
struct DrawnHead {
  int page;
  QString text;
  QFont font;
  QRectF box;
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

  // The heads drawn, page by page: a name is the text at the head's name place.
  QList<DrawnHead> Heads() const {
    QList<DrawnHead> heads;
    int page = 1;
    std::optional<QRectF> circle;
    for (int i = 0; i < surface_.calls.size(); ++i) {
      const QString& call = surface_.calls[i];
      if (call == QStringLiteral("newpage")) {
        ++page;
        circle.reset();
      } else if (call.startsWith(QStringLiteral("shape 3 "))) {
        circle = PageSurface::ShapeBox(PageSurface::ShapeKind::Circle, surface_.boxes[i]);
        for (DrawnHead& head : heads) {
          if (head.page == page && head.circle.isNull()) head.circle = *circle;
        }
      } else if (call.startsWith(QStringLiteral("text ")) &&
                 surface_.boxes[i].topLeft() == QPointF(ReportPage::Head::kName.topLeft())) {
        heads.append({page, call.section(u' ', 5), FontOf(i), surface_.boxes[i], circle.value_or(QRectF())});
      }
    }
    return heads;
  }

  struct DrawnName {
    QString text;
    QFont font;
    QRectF box;
  };
  // The texts drawn with their boxes' corners at the given points, in the order drawn.
  QList<DrawnName> NamesAt(const QList<QPointF>& corners) const {
    QList<DrawnName> drawn;
    for (int i = 0; i < surface_.calls.size(); ++i) {
      if (surface_.calls[i].startsWith(QStringLiteral("text ")) && corners.contains(surface_.boxes[i].topLeft())) {
        drawn.append({surface_.calls[i].section(u' ', 5), FontOf(i), surface_.boxes[i]});
      }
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

  // Each head's name ends before its page's circle, in the text it was fitted to: each part
  // of the name whole, or its beginning of at least `keptAtLeast` characters and the ellipsis,
  // the parts still joined as they were.
  void ExpectFitted(const HeadNameLabel::Name& name, int pagesAtLeast, qsizetype keptAtLeast = 1) {
    const QList<DrawnHead> heads = Heads();
    EXPECT_GE(heads.size(), pagesAtLeast);
    for (const DrawnHead& head : heads) {
      SCOPED_TRACE(QStringLiteral("page %1: %2").arg(head.page).arg(head.text).toStdString());
      const double right = head.box.left() + surface_.TextWidth(head.text, head.font);
      // A front page shows its emblem large below the name, not in the head's circle.
      if (!head.circle.isNull()) {
        EXPECT_LT(right, head.circle.left());
      }
      EXPECT_LE(right, head.box.right());
      EXPECT_GE(head.font.pointSizeF(), HeadNameLabel::kFloorPoints);
      ASSERT_FALSE(head.text.isEmpty());
      if (head.text == name.Whole()) continue;
      EXPECT_EQ(head.font.pointSize(), HeadNameLabel::kFloorPoints);
      const QStringList shown = name.parts.size() > 1 ? head.text.split(name.joiner) : QStringList{head.text};
      ASSERT_EQ(shown.size(), name.parts.size());
      for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == name.parts[i]) continue;
        ASSERT_TRUE(shown[i].endsWith(QChar(HeadNameLabel::kEllipsis))) << i;
        const QString kept = shown[i].chopped(1);
        EXPECT_TRUE(name.parts[i].startsWith(kept)) << i;
        EXPECT_GE(kept.size(), keptAtLeast) << i;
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
  ExpectFitted(name, 35);
  EXPECT_TRUE(title_.contains(name)) << title_.toStdString();

  EXPECT_EQ(RunToFiles(1, QStringLiteral("Horoscope-long-name")), QStringLiteral("Horoscope of ") + name);

  surface_.calls.clear();
  surface_.boxes.clear();
  surface_.fonts.clear();
  Run(4);
  ExpectFitted(name, 9);
}

TEST_F(HeadNames, ACoupleOfTwoFiftyCharacterNamesFitsTheHeadOfEveryMarriagePage) {
  const QString boy = OfLength(QStringLiteral("Arjun Venkatesh Subramaniam Krishnamurthy Raghavan"), 50);
  const QString girl = OfLength(QStringLiteral("Meenakshi Sundari Padmavathi Lakshminarayanan Rao"), 50);
  ASSERT_EQ(boy.size(), 50);
  ASSERT_EQ(girl.size(), 50);
  state_.BoyChart->Person().setName(boy);
  state_.GirlChart->Person().setName(girl);
  Run(2);
  // Both partners stay named: each name is cut on its own, keeping more than its first word.
  ExpectFitted(HeadNameLabel::Name({boy, girl}, QStringLiteral(" & ")), 3, 10);
  EXPECT_EQ(RunToFiles(2, QStringLiteral("Marriage-long-names")),
            QStringLiteral("Marriage Match of %1 and %2").arg(boy, girl));
  // The file's title keeps both names whole.
  EXPECT_TRUE(title_.contains(boy) && title_.contains(girl)) << title_.toStdString();

  // The general details head the partners' columns with their names: each fitted to its own
  // column, the man's ending before the woman's begins.
  const QList<DrawnName> columns = NamesAt({QPointF(4200, 1800), QPointF(7200, 1800)});
  ASSERT_EQ(columns.size(), 2);
  const QString names[] = {boy, girl};
  for (int i = 0; i < 2; ++i) {
    const DrawnName& drawn = columns[i];
    SCOPED_TRACE(drawn.text.toStdString());
    EXPECT_LE(drawn.box.left() + surface_.TextWidth(drawn.text, drawn.font), drawn.box.right());
    EXPECT_TRUE(drawn.text == names[i] || (drawn.text.endsWith(QChar(HeadNameLabel::kEllipsis)) &&
                                           names[i].startsWith(drawn.text.chopped(1))));
  }
  EXPECT_LT(columns[0].box.right(), columns[1].box.left());
  EXPECT_LE(columns[1].box.right(), ReportPage::kPageWidth - ReportPage::Head::kName.left());
}

}  // namespace
