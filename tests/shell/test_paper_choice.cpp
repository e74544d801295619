// SPDX-License-Identifier: GPL-3.0-or-later
// The paper of the report's print runs and exports: the user's choice, else the default
// printer's, else the country's. Where a print goes when the printer or paper chosen is gone
// is the print service client's, tested with it (tests/printing).
#include <gtest/gtest.h>

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>

#include "platform/MemorySettingsStore.h"
#include "shell/ReportPaper.h"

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

}  // namespace
