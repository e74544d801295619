// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail window: the proposed subject and text, the address check, the zip, what a stand-in
// for xdg-email receives, byte by byte, and what the real one makes of it, and the words for
// each end xdg-email reports.
#include <gtest/gtest.h>

#include <signal.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <limits>

#include "printing/PrintingFixture.h"
#include "printing/frmEmail.h"
#include "shell/WindowTestSupport.h"
#include "support/ScopedVariable.h"
#include "support/WaitUntil.h"

namespace {

class Email : public PrintingFixture {
 protected:
  Email() {
    pdf_ = folder_.filePath(QStringLiteral("Report.pdf"));
    QFile file(pdf_);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("%PDF-1.4 ").repeated(400));
    file.close();
    QDir(folder_.path()).mkdir(QStringLiteral("bin"));
    oldPath_ = qgetenv("PATH");
    // Each test zips into a cache folder of its own: tests run side by side, and one test's
    // clean-up must not take another's archive away.
    oldCache_ = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", folder_.filePath(QStringLiteral("cache")).toLocal8Bit());
    QFile::remove(frmEmail::ArchivePath());
  }
  ~Email() override {
    QFile::remove(frmEmail::ArchivePath());
    qputenv("PATH", oldPath_);
    qputenv("XDG_CACHE_HOME", oldCache_);
  }

  // A mail program on PATH that notes its arguments and ends with `code`; none for -1.
  void MailProgram(int code) {
    MailProgramDoing(QStringLiteral("exit %1").arg(code), code < 0);
  }
  // The same, doing `last` after noting its arguments and its process id; a first line for
  // another interpreter than the shell when given.
  void MailProgramDoing(const QString& last, bool none = false, const QString& interpreter = QStringLiteral("/bin/sh")) {
    const QString bin = folder_.filePath(QStringLiteral("bin"));
    qputenv("PATH", bin.toLocal8Bit());
    const QString script = bin + QStringLiteral("/xdg-email");
    QFile::remove(script);
    if (none) return;
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("#!%1\nprintf '%s\\0' \"$@\" > '%2'\necho $$ > '%3'\n%4\n")
                   .arg(interpreter, Noted(), ProcessIdFile(), last)
                   .toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }
  QString ProcessIdFile() const { return folder_.filePath(QStringLiteral("pid")); }
  QString Noted() const { return folder_.filePath(QStringLiteral("arguments")); }
  // The arguments the stand-in was given, as the bytes it received.
  QByteArrayList Arguments() const {
    QFile file(Noted());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArrayList arguments = file.readAll().split('\0');
    arguments.removeLast();
    return arguments;
  }
  // Sends from a window whose every field is filled, and waits for its end: the window closed,
  // or a box shown.
  void Send(frmEmail& window, const QString& text) {
    window.txtMailTo->setText(QStringLiteral("asha@example.org"));
    window.txtSubject->setText(QString::fromUtf8("Chart for Ay\u015Fe"));
    window.txtMailText->setPlainText(text);
    window.show();
    window.cmdSendMail_Click();
    WaitUntil([&window, this] { return !window.isVisible() || !messages_.shown.isEmpty(); });
  }

  QTemporaryDir folder_;
  QString pdf_;
  QByteArray oldPath_;
  QByteArray oldCache_;
};

TEST_F(Email, SubjectAndTextFollowTheReportMode) {
  state_.CurrentChart = Named(QStringLiteral("Asha"));
  state_.BoyChart = Named(QStringLiteral("Ravi"));
  state_.GirlChart = Named(QStringLiteral("Asha"));
  const struct {
    int reportMode;
    QString subject;
    QString name;
  } cases[] = {{1, "Asha's Horoscope", "Asha"},
               {4, "Asha's Varshaphala", "Asha"},
               {2, "Ravi & Asha's Match Details", "Ravi & Asha"},
               {3, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reportMode);
    state_.ReportMode = c.reportMode;
    for (int kind : {1, 2}) {
      frmEmail window(kind, pdf_);
      EXPECT_EQ(window.txtSubject->text(), c.subject);
      const QString text = window.txtMailText->toPlainText();
      EXPECT_TRUE(text.contains(QStringLiteral("horoscope of ") + c.name + QStringLiteral(" as a")));
      EXPECT_TRUE(text.contains(kind == 1 ? QStringLiteral("Index.HTML") : QStringLiteral("PDF")));
      EXPECT_TRUE(text.endsWith(QStringLiteral("\n") + QString(63, u'-') + QStringLiteral("\n\n")));
      EXPECT_FALSE(text.contains(QStringLiteral("PERNAME")));
    }
  }
}

TEST_F(Email, AnAddressWithoutAnAtSignOrADotIsRefusedBeforeAnythingIsZipped) {
  MailProgram(0);
  const struct {
    const char* address;
    bool valid;
  } cases[] = {{"a@b.c", true}, {"@.", true}, {"ab.c", false}, {"a@bc", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    frmEmail window(2, pdf_);
    window.txtMailTo->setText(QString::fromLatin1(c.address));
    EXPECT_EQ(window.Validated(), c.valid);
    if (c.valid) continue;
    messages_.shown.clear();
    window.cmdSendMail_Click();
    EXPECT_EQ(Shown(), QStringList({"Invalid Email Address.: Please type a valid Email address."}));
    EXPECT_FALSE(QFile::exists(frmEmail::ArchivePath()));
    EXPECT_TRUE(Arguments().isEmpty());
  }
}

TEST_F(Email, TheZippedPdfGoesToTheMailProgramWithPlainLineBreaksAndTrueWords) {
  // The stand-in reads its input to the end first, as a text browser xdg-email falls back on
  // does: it is given none, so it ends rather than waiting for keys.
  const QString ended = folder_.filePath(QStringLiteral("ended"));
  MailProgramDoing(QStringLiteral("cat > /dev/null; echo > '%1'").arg(ended));
  state_.ReportMode = 1;
  frmEmail window(2, pdf_);
  Send(window, QString::fromUtf8("Dear Ay\u015Fe,\nhere it is."));
  WaitUntil([&ended] { return QFile::exists(ended); });
  EXPECT_EQ(Arguments(), QByteArrayList({"--utf8", "--subject", "Chart for Ay\xC5\x9F" "e", "--body",
                                         "Dear Ay\xC5\x9F" "e,\nhere it is.\n\nHoroscope Generated by Vantrel",
                                         "--attach", QFile::encodeName(frmEmail::ArchivePath()),
                                         "asha@example.org"}));
  // What the program knows: it asked, and no failure came back.
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Email Horoscope"));
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("Your mail program was asked to open a message to asha@example.org with the report "
                           "attached, for you to send from there.\nIf no message opens, you may attach the report to "
                           "a message yourself: it is saved as %1.")
                .arg(QDir::toNativeSeparators(pdf_)));
  EXPECT_EQ(window.result(), QDialog::Accepted);

  // The proposed text too reaches it with line feeds alone.
  QFile::remove(Noted());
  messages_.shown.clear();
  frmEmail proposed(2, pdf_);
  Send(proposed, proposed.txtMailText->toPlainText());
  ASSERT_EQ(Arguments().size(), 8);
  const QByteArray body = Arguments()[4];
  EXPECT_FALSE(body.contains('\r'));
  EXPECT_TRUE(body.contains("PDF reader.\n" + QByteArray(63, '-') + "\n\n\n\nHoroscope Generated by"))
      << body.toStdString();

  // The archive holds the PDF alone, deflated.
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(frmEmail::ArchivePath()).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip_get_num_entries(zip, 0), 1);
  zip_stat_t stat;
  ASSERT_EQ(zip_stat_index(zip, 0, 0, &stat), 0);
  EXPECT_STREQ(stat.name, "Report.pdf");
  EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
  EXPECT_EQ(stat.size, static_cast<zip_uint64_t>(QFileInfo(pdf_).size()));
  EXPECT_LT(stat.comp_size, stat.size / 10);
  zip_close(zip);
}

// Through the machine's own xdg-email each break of the text reaches the mail program as one
// CR LF, and a letter beyond ASCII whole in a C locale too. A script named in MAILER stands in
// for the desktop's mail program, and the desktop is named generic, so that nothing else is asked.
TEST_F(Email, ThroughXdgEmailEachBreakIsOneCrLfAndEveryLetterIsWhole) {
  const QString xdgEmail =
      QStandardPaths::findExecutable(QStringLiteral("xdg-email"), QString::fromLocal8Bit(oldPath_).split(u':'));
  ASSERT_FALSE(xdgEmail.isEmpty()) << "the tests need xdg-email (xdg-utils) on PATH";
  const QString bin = folder_.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QFile::link(xdgEmail, bin + QStringLiteral("/xdg-email")));
  const QString url = folder_.filePath(QStringLiteral("url"));
  QFile mailer(bin + QStringLiteral("/vantrel-test-mailer"));
  ASSERT_TRUE(mailer.open(QIODevice::WriteOnly));
  mailer.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(url).toUtf8());
  mailer.close();
  mailer.setPermissions(mailer.permissions() | QFileDevice::ExeOwner);
  qputenv("PATH", bin.toLocal8Bit() + ':' + oldPath_);
  const ScopedVariable mailProgram("MAILER", "vantrel-test-mailer");
  const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "X-Generic");
  const ScopedVariable locale("LC_ALL", "C");

  state_.ReportMode = 1;
  frmEmail window(2, pdf_);
  Send(window, QString::fromUtf8("Dear Ay\u015Fe,\nhere it is."));
  EXPECT_TRUE(Shown().value(0).startsWith(QStringLiteral("Email Horoscope: Your mail program was asked to open")))
      << Shown().join(u'\n').toStdString();
  QFile given(url);
  ASSERT_TRUE(given.open(QIODevice::ReadOnly));
  const QByteArray address = given.readAll();
  EXPECT_TRUE(address.startsWith("mailto:asha@example.org?subject=Chart%20for%20Ay%C5%9Fe&body="))
      << address.toStdString();
  const qsizetype body = address.indexOf("body=") + 5;
  EXPECT_EQ(address.mid(body, address.indexOf('&', body) - body),
            "Dear%20Ay%C5%9Fe%2C%0D%0Ahere%20it%20is.%0D%0A%0D%0AHoroscope%20Generated%20by%20Vantrel");
}

// Each failure xdg-email reports by its exit status, and each step before it, in its own words;
// the window stays open to send again.
TEST_F(Email, AFailingStepIsReportedInItsOwnWordsAndTheWindowStaysOpen) {
  const struct {
    const char* name;
    int exitCode;
    const char* interpreter;
    bool removePdf;
    QString reason;  // the first line, the status line's words
    bool attachYourself;
  } cases[] = {
      {"details refused", 1, "/bin/sh", false,
       "The mail program was not opened: the desktop's mail opener refused the message's details.", true},
      {"archive gone", 2, "/bin/sh", false,
       "The mail program was not opened: the archive to attach, " + QDir::toNativeSeparators(frmEmail::ArchivePath()) +
           ", could not be found.",
       true},
      {"opening failed", 4, "/bin/sh", false,
       "Your mail program was asked to open the message, and the desktop reported that it failed.", true},
      {"archive unreadable", 5, "/bin/sh", false,
       "The mail program was not opened: the archive to attach, " + QDir::toNativeSeparators(frmEmail::ArchivePath()) +
           ", could not be read for want of permission.",
       true},
      {"another code", 7, "/bin/sh", false,
       "The mail program was not opened: the desktop's mail opener ended with code 7.", true},
      {"cannot start", 0, "/no/such/shell", false,
       "The mail program could not be asked to open: xdg-email could not be started (", false},
      {"no xdg-email", -1, "/bin/sh", false,
       "No mail program could be opened: xdg-email, which opens the desktop's mail program, is not installed.", true},
      {"pdf gone", 0, "/bin/sh", true, "The file '" + pdf_ + "' is no longer there.", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.shown.clear();
    QFile::remove(Noted());
    MailProgramDoing(QStringLiteral("exit %1").arg(c.exitCode), c.exitCode < 0, QString::fromLatin1(c.interpreter));
    if (c.removePdf) QFile::remove(pdf_);
    frmEmail window(2, pdf_);
    window.txtMailTo->setText(QStringLiteral("a@b.c"));
    // The stand-in's end alone decides, however long a busy machine takes to run it.
    window.tmrHandOver->setInterval(std::numeric_limits<int>::max());
    window.show();
    window.cmdSendMail_Click();
    WaitUntil([this] { return !messages_.shown.isEmpty(); });
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Error Sending Mail"));
    const QString text = messages_.shown[0].text;
    EXPECT_TRUE(text.startsWith(c.reason)) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("attach the report to a message yourself: it is saved as ") +
                            QDir::toNativeSeparators(pdf_)),
              c.attachYourself)
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("asked to open a message to"))) << "no word of success";
    EXPECT_EQ(window.lblStatus->text(), text.section(u'\n', 0, 0));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.cmdSendMail->isEnabled());
    if (c.exitCode == 4) SavePicture(&window, QStringLiteral("frmEmail-opening-failed"));
    // A failed zip calls nothing.
    if (c.removePdf) {
      EXPECT_TRUE(Arguments().isEmpty());
    }
  }
}

TEST_F(Email, WithoutAMailProgramOnePlainMessageSaysWhatIsMissingAndTheWindowKeepsItsSize) {
  // What xdg-email does on a desktop with no program for mail: a line for each browser it
  // tried, the whole mailto address, and code 3.
  QString noise;
  for (int k = 0; k < 38; ++k) noise += QStringLiteral("echo '/usr/bin/xdg-open: 882: browser%1: not found' >&2\n").arg(k);
  noise += QStringLiteral("echo \"xdg-email: no method available for opening 'mailto:a@b.c?subject=%1'\" >&2\nexit 3")
               .arg(QString(600, u'x'));
  MailProgramDoing(noise);
  state_.ReportMode = 1;
  frmEmail window(2, pdf_);
  window.txtMailTo->setText(QStringLiteral("a@b.c"));
  window.show();
  QCoreApplication::processEvents();
  const QSize size = window.size();
  window.cmdSendMail_Click();
  WaitUntil([this] { return !messages_.shown.isEmpty(); });
  QCoreApplication::processEvents();
  ASSERT_EQ(messages_.shown.size(), 1);
  const QString text = messages_.shown[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("No mail program is set up on this computer"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Please install a mail program"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QDir::toNativeSeparators(pdf_))) << "where the report is, to attach it by hand";
  for (const char* noisy : {"xdg-", "mailto", "not found", "code 3"}) {
    EXPECT_FALSE(text.contains(QLatin1String(noisy))) << noisy;
  }
  EXPECT_LE(text.count(u'\n'), 3);
  EXPECT_EQ(window.size(), size);
  EXPECT_EQ(window.lblStatus->text(), text.section(u'\n', 0, 0));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.cmdSendMail->isEnabled());
  SavePicture(&window, QStringLiteral("frmEmail-no-mail-program"));
}

TEST_F(Email, TheWindowGoesOnHandlingEventsWhileTheMailProgramRuns) {
  // A mail program that stays in the foreground, as a desktop's mailer may.
  MailProgramDoing(QStringLiteral("exec /bin/sleep 30"));
  state_.ReportMode = 1;
  frmEmail window(2, pdf_);
  window.txtMailTo->setText(QStringLiteral("asha@example.org"));
  // The while after which the message counts as handed over passes when the test says so, not
  // while a busy machine is still starting the stand-in.
  window.tmrHandOver->setInterval(std::numeric_limits<int>::max());
  window.show();
  window.cmdSendMail->click();
  WaitUntil([this] { return QFile::exists(ProcessIdFile()) && !Arguments().isEmpty(); });
  QFile noted(ProcessIdFile());
  WaitUntil([&noted] {
    noted.open(QIODevice::ReadOnly);
    const bool whole = noted.readAll().endsWith('\n');
    noted.close();
    return whole;
  });
  noted.open(QIODevice::ReadOnly);
  const pid_t mailer = static_cast<pid_t>(noted.readAll().trimmed().toLong());
  ASSERT_GT(mailer, 0);

  // The send came back while the mail program runs, and the window takes events meanwhile.
  EXPECT_EQ(::kill(mailer, 0), 0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.lblStatus->text(), QStringLiteral("Opening your mail program...."));
  SavePicture(&window, QStringLiteral("frmEmail-opening"));
  EXPECT_FALSE(window.cmdSendMail->isEnabled());
  bool delivered = false;
  QTimer::singleShot(0, &window, [&delivered] { delivered = true; });
  WaitUntil([&delivered] { return delivered; });
  QTest::keyClicks(window.txtSubject, QStringLiteral("Chart"));
  EXPECT_TRUE(window.txtSubject->text().endsWith(QStringLiteral("Chart")));

  // A while later the message counts as handed over; the mail program is still open.
  EXPECT_TRUE(window.tmrHandOver->isActive());
  window.tmrHandOver->start(0);
  WaitUntil([&window] { return !window.isVisible(); });
  EXPECT_EQ(window.result(), QDialog::Accepted);
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Your mail program was asked to open a message to")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(::kill(mailer, 0), 0);

  // Its end is still heard after the window has gone: one that is killed is reported.
  ASSERT_EQ(::kill(mailer, SIGKILL), 0);
  WaitUntil([this] { return messages_.shown.size() == 2; });
  EXPECT_EQ(messages_.shown[1].title, QStringLiteral("Error Sending Mail"));
  EXPECT_TRUE(messages_.shown[1].text.startsWith(QStringLiteral("The mail program stopped")));
}

TEST_F(Email, TheWebPageKindSendsNothingAndEscapeCloses) {
  MailProgram(0);
  frmEmail web(1, pdf_);
  web.txtMailTo->setText(QStringLiteral("a@b.c"));
  web.cmdSendMail_Click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_FALSE(QFile::exists(frmEmail::ArchivePath()));

  frmEmail window(2, pdf_);
  window.txtMailTo->setText(QStringLiteral("a@b.c"));
  window.show();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_TRUE(Arguments().isEmpty());
}

}  // namespace
