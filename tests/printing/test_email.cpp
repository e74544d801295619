// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail window: the proposed subject and text, the address check, the zip and the hand-over
// to a stand-in mail program that notes its arguments.
#include <gtest/gtest.h>

#include <signal.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "printing/PrintingFixture.h"
#include "printing/frmEmail.h"
#include "shell/WindowTestSupport.h"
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
  QStringList Arguments() const {
    QFile file(Noted());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    arguments.removeLast();
    return arguments;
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

TEST_F(Email, TheZippedPdfIsHandedToTheMailProgramWithSubjectAndText) {
  MailProgram(0);
  state_.ReportMode = 1;
  frmEmail window(2, pdf_);
  window.txtMailTo->setText(QStringLiteral("asha@example.org"));
  window.txtSubject->setText(QStringLiteral("Chart"));
  window.txtMailText->setPlainText(QStringLiteral("Dear Asha,\nhere it is."));
  window.show();
  window.cmdSendMail_Click();
  WaitUntil([&window] { return !window.isVisible(); });
  EXPECT_EQ(Arguments(), QStringList({"--subject", "Chart", "--body",
                                      "Dear Asha,\r\nhere it is.\r\n\r\nHoroscope Generated by Vantrel", "--attach",
                                      frmEmail::ArchivePath(), "asha@example.org"}));
  EXPECT_EQ(Shown(), QStringList({"Email Horoscope: The message was handed to your mail program."}));
  EXPECT_EQ(window.result(), QDialog::Accepted);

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

TEST_F(Email, AFailingStepIsReportedAndTheWindowStaysOpen) {
  const struct {
    const char* name;
    int exitCode;
    const char* interpreter;
    bool removePdf;
    QString reason;
  } cases[] = {{"mail program fails", 4, "/bin/sh", false, "The mail program gave up with code 4"},
               {"mail program cannot start", 0, "/no/such/shell", false, "The mail program could not be started:"},
               {"no xdg-email", -1, "/bin/sh", false, "xdg-email, which opens the desktop's mail program, is not installed"},
               {"pdf gone", 0, "/bin/sh", true, "is no longer there."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.shown.clear();
    QFile::remove(Noted());
    MailProgramDoing(QStringLiteral("exit %1").arg(c.exitCode), c.exitCode < 0, QString::fromLatin1(c.interpreter));
    if (c.removePdf) QFile::remove(pdf_);
    frmEmail window(2, pdf_);
    window.txtMailTo->setText(QStringLiteral("a@b.c"));
    window.show();
    window.cmdSendMail_Click();
    WaitUntil([this] { return !messages_.shown.isEmpty(); });
    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Error Sending Mail"));
    EXPECT_TRUE(messages_.shown[0].text.contains(c.reason)) << messages_.shown[0].text.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.cmdSendMail->isEnabled());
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
  WaitUntil([&window] { return !window.isVisible(); });
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(Shown(), QStringList({"Email Horoscope: The message was handed to your mail program."}));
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
