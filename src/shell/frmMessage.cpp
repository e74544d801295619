// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMessage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include "engine/config/StringTable.h"
#include "engine/config/clsIni.h"
#include "state/AppState.h"

frmMessage::frmMessage(QWidget* parent) : QMessageBox(parent) {
  setWindowTitle(QStringLiteral("Message"));
  setIcon(QMessageBox::Information);
  setTextFormat(Qt::PlainText);
  chkDontShow = new QCheckBox(QStringLiteral("&Dont Show This To Me Again"), this);
  setCheckBox(chkDontShow);
  cmdOK = addButton(QStringLiteral("&Close"), QMessageBox::AcceptRole);
  // Esc and the title bar's close button end the showing the same way as the button.
  setEscapeButton(cmdOK);
  setDefaultButton(cmdOK);
}

frmMessage& frmMessage::OfRun() {
  std::unique_ptr<QObject>& kept = AppState::Current().MessageWindow;
  if (!kept) kept = std::make_unique<frmMessage>();
  // Nothing but this function fills the slot.
  return static_cast<frmMessage&>(*kept);
}

void frmMessage::ShowMessage(int MessageNo, int TitleNo, QWidget* Parent, bool ShowCheck) {
  // Both texts are looked up first: an unknown number leaves the window as it was.
  const QString message = StringTable::Text(MessageNo);
  const QString title = StringTable::Text(TitleNo);
  messageNo_ = MessageNo;
  recordOnClose_ = true;
  Present(message, title, Parent, ShowCheck);
}

void frmMessage::ShowMessageTxt(const QString& Message, const QString& Title, QWidget* Parent, bool ShowCheck) {
  recordOnClose_ = false;
  Present(Message, Title, Parent, ShowCheck);
}

void frmMessage::Present(const QString& message, const QString& title, QWidget* parent, bool showCheck) {
  chkDontShow->setVisible(showCheck);
  setText(message);
  setWindowTitle(title);
  // Owned by the caller's window while it is up; afterwards it goes back to its own owner, so
  // closing that caller cannot take the long-lived window with it.
  QWidget* const owner = parentWidget();
  if (parent != owner) setParent(parent, windowFlags());
  exec();
  if (parent != owner) setParent(owner, windowFlags());
  cmdOK_Click();
}

void frmMessage::cmdOK_Click() {
  if (recordOnClose_) {
    AppIni().WriteIniString(QString::number(messageNo_),
                            chkDontShow->isChecked() ? QStringLiteral("False") : QStringLiteral("True"),
                            QStringLiteral("SHOWERROR"));
  }
  QCoreApplication::processEvents();
}
