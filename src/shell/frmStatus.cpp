// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmStatus.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>

#include "platform/ProgramFolder.h"
#include "shell/Common.h"

frmStatus::frmStatus(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("Status"));
  Common::SetTopMost(this, true);

  ani1 = new QLabel(this);
  ani1->setFixedSize(48, 48);
  ani1->setAlignment(Qt::AlignCenter);
  animation = new QMovie(ProgramFolder::FindFile(ProgramFolder::PathOf(
                             {QStringLiteral("EPHE"), QStringLiteral("COMMON"), QStringLiteral("WAIT.GIF")})),
                         QByteArray(), this);
  ani1->setMovie(animation);
  animation->start();

  lblStatus = new QLabel(this);
  lblStatus->setWordWrap(true);
  lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Proggy = new QProgressBar(this);
  Proggy->setRange(0, 100);
  Proggy->setValue(0);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setHorizontalSpacing(14);
  layout->setVerticalSpacing(12);
  layout->addWidget(ani1, 0, 0, Qt::AlignTop);
  layout->addWidget(lblStatus, 0, 1);
  layout->addWidget(Proggy, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);

  // A fixed size, so that neither a longer sentence nor the frame moves the window away
  // from its corner.
  setFixedSize(380, 120);
  PlaceWindow();
}

void frmStatus::PlaceWindow() {
  const QRect screen = Common::PrimaryScreen().geometry;
  const QSize size = frameGeometry().size();
  move(screen.left() + screen.width() - size.width() - Common::TwipsToPixelsX(1000),
       screen.top() + screen.height() - size.height() - Common::TwipsToPixelsY(1000));
}

void frmStatus::showEvent(QShowEvent* event) {
  PlaceWindow();
  QWidget::showEvent(event);
}

void frmStatus::SetKind(const QString& caption, const QString& text) {
  setWindowTitle(caption);
  lblStatus->setText(text);
}

void frmStatus::PrintStatus() {
  SetKind(QStringLiteral("Printing..."), QStringLiteral("Processing. Please wait. This will take a little while..."));
}

void frmStatus::PDFStatus() {
  SetKind(QStringLiteral("Exporting PDF..."),
          QStringLiteral("Exporting PDF File. Please wait, this will take a little while..."));
}

void frmStatus::MuhurthaStatus() {
  SetKind(QStringLiteral("Looking for Muhurtha..."),
          QStringLiteral("Searching for the first best Muhurtha in the time range. Please wait..."));
}

void frmStatus::ExportStatus() {
  SetKind(QStringLiteral("Exporting HTML"), QStringLiteral("Exporting HTML please wait. This can take a little while..."));
}
