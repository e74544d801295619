// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/frmEmail.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "engine/planets.h"
#include "platform/MessageSink.h"
#include "printing/Zip.h"
#include "state/AppState.h"

Q_LOGGING_CATEGORY(lcEmail, "vantrel.email")

namespace {

QString Rule() { return QString(63, u'-'); }

QString HtmlTemplate() {
  return QStringLiteral(
             "The attached zip file (Horo.zip) holds the horoscope of PERNAME as a set of web pages. Save the zip "
             "file, unpack it into a folder of its own and open Index.HTML in any web browser to read it.") +
         u'\n' + Rule() + QStringLiteral("\n\n");
}

QString PdfTemplate() {
  return QStringLiteral(
             "The attached zip file (Horo.zip) holds the horoscope of PERNAME as a PDF document. Save the zip file, "
             "unpack it and open the PDF file in any PDF reader.") +
         u'\n' + Rule() + QStringLiteral("\n\n");
}

// xdg-email's exit codes: a detail it would not take, a file to attach that is not there, no
// program for mailto addresses on the desktop, the program it started failed, a file to attach
// it may not read.
constexpr int kRefusedDetails = 1;
constexpr int kAttachmentMissing = 2;
constexpr int kNoMailProgram = 3;
constexpr int kOpeningFailed = 4;
constexpr int kAttachmentUnreadable = 5;

// What the user may do without a mail program.
QString AttachYourself(const QString& file) {
  return QStringLiteral("\nYou may also attach the report to a message yourself: it is saved as %1.")
      .arg(QDir::toNativeSeparators(file));
}

// What the user reads when xdg-email ended with a code other than 0: what it reported, then
// what to do. `archive` is the zip it was given to attach, `file` the report.
QString MailProgramFailure(int code, const QString& archive, const QString& file) {
  const QString zip = QDir::toNativeSeparators(archive);
  switch (code) {
    case kNoMailProgram:
      return QStringLiteral("No mail program is set up on this computer to write the message.\nPlease install a mail "
                            "program, such as Thunderbird or Evolution, make it the desktop's program for e-mail, "
                            "then send again.") +
             AttachYourself(file);
    case kOpeningFailed:
      return QStringLiteral("Your mail program was asked to open the message, and the desktop reported that it "
                            "failed.\nPlease check that your mail program is set up and starts, then send again.") +
             AttachYourself(file);
    case kAttachmentMissing:
      return QStringLiteral("The mail program was not opened: the archive to attach, %1, could not be found.\nPlease "
                            "send again.")
                 .arg(zip) +
             AttachYourself(file);
    case kAttachmentUnreadable:
      return QStringLiteral("The mail program was not opened: the archive to attach, %1, could not be read for "
                            "want of permission.\nPlease check the permissions of its folder, then send again.")
                 .arg(zip) +
             AttachYourself(file);
    case kRefusedDetails:
      return QStringLiteral("The mail program was not opened: the desktop's mail opener refused the message's "
                            "details.\nPlease check the address and the subject, then send again.") +
             AttachYourself(file);
    default:
      return QStringLiteral("The mail program was not opened: the desktop's mail opener ended with code %1.\nPlease "
                            "check that your mail program is set up, then send again.")
                 .arg(code) +
             AttachYourself(file);
  }
}

QString PersonName(const std::shared_ptr<clsPlanets>& chart) { return chart ? chart->Person().Name() : QString(); }

}  // namespace

frmEmail::frmEmail(int emailKind, const QString& file, QWidget* parent)
    : QDialog(parent), emailKind_(emailKind), file_(file) {
  setObjectName(QStringLiteral("frmEmail"));
  setWindowTitle(QStringLiteral("Email Horoscope"));
  lblMailTo = new QLabel(QStringLiteral("To:"), this);
  txtMailTo = new QLineEdit(this);
  Label1 = new QLabel(QStringLiteral("Subject:"), this);
  txtSubject = new QLineEdit(this);
  txtMailText = new QPlainTextEdit(this);
  lblStatus = new QLabel(this);
  lblStatus->setWordWrap(true);
  // Whatever the status says, the window keeps its width: a word too long for the line is cut,
  // never a reason to widen the window past the screen.
  lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblStatus->setTextFormat(Qt::PlainText);
  cmdSendMail = new QPushButton(QStringLiteral("&Send Email"), this);
  cmdSendMail->setDefault(true);
  // xdg-email still running after a while has started the mail program in the foreground, or
  // waits on it: no failure has come, and the user goes on there.
  tmrHandOver = new QTimer(this);
  tmrHandOver->setSingleShot(true);
  tmrHandOver->setInterval(kHandOverMs);
  connect(tmrHandOver, &QTimer::timeout, this, [this] {
    if (mail_ && mail_->state() == QProcess::Running) AskedToOpen();
  });
  auto* layout = new QGridLayout(this);
  layout->addWidget(lblMailTo, 0, 0);
  layout->addWidget(txtMailTo, 0, 1);
  layout->addWidget(Label1, 1, 0);
  layout->addWidget(txtSubject, 1, 1);
  layout->addWidget(txtMailText, 2, 0, 1, 2);
  layout->addWidget(lblStatus, 3, 0, 1, 2);
  layout->addWidget(cmdSendMail, 4, 1, Qt::AlignRight);
  resize(520, 380);
  connect(cmdSendMail, &QPushButton::clicked, this, [this] { cmdSendMail_Click(); });
  Form_Load();
}

void frmEmail::Form_Load() {
  lblStatus->setText(QStringLiteral(
      "This message will be sent in the e-mail by default. You may add your own message or change this one. "
      "The horoscope will be sent as an attachment. Your mail program opens with the message filled in, for you "
      "to send from there."));
  if (emailKind_ != 1 && emailKind_ != 2) return;
  const AppState& state = AppState::Current();
  QString name;
  QString subject;
  switch (state.ReportMode) {
    case 1:
      name = PersonName(state.CurrentChart);
      subject = name + QStringLiteral("'s Horoscope");
      break;
    case 4:
      name = PersonName(state.CurrentChart);
      subject = name + QStringLiteral("'s Varshaphala");
      break;
    case 2:
      name = PersonName(state.BoyChart) + QStringLiteral(" & ") + PersonName(state.GirlChart);
      subject = name + QStringLiteral("'s Match Details");
      break;
    default:
      break;
  }
  txtSubject->setText(subject);
  QString text = emailKind_ == 1 ? HtmlTemplate() : PdfTemplate();
  txtMailText->setPlainText(text.replace(QStringLiteral("PERNAME"), name));
}

bool frmEmail::Validated() const {
  const QString address = txtMailTo->text();
  return address.contains(u'@') && address.contains(u'.');
}

QString frmEmail::ArchivePath() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/HORO.ZIP");
}

QString frmEmail::MessageBody() const {
  // Plain line feeds: xdg-email reads the text line by line and writes each break as the CR LF
  // a mail's text takes, so a CR of ours would reach the mail program as a stray character.
  QString text = txtMailText->toPlainText();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return text + QStringLiteral("\n\nHoroscope Generated by ") + MessageSink::ApplicationTitle();
}

void frmEmail::cmdSendMail_Click() {
  if (emailKind_ != 2 || mail_) return;
  MessageSink& messages = AppState::Current().Messages();
  if (!Validated()) {
    messages.Show({QStringLiteral("Invalid Email Address."), QStringLiteral("Please type a valid Email address."),
                   MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
    txtMailTo->setFocus();
    return;
  }
  lblStatus->setText(QStringLiteral("Zipping files...."));
  QCoreApplication::processEvents();
  // The archive stays after the send: the mail program reads it when the user sends.
  const QString archive = ArchivePath();
  const QString zipped = Zip::ZipOneFile(archive, file_);
  if (!zipped.isEmpty()) {
    Fail(zipped);
    return;
  }
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (program.isEmpty()) {
    Fail(QStringLiteral("No mail program could be opened: xdg-email, which opens the desktop's mail program, is not "
                        "installed.\nPlease install the xdg-utils package and a mail program, then send again.") +
         AttachYourself(file_));
    return;
  }
  // Qt hands the arguments over in UTF-8 whatever the locale; without --utf8, xdg-email would
  // convert them from the locale's character set and, in a C locale, cut the text at its first
  // letter beyond ASCII.
  StartMailProgram(program, {QStringLiteral("--utf8"), QStringLiteral("--subject"), txtSubject->text(),
                             QStringLiteral("--body"), MessageBody(), QStringLiteral("--attach"), archive,
                             txtMailTo->text()});
}

void frmEmail::StartMailProgram(const QString& program, const QStringList& arguments) {
  if (mail_) return;
  lblStatus->setText(QStringLiteral("Opening your mail program...."));
  cmdSendMail->setEnabled(false);
  // The process belongs to no window: a mail program that runs in the foreground goes on
  // after this window has closed, and its end is still heard.
  auto* mail = new QProcess;
  mail_ = mail;
  // Nothing to read: a text browser xdg-email falls back on reads an end at once rather than
  // waiting for keys that never come.
  mail->setStandardInputFile(QProcess::nullDevice());
  mail->setStandardOutputFile(QProcess::nullDevice());
  const QPointer<frmEmail> window(this);
  // Whether the window is still open and waiting for this start.
  const auto waiting = [window, mail] { return window && window->mail_ == mail; };
  const auto report = [window, waiting](const QString& reason) {
    if (waiting()) {
      window->mail_.clear();
      window->cmdSendMail->setEnabled(true);
      window->Fail(reason);
    } else if (AppState::Exists()) {
      AppState::Current().Messages().Show(
          {QStringLiteral("Error Sending Mail"), reason, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
    }
  };
  QObject::connect(mail, &QProcess::errorOccurred, mail, [mail, report](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    report(QStringLiteral("The mail program could not be asked to open: xdg-email could not be started (%1).")
               .arg(mail->errorString()));
    mail->deleteLater();
  });
  QObject::connect(mail, &QProcess::finished, mail,
                   [mail, window, waiting, report, archive = ArchivePath(),
                    file = file_](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit) {
      report(QStringLiteral("The mail program stopped: %1").arg(mail->errorString()));
    } else if (code != 0) {
      // What xdg-email writes is meant for a terminal (a line for every browser it tried and
      // the whole mailto address): it goes to the log, the user reads what it means.
      qCWarning(lcEmail, "xdg-email ended with code %d: %s", code, mail->readAllStandardError().constData());
      report(MailProgramFailure(code, archive, file));
    } else if (waiting()) {
      window->AskedToOpen();
    }
    mail->deleteLater();
  });
  tmrHandOver->start();
  mail->start(program, arguments);
}

void frmEmail::AskedToOpen() {
  mail_.clear();
  // All the program knows: the desktop took the request without a failure. Whether a window
  // opened is the mail program's, so the words say what was asked and what to do without it.
  const QString asked =
      QStringLiteral("Your mail program was asked to open a message to %1 with the report attached, for you to send "
                     "from there.\nIf no message opens, you may attach the report to a message yourself: it is saved "
                     "as %2.")
          .arg(txtMailTo->text(), QDir::toNativeSeparators(file_));
  lblStatus->setText(asked.section(u'\n', 0, 0));
  AppState::Current().Messages().Show(
      {QStringLiteral("Email Horoscope"), asked, MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  accept();
}

void frmEmail::Fail(const QString& reason) {
  // The status line keeps to what went wrong; the box says what to do.
  lblStatus->setText(reason.section(u'\n', 0, 0));
  AppState::Current().Messages().Show(
      {QStringLiteral("Error Sending Mail"), reason, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
}
