// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "engine/config/clsIni.h"
#include "shell/Common.h"
#include "shell/HintLine.h"
#include "shell/ProgramVersion.h"
#include "shell/clsHints.h"
#include "shell/frmAbout.h"
#include "shell/frmMessage.h"
#include "shell/MuhurthaBusyWindow.h"
#include "shell/QtMessageSink.h"
#include "shell/frmStatus.h"
#include "support/ProgramFixture.h"
#include "shell/WindowTestSupport.h"

namespace {

// Checks the shell's helpers and small windows: paths and screen measures, the hint line and hint
// texts, the message boxes, the busy windows and the about box. Tests on this fixture work in a
// program folder of their own, and ShowError reads back what the message window stored in the
// settings. A modal window holds its caller until it closes, so the code that inspects it is
// queued before the call that opens it, and must close it or that call would not return. Windows
// that delete themselves are watched through a QPointer, after the pending deletions were
// delivered.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(program_.Path(QStringLiteral("EPHE/INIFILES")));
    // frmStatus plays this file. The test that does without it removes it again before making the
    // form.
    program_.Copy(QStringLiteral("EPHE/COMMON/WAIT.GIF"));
  }
  // A missing entry reads "none", which tells it apart from a stored "True" or "False".
  static QString ShowError(const QString& number) {
    return AppIni().GetIniString(number, QStringLiteral("none"), QStringLiteral("SHOWERROR"));
  }
  ProgramFixture program_;
};

TEST(Common, AddBackslashEndsWithOneSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "/"}, {"a", "a/"}, {"a/", "a/"}, {"/", "/"}, {"/opt/vantrel", "/opt/vantrel/"}};
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(Common::AddBackslash(QString::fromUtf8(path)), QString::fromUtf8(expected)) << path;
  }
}

TEST(Common, ScreenSizeAndTopMost) {
  {
    ScreenOverride screen(1024, 600);
    EXPECT_EQ(Common::GetScreenSize(1), 1024);
    // Only 1 asks for the width; the other numbers tried here, even a negative one, give the
    // height.
    for (int which : {0, 2, -1}) EXPECT_EQ(Common::GetScreenSize(which), 600) << which;
    // A twip is 1/1440 inch, so 1000 twips at 96 dpi are 66.67 pixels, rounded to 67.
    EXPECT_EQ(Common::TwipsToPixelsX(1000), 67);
  }
  // The override ended with its block. This reads the real screen, whose size is not known
  // beforehand.
  EXPECT_GT(Common::GetScreenSize(1), 0);

  QWidget window;
  window.show();
  Common::SetTopMost(&window, true);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a shown window when its flags change, so SetTopMost has to show it again, both when
  // setting and when clearing the flag.
  EXPECT_TRUE(window.isVisible());
  Common::SetTopMost(&window, false);
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
}

// A hint line keeps its height whatever it says. Words for more lines than it has are drawn
// smaller, whole, within its height; only words that need more even at the smallest size are
// cut, with an ellipsis. Measured in the line's own letters, so that any face lays it out alike.
TEST(HintLine, ManyWordsAreDrawnSmallerAndWholeBeforeAnyIsCut) {
  QWidget window;
  HintLine line(3, true, &window);
  const int letter = line.fontMetrics().averageCharWidth();
  // Forty average letters on each of three lines make 120, and a word with its blank takes six,
  // hence room for about 20 words. Margin and frame are added on both sides, as they take no text.
  line.setGeometry(0, 0, 40 * letter + 2 * line.margin() + 2 * line.frameWidth(), line.height());
  window.show();
  const int height = line.height();
  const qreal size = line.font().pointSizeF();
  const struct {
    int words;      // of five letters and a blank: the line holds about 20 of them at its size
    bool smaller;
    bool whole;
  } cases[] = {{10, false, true}, {25, true, true}, {200, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    line.setText(QStringLiteral("words ").repeated(c.words).trimmed());
    EXPECT_EQ(line.height(), height);
    EXPECT_EQ(line.Whole(), c.whole);
    EXPECT_EQ(line.ShownFont().pointSizeF() < size, c.smaller) << line.ShownFont().pointSizeF();
    // The small allowance covers rounding in the point size.
    EXPECT_GE(line.ShownFont().pointSizeF(), size * HintLine::kSmallest - 0.01);
    const QStringList shown = line.Shown();
    EXPECT_EQ(shown.join(u' ').endsWith(QChar(0x2026)), !c.whole) << shown.join(u'|').toStdString();
    // Lines break at blanks, so joining them with blanks must give back the very text if no word
    // was lost.
    if (c.whole) EXPECT_EQ(shown.join(u' '), line.text());
    EXPECT_LE(shown.size() * QFontMetrics(line.ShownFont()).lineSpacing(),
              line.contentsRect().height() - 2 * line.margin());
  }
}

TEST(clsHints, PostsHintTextsIntoCaptions) {
  QLabel label(QStringLiteral("Look here for hints."));
  QPushButton button;
  const clsHints hints;
  hints.PostHints(17, &label);
  EXPECT_EQ(label.text(), QStringLiteral("The person's details have been saved."));
  hints.PostHints(1, &button);
  EXPECT_EQ(button.text(), QStringLiteral("Enter the name of the person to generate the horoscope for."));
  EXPECT_THROW(hints.PostHints(27, &label), std::out_of_range);
  EXPECT_THROW(hints.PostHints(0, &label), std::out_of_range);
  // The throw comes before the caption is touched: the label still has the text of hint 17.
  EXPECT_EQ(label.text(), QStringLiteral("The person's details have been saved."));
}

TEST(QtMessageSinkTest, AQuestionOpensOnTheAnswerThatChangesNothing) {
  using B = MessageSink::Buttons;
  using C = MessageSink::Choice;
  const struct {
    B buttons;
    C enter;  // what Enter on the box as it opens answers
  } cases[] = {{B::YesNo, C::No},           {B::YesNoCancel, C::No}, {B::OkCancel, C::Cancel},
               {B::RetryCancel, C::Cancel}, {B::Ok, C::Ok}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    QtMessageSink sink;
    QString focused;
    // Kept in a named std::function so that it can schedule itself again until the box is up. It
    // refers to itself and to focused by reference, which holds because both outlive the call to
    // Show that runs it.
    std::function<void()> answer = [&focused, &answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        QTimer::singleShot(10, answer);
        return;
      }
      // The default button is the one focused: Enter and Space both answer with it.
      if (box->focusWidget() && box->focusWidget() == box->defaultButton()) focused = box->defaultButton()->text();
      // Sent to the box and not to a button: a dialog answers Return by pressing its default
      // button, so Show returns that button's choice.
      QTest::keyClick(box, Qt::Key_Return);
    };
    // Set before Show, since the timer can fire only once the box runs its event loop.
    QTimer::singleShot(0, answer);
    EXPECT_EQ(sink.Show({QStringLiteral("Replace Person"), QStringLiteral("Replace it?"),
                         MessageSink::Icon::Question, c.buttons}),
              c.enter);
    EXPECT_FALSE(focused.isEmpty()) << "the default button has the focus";
    EXPECT_EQ(MessageSink::DefaultChoice(c.buttons), c.enter);
  }
}

TEST_F(WindowTest, MessageBoxChoiceIsRememberedAndCarriesOver) {
  QWidget parent;
  frmMessage form;
  WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal, &form);
    EXPECT_EQ(form.parentWidget(), &parent);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Low Resolution"));
    EXPECT_EQ(form.text(), QStringLiteral("Your Screen resolution is low. For best display select a resolution "
                                          "of 800x600 pixels or higher."));
    EXPECT_TRUE(form.chkDontShow->isVisible());
    EXPECT_FALSE(form.chkDontShow->isChecked());
    EXPECT_EQ(form.chkDontShow->text(), QStringLiteral("&Dont Show This To Me Again"));
    EXPECT_EQ(form.cmdOK->text(), QStringLiteral("&Close"));
    form.chkDontShow->setChecked(true);
    SavePicture(modal, QStringLiteral("frmMessage"));
    form.cmdOK->click();
  });
  form.ShowMessage(13, 14, &parent, true);
  // The entry says whether the message may still be shown, so a ticked box is stored as "False".
  EXPECT_EQ(ShowError(QStringLiteral("13")), QStringLiteral("False"));
  EXPECT_EQ(form.MessageNo(), 13);
  // The parent is borrowed for the call only.
  EXPECT_EQ(form.parentWidget(), nullptr);

  // The printer's message has no box, but its Close writes the box's state all the same.
  WhenModal([&](QWidget*) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Error Printing!"));
    EXPECT_FALSE(form.chkDontShow->isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  form.ShowMessage(12, 126, &parent, false);
  // The tick from message 13 is still in the hidden box, so message 12 is switched off as well,
  // and Escape records it just as the button does.
  EXPECT_EQ(ShowError(QStringLiteral("12")), QStringLiteral("False"));
  EXPECT_EQ(ShowError(QStringLiteral("13")), QStringLiteral("False"));
}

TEST_F(WindowTest, FreshMessageWindowHasTheBoxClear) {
  {
    frmMessage form;
    WhenModal([&](QWidget*) { form.cmdOK->click(); });
    form.ShowMessage(13, 14, nullptr, true);
  }
  // An unticked box is written too: the entry is "True", not missing.
  EXPECT_EQ(ShowError(QStringLiteral("13")), QStringLiteral("True"));
  // A new window starts unticked, so this message is stored as "True" even though its box is
  // hidden.
  frmMessage form;
  WhenModal([&](QWidget*) { form.cmdOK->click(); });
  form.ShowMessage(12, 126, nullptr, false);
  EXPECT_EQ(ShowError(QStringLiteral("12")), QStringLiteral("True"));
}

TEST_F(WindowTest, MessageWindowOutlivesItsCallersAndTextMessagesRecordNothing) {
  frmMessage form;
  {
    // The caller is destroyed at the end of this block while the form lives on. Were it still the
    // form's parent, Qt would delete the form with it, though the form is a local variable.
    QWidget caller;
    WhenModal([&](QWidget*) {
      form.chkDontShow->setChecked(true);
      form.cmdOK->click();
    });
    form.ShowMessage(13, 14, &caller, true);
  }
  // The whole settings file is kept for comparison, so a write to any entry would be noticed.
  const QString before = QString::fromUtf8([&] {
    QFile f(clsIni::FilePath(QString()));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }());
  WhenModal([&](QWidget*) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Our Own Title"));
    EXPECT_EQ(form.text(), QStringLiteral("A text of our own & more"));
    EXPECT_TRUE(form.chkDontShow->isChecked());
    // Entry 13 holds "False" by now. Unticking the box makes a stray write visible, as it would
    // turn that entry into "True".
    form.chkDontShow->setChecked(false);
    form.cmdOK->click();
  });
  form.ShowMessageTxt(QStringLiteral("A text of our own & more"), QStringLiteral("Our Own Title"), nullptr, true);
  QFile f(clsIni::FilePath(QString()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), before);
  // A text message carries no number, so the last numbered one stays in place.
  EXPECT_EQ(form.MessageNo(), 13);

  // An unknown number is the caller's error; nothing is shown and nothing changes.
  EXPECT_THROW(form.ShowMessage(3, 14, nullptr, true), std::out_of_range);
  EXPECT_THROW(form.ShowMessage(13, 99, nullptr, true), std::out_of_range);
  EXPECT_EQ(form.MessageNo(), 13);
}

TEST_F(WindowTest, AMuhurthaSearchShowsItsProgressInTheBusyWindow) {
  MuhurthaBusyWindow busy;
  EXPECT_EQ(busy.Window(), nullptr);
  busy.SetProgress(50);  // before the search began: nothing to move
  busy.Begin();
  ASSERT_NE(busy.Window(), nullptr);
  EXPECT_TRUE(busy.Window()->isVisible());
  EXPECT_EQ(busy.Window()->windowTitle(), QStringLiteral("Looking for Muhurtha..."));
  busy.SetProgress(200.0 / 3);
  // 200 / 3 is 66.67: the bar shows the nearest whole number, where cutting off the fraction would
  // give 66.
  EXPECT_EQ(busy.Window()->Proggy->value(), 67);
  busy.End();
  EXPECT_EQ(busy.Window(), nullptr);
}

TEST_F(WindowTest, BusyWindowShowsTheRunItServes) {
  struct Kind {
    void (frmStatus::*member)();
    const char* caption;
    const char* text;
  };
  const Kind kinds[] = {
      {&frmStatus::PrintStatus, "Printing...", "Processing. Please wait. This will take a little while..."},
      {&frmStatus::PDFStatus, "Exporting PDF...", "Exporting PDF File. Please wait, this will take a little while..."},
      {&frmStatus::MuhurthaStatus, "Looking for Muhurtha...",
       "Searching for the first best Muhurtha in the time range. Please wait..."},
      {&frmStatus::ExportStatus, "Exporting HTML", "Exporting HTML please wait. This can take a little while..."},
  };
  // Each kind is followed by each kind, itself included, on a new form: sixteen runs. A caption or
  // text left over from the first call would show here.
  for (const Kind& first : kinds) {
    for (const Kind& last : kinds) {
      frmStatus form;
      (form.*first.member)();
      (form.*last.member)();
      EXPECT_EQ(form.windowTitle(), QString::fromUtf8(last.caption));
      EXPECT_EQ(form.lblStatus->text(), QString::fromUtf8(last.text));
    }
  }

  frmStatus form;
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form.Proggy->minimum(), 0);
  EXPECT_EQ(form.Proggy->maximum(), 100);
  EXPECT_EQ(form.Proggy->value(), 0);
  // The animation we ship plays here.
  ASSERT_TRUE(form.animation->isValid());
  // More than one frame: a moving picture, not a still one.
  EXPECT_GT(form.animation->frameCount(), 1);
  EXPECT_EQ(form.animation->state(), QMovie::Running);

  form.PDFStatus();
  form.show();
  form.Proggy->setValue(40);
  form.animation->jumpToFrame(3);
  SavePicture(&form, QStringLiteral("frmStatus"));
}

TEST_F(WindowTest, BusyWindowStandsInFromTheBottomRightCorner) {
  struct Case {
    int width, height;
    double dpi;
    int inset;
  };
  // The inset follows the dpi and not the screen size: 67 pixels at 96 dpi and 100 at 144 are both
  // 1000 twips.
  for (const Case& c : {Case{800, 800, 96.0, 67}, Case{1920, 1080, 96.0, 67}, Case{1920, 1080, 144.0, 100}}) {
    ScreenOverride screen(c.width, c.height, c.dpi);
    frmStatus form;
    form.MuhurthaStatus();
    form.show();
    const QRect frame = form.frameGeometry();
    // The frame counts, title bar included. Adding x and width gives the true edge, where
    // QRect::right() would be one pixel short. At 1920 wide and 96 dpi the edge lies at 1853.
    EXPECT_EQ(frame.x() + frame.width(), c.width - c.inset) << c.width << " dpi " << c.dpi;
    EXPECT_EQ(frame.y() + frame.height(), c.height - c.inset) << c.height << " dpi " << c.dpi;
  }
}

TEST_F(WindowTest, BusyWindowWithoutItsAnimationStillWorks) {
  QFile::remove(program_.Path(QStringLiteral("EPHE/COMMON/WAIT.GIF")));
  frmStatus form;
  form.PrintStatus();
  form.show();
  // The movie object exists even without its file and is merely invalid, so it can be asked
  // without a null check.
  EXPECT_FALSE(form.animation->isValid());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Printing..."));
}

TEST(frmAbout, ShowsVersionAndNoticeAndClosesWithOkOrEsc) {
  // Major number, a dot, then the other two run together without padding: 5, 1, 12 gives "5.112".
  EXPECT_EQ(ProgramVersion::Text(5, 0, 3), QStringLiteral("5.03"));
  EXPECT_EQ(ProgramVersion::Text(5, 1, 12), QStringLiteral("5.112"));
  const QStringList project = QStringLiteral(VANTREL_PROJECT_VERSION).split(u'.');
  // Three parts are required before they are indexed below.
  ASSERT_EQ(project.size(), 3);
  EXPECT_EQ(ProgramVersion::Text(), project[0] + u'.' + project[1] + project[2]);

  // The window is made with new and deletes itself once closed; nothing here deletes it.
  QPointer<frmAbout> about = new frmAbout;
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Vantrel"));
  EXPECT_EQ(about->lblVerNo->text(), ProgramVersion::Text());
  EXPECT_EQ(about->rtf->document()->blockCount(), 3);
  EXPECT_EQ(about->cmdOK->text(), QStringLiteral("&OK"));
  about->show();
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  SavePicture(about, QStringLiteral("frmAbout"));
  about->cmdOK->click();
  // Closing only posts the deletion. Without this call the pointer would still be set at the next
  // check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());

  // The first window is gone, so Esc is tried on a second one.
  about = new frmAbout;
  about->show();
  QTest::keyClick(about, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());
}

}  // namespace
