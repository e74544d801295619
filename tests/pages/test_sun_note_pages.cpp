// SPDX-License-Identifier: GPL-3.0-or-later
// The note of the 6:00 rule on every report page: a page whose figures count from sunrise or
// sunset says how the day was reckoned when the rule decided it, and no other page says so.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>

#include "pages/LabelFit.h"
#include "pages/ThreeBirthsFixture.h"
#include "pages/common/ReportPage.h"
#include "pages/common/TwipsForm.h"
#include "shell/TopicPages.h"
#include "shell/TopicTable.h"
#include "support/HorizonBirths.h"
#include "texts/PageTexts.h"

namespace {

class SunNotePages : public ThreeBirthsFixture {
 protected:
  SunNotePages() { program_.Copy(QStringLiteral("EPHE/COMMON/SADESAT.Dat")); }

  // The note a page carries; empty when it has none.
  static QString NoteOf(const QString& form) {
    std::unique_ptr<QWidget> page(TopicPages::Build(form));
    const QLabel* note = page->findChild<QLabel*>(QStringLiteral("lblSunNote"));
    return note ? note->text() : QString();
  }
};

// The pages with a figure from sunrise or sunset: the Kaala bala and the Vara lord
// (Shadbala and its bars on the Quick View, and the lord of the weekday of the KP ruling
// planets), the time-based upagrahas,
// the avasthas, the Jaimini Hora and Ghati Lagnas; in the annual report the day or night of
// the annual chart (the Harsha bala, the Tri-Rashi and day-night lords, the sahams).
const QStringList kHoroscopeNotePages = {QStringLiteral("frmHoroReckoner"), QStringLiteral("frmShadbala"), QStringLiteral("frmUpagraha"),
                                         QStringLiteral("frmKaraka"), QStringLiteral("frmKP4"),
                                         QStringLiteral("frmJaimini1")};
const QStringList kVarshaphalaNotePages = {QStringLiteral("frmVarChart2"), QStringLiteral("frmVarSaham")};

TEST_F(SunNotePages, EveryPageThatCountsFromSunriseSaysWhenTheRuleDecidedAndNoOtherPageDoes) {
  for (const SunNoteCase& c : kSunNoteCases) {
    SCOPED_TRACE(c.birth.name);
    Cast(c.birth);
    QStringList forms;
    for (const Topic& topic : TopicTable::Rows(1)) {
      if (!forms.contains(topic.form)) forms << topic.form;
    }
    for (const QString& form : forms) {
      const QString note = NoteOf(form);
      if (kHoroscopeNotePages.contains(form)) {
        EXPECT_TRUE(SunNoteAsExpected(note, c)) << form.toStdString() << ": " << note.toStdString();
      } else {
        EXPECT_TRUE(note.isEmpty()) << form.toStdString() << ": " << note.toStdString();
      }
    }
    // The annual chart of the next year has a date of its own, near the birthday.
    ASSERT_TRUE(CastYear(c.birth, c.birth.year + 1));
    const QString annualNote = Functions2::SunHorizonNote(*state_.VarshaChart);
    // Where the Sun rises and sets on the birthday it does a year later; beyond 69 degrees
    // the return near the solstice is as polar as the birth.
    if (!c.note) {
      EXPECT_TRUE(annualNote.isEmpty()) << annualNote.toStdString();
    }
    if (c.birth.latDeg >= 69) {
      EXPECT_FALSE(annualNote.isEmpty());
    }
    for (const Topic& topic : TopicTable::Rows(4)) {
      const QString note = NoteOf(topic.form);
      EXPECT_EQ(note, kVarshaphalaNotePages.contains(topic.form) ? annualNote : QString())
          << topic.form.toStdString() << ": " << note.toStdString();
    }
    EXPECT_EQ(AnyNotFound(), 0);
    messages_.shown.clear();
  }
}

// Every wording of the note, the longest ones included, stands whole in its label on every
// page that writes it, the Quick View's bars among them: no line is cut at the label's foot,
// on screen, nor in the PDF for a page of the report. The annual report's pages are given
// each wording in turn, as an annual chart may fall on any of these days.
TEST_F(SunNotePages, EveryWordingStandsWholeOnScreenAndInThePdf) {
  // The Quick View is a window of its own; the report's pages go to the PDF as well.
  const auto expectWhole = [](const QWidget& page, const QLabel* note) {
    SCOPED_TRACE(page.objectName().toStdString() + ": " + note->text().toStdString());
    EXPECT_LE(ScreenHeight(note, note->text()), note->height());
    if (qobject_cast<const ReportPage*>(&page)) {
      EXPECT_LE(PaperHeight(note, note->text()), TwipsForm::TwipsOf(note).height());
    }
  };
  QStringList wordings;
  for (const TromsoNote& c : kTromsoNotes) {
    if (!*c.note) continue;
    SCOPED_TRACE(c.what);
    const ReportBirth birth{c.what, c.day, c.month, c.year, c.hour, c.minutes, 69, 39, "N", 18, 57, "E", c.zone,
                            "Tromso", "Norway"};
    Cast(birth);
    wordings << QString::fromUtf8(c.note);
    for (const QString& form : kHoroscopeNotePages) {
      std::unique_ptr<QWidget> page(TopicPages::Build(form));
      const QLabel* note = page->findChild<QLabel*>(QStringLiteral("lblSunNote"));
      ASSERT_NE(note, nullptr) << form.toStdString();
      EXPECT_EQ(note->text(), wordings.last()) << form.toStdString();
      expectWhole(*page, note);
    }
  }
  ASSERT_TRUE(CastYear(kTromsoWinter, kTromsoWinter.year + 1));
  for (const QString& form : kVarshaphalaNotePages) {
    std::unique_ptr<QWidget> page(TopicPages::Build(form));
    auto* note = page->findChild<QLabel*>(QStringLiteral("lblSunNote"));
    ASSERT_NE(note, nullptr) << form.toStdString();
    for (const QString& wording : wordings) {
      note->setText(wording);
      expectWhole(*page, note);
    }
  }
  EXPECT_EQ(AnyNotFound(), 0);
}

}  // namespace
