// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmAbout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "shell/Emblem.h"
#include "shell/ProgramVersion.h"

namespace {

const QColor kBand = EmblemBand();

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("About ") + MessageSink::ApplicationTitle());

  Picture1 = new QFrame(this);
  Picture1->setAutoFillBackground(true);
  QPalette band = Picture1->palette();
  band.setColor(QPalette::Window, kBand);
  band.setColor(QPalette::WindowText, Qt::white);
  Picture1->setPalette(band);

  Image1 = new QLabel(Picture1);
  Image1->setPixmap(Emblem(72, devicePixelRatioF()));
  Image1->setFixedSize(72, 72);

  auto* title = new QLabel(MessageSink::ApplicationTitle(), Picture1);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
  titleFont.setBold(true);
  title->setFont(titleFont);

  auto* subtitle = new QLabel(QStringLiteral("Vedic horoscopes"), Picture1);
  auto* versionCaption = new QLabel(QStringLiteral("Version"), Picture1);
  lblVerNo = new QLabel(ProgramVersion::Text(), Picture1);
  QPalette soft = band;
  soft.setColor(QPalette::WindowText, QColor(214, 224, 242));
  subtitle->setPalette(soft);
  versionCaption->setPalette(soft);
  lblVerNo->setPalette(band);
  QFont versionFont = lblVerNo->font();
  versionFont.setBold(true);
  lblVerNo->setFont(versionFont);

  auto* version = new QHBoxLayout;
  version->setSpacing(6);
  version->addWidget(versionCaption);
  version->addWidget(lblVerNo);
  version->addStretch();
  auto* words = new QVBoxLayout;
  words->setSpacing(2);
  words->addStretch();
  words->addWidget(title);
  words->addWidget(subtitle);
  words->addSpacing(6);
  words->addLayout(version);
  words->addStretch();
  auto* bandLayout = new QHBoxLayout(Picture1);
  bandLayout->setContentsMargins(20, 16, 20, 16);
  bandLayout->setSpacing(18);
  bandLayout->addWidget(Image1, 0, Qt::AlignVCenter);
  bandLayout->addLayout(words, 1);

  rtf = new QTextEdit(this);
  rtf->setReadOnly(true);
  rtf->setFrameShape(QFrame::NoFrame);
  rtf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rtf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rtf->viewport()->setAutoFillBackground(false);
  rtf->setPlainText(
      QStringLiteral("Vantrel casts and reads Vedic horoscopes with the Swiss Ephemeris.\n"
                     "It is free software under the GNU General Public License, version 3 or later.\n"
                     "It comes with no warranty: its readings are for study, not for decisions."));
  rtf->setFixedHeight(static_cast<int>(rtf->fontMetrics().lineSpacing() * 3.8 + 8));

  Line1 = new QFrame(this);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);

  cmdCredits = new QPushButton(QStringLiteral("&Credits..."), this);
  cmdCredits->setAutoDefault(false);
  connect(cmdCredits, &QPushButton::clicked, this, &frmAbout::ShowCredits);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCredits);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(20, 14, 20, 16);
  body->setSpacing(10);
  body->addWidget(rtf);
  body->addWidget(Line1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Picture1);
  layout->addLayout(body);
  setFixedWidth(520);
  setFixedHeight(sizeHint().height());
}

QDialog* frmAbout::ShowCredits() {
  if (credits_) {
    credits_->raise();
    credits_->activateWindow();
    return credits_;
  }
  const QString path = ProgramFolder::FindFile(ProgramFolder::PathOf({QStringLiteral("CREDITS.txt")}));
  QFile file(path);
  const QString text = file.open(QIODevice::ReadOnly | QIODevice::Text)
                           ? QString::fromUtf8(file.readAll())
                           : QStringLiteral("The credits are in the file %1, which could not be read.")
                                 .arg(QDir::toNativeSeparators(path));
  auto* window = new QDialog(this);
  window->setObjectName(QStringLiteral("frmCredits"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  window->setWindowTitle(QStringLiteral("Credits"));
  auto* words = new QPlainTextEdit(window);
  words->setReadOnly(true);
  words->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  words->setPlainText(text);
  // The credits speak of "this folder" as the file they are read from: the window names it,
  // since the user who reads them here never opened that folder.
  const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  auto* where = new QLabel(QStringLiteral("These credits are the file CREDITS.txt, and the licence's text the file "
                                          "LICENSE, in the program folder %1")
                               .arg(folder),
                           window);
  where->setObjectName(QStringLiteral("lblFolder"));
  where->setWordWrap(true);
  where->setTextFormat(Qt::PlainText);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* close = new QPushButton(QStringLiteral("&Close"), window);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, window, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(words);
  layout->addWidget(where);
  layout->addLayout(buttons);
  // Room for the file's lines of about 76 letters, and a good part of it at once.
  const QFontMetrics metrics = words->fontMetrics();
  window->resize(metrics.horizontalAdvance(QString(80, u'n')) + 60, metrics.lineSpacing() * 30);
  credits_ = window;
  window->show();
  window->raise();
  return window;
}
