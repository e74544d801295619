// SPDX-License-Identifier: GPL-3.0-or-later
// The paper of the report's print runs and exports: the user's choice, else the default
// printer's, else the country's; where a print goes when the printer or paper chosen is gone.
#include <gtest/gtest.h>

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>

#include "platform/MemorySettingsStore.h"
#include "shell/ReportPaper.h"
#include "shell/SystemPrinters.h"

namespace {

TEST(PaperChoice, TheUsersChoiceThenThePrintersThenTheCountrys) {
  const QString letter = ReportPaper::Text(QPageSize(QPageSize::Letter));
  const QString a4 = ReportPaper::Text(QPageSize(QPageSize::A4));
  const QPageSize none;
  const struct {
    QString stored;
    QPageSize printer;
    const char* locale;
    QPageSize::PageSizeId expected;
  } cases[] = {
      {letter, QPageSize(QPageSize::A4), "en_GB", QPageSize::Letter},
      {a4, QPageSize(QPageSize::Letter), "en_US", QPageSize::A4},
      {QString(), QPageSize(QPageSize::Letter), "en_GB", QPageSize::Letter},
      {QString(), QPageSize(QPageSize::A4), "en_US", QPageSize::A4},
      {QString(), none, "en_US", QPageSize::Letter},
      {QString(), none, "es_US", QPageSize::Letter},
      {QString(), none, "en_GB", QPageSize::A4},
      {QString(), none, "en_IN", QPageSize::A4},
      // A stored text that names no paper is no choice.
      {QStringLiteral("Letter"), none, "en_GB", QPageSize::A4},
      {QStringLiteral("612x"), none, "en_US", QPageSize::Letter},
      {QStringLiteral("0x0"), QPageSize(QPageSize::Legal), "en_GB", QPageSize::Legal},
      {QStringLiteral("-612x792"), none, "en_GB", QPageSize::A4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.stored + u' ' + QLatin1String(c.locale)).toStdString());
    EXPECT_EQ(ReportPaper::Choose(c.stored, c.printer, QLocale(QLatin1String(c.locale))).id(), c.expected);
  }
}

TEST(PaperChoice, APaperIsKeptAsItsSizeAndComesBackByItsName) {
  EXPECT_EQ(ReportPaper::Text(QPageSize(QPageSize::A4)), QStringLiteral("595x842"));
  EXPECT_EQ(ReportPaper::Text(QPageSize(QPageSize::Letter)), QStringLiteral("612x792"));
  EXPECT_TRUE(ReportPaper::Text(QPageSize()).isEmpty());
  for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A5}) {
    EXPECT_EQ(ReportPaper::FromText(ReportPaper::Text(QPageSize(id))).id(), id);
  }
  // A size of its own stays that size.
  const QPageSize own = ReportPaper::FromText(QStringLiteral("500x700"));
  ASSERT_TRUE(own.isValid());
  EXPECT_EQ(own.sizePoints(), QSize(500, 700));

  MemorySettingsStore settings;
  ReportPaper::Keep(settings, QPageSize(QPageSize::Letter));
  EXPECT_EQ(settings.Get(QStringLiteral("Print"), QStringLiteral("Paper"), QString()), QStringLiteral("612x792"));
  EXPECT_EQ(ReportPaper::Current(settings).id(), QPageSize::Letter);
  // An invalid paper changes nothing kept.
  ReportPaper::Keep(settings, QPageSize());
  EXPECT_EQ(ReportPaper::Current(settings).id(), QPageSize::Letter);

  // The orientation is kept beside it, portrait until chosen.
  EXPECT_EQ(ReportPaper::Orientation(settings), QPageLayout::Portrait);
  ReportPaper::KeepOrientation(settings, QPageLayout::Landscape);
  EXPECT_EQ(settings.Get(QStringLiteral("Print"), QStringLiteral("Orientation"), QString()), QStringLiteral("Landscape"));
  EXPECT_EQ(ReportPaper::Orientation(settings), QPageLayout::Landscape);

  // Papers by the names a user knows, not Qt's "Letter / ANSI A".
  EXPECT_EQ(ReportPaper::Name(QPageSize(QPageSize::Letter)), QStringLiteral("US Letter"));
  EXPECT_EQ(ReportPaper::Name(ReportPaper::FromText(QStringLiteral("612x792"))), QStringLiteral("US Letter"));
  EXPECT_EQ(ReportPaper::Name(QPageSize(QSizeF(8.5, 11), QPageSize::Inch, QStringLiteral("ANSI A"))),
            QStringLiteral("US Letter"));
  EXPECT_EQ(ReportPaper::Name(QPageSize(QPageSize::A4)), QStringLiteral("A4"));

  // A notice is told once, and again once another came between.
  EXPECT_TRUE(ReportPaper::FirstTelling(settings, QStringLiteral("gone")));
  EXPECT_FALSE(ReportPaper::FirstTelling(settings, QStringLiteral("gone")));
  EXPECT_TRUE(ReportPaper::FirstTelling(settings, QString()));
  EXPECT_TRUE(ReportPaper::FirstTelling(settings, QStringLiteral("gone")));
}

// A print goes to the kept printer, else the default, on the chosen paper where that printer
// has it (as the printer names it, so that the job asks for a paper it knows), else on its own;
// anything not as chosen is said.
TEST(PaperChoice, APrintGoesToTheKeptPrinterElseTheDefaultOnAPaperItHas) {
  const QPageSize a4(QPageSize::A4);
  const QPageSize letter(QPageSize::Letter);
  const QPageSize legal(QPageSize::Legal);
  // The printers' own entries, by their drivers' names.
  const QPageSize officeLetter(QSizeF(8.5, 11), QPageSize::Inch, QStringLiteral("Letter (Office)"));
  const QPageSize studioLetter(QSizeF(8.5, 11), QPageSize::Inch, QStringLiteral("Letter (Studio)"));
  const PrinterOffer office{QStringLiteral("Office"), true, a4, {a4, officeLetter}};
  const PrinterOffer studio{QStringLiteral("Studio"), false, studioLetter, {studioLetter, legal}};
  const PrinterOffer annex{QStringLiteral("Annex"), true, a4, {a4}};
  const QString setup = QStringLiteral(" Another printer or paper can be chosen under Printer Setup, in the File menu.");
  const struct {
    const char* what;
    QString kept;
    QPageSize wanted;
    QList<PrinterOffer> printers;
    QString printer;
    QString paper;
    QString notice;
  } cases[] = {
      {"as chosen", "Studio", letter, {office, studio}, "Studio", "Letter (Studio)", {}},
      {"nothing chosen", {}, {}, {studio, office}, "Office", "A4", {}},
      {"paper chosen without a printer", {}, letter, {office}, "Office", "Letter (Office)", {}},
      {"gone, the default has the paper", "Studio", letter, {office}, "Office", "Letter (Office)",
       "The printer 'Studio' chosen under Printer Setup is no longer on this computer, so the pages go to the "
       "printer 'Office', on US Letter."},
      {"gone, the default lacks the paper", "Studio", letter, {annex}, "Annex", "A4",
       "The printer 'Studio' chosen under Printer Setup is no longer on this computer, so the pages go to the "
       "printer 'Annex', on its own paper, A4, as it has no US Letter paper."},
      {"gone, no paper chosen", "Studio", {}, {annex}, "Annex", "A4",
       "The printer 'Studio' chosen under Printer Setup is no longer on this computer, so the pages go to the "
       "printer 'Annex', on A4."},
      {"the printer lacks the paper", "Office", legal, {office, studio}, "Office", "A4",
       "The pages go to the printer 'Office' on its own paper, A4, as it has no US Legal paper."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto target = SystemPrinters::Aim(c.kept, c.wanted, c.printers);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->printer.name, c.printer);
    EXPECT_EQ(target->paper.name(), c.paper);
    EXPECT_EQ(target->notice, c.notice.isEmpty() ? QString() : c.notice + setup);
  }
  EXPECT_FALSE(SystemPrinters::Aim(QStringLiteral("Studio"), letter, {}).has_value());
}

}  // namespace
