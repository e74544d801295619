// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::StandardButton ButtonOf(MessageSink::Choice choice) {
  using B = QMessageBox::StandardButton;
  switch (choice) {
    case MessageSink::Choice::Ok: return B::Ok;
    case MessageSink::Choice::Cancel: return B::Cancel;
    case MessageSink::Choice::Yes: return B::Yes;
    case MessageSink::Choice::No: return B::No;
    case MessageSink::Choice::Retry: return B::Retry;
    case MessageSink::Choice::Abort: return B::Abort;
    case MessageSink::Choice::Ignore: return B::Ignore;
  }
  return B::NoButton;
}

}  // namespace

MessageSink::Choice QtMessageSink::Show(const Message& message) {
  QPointer<QWidget> used = QApplication::focusWidget();
  QWidget* owner = nullptr;
  // A message that belongs to a window opens over it and gives the keyboard back to it, even
  // when another window had the keyboard as it came (the window a question just closed over
  // may not be active again yet).
  if (auto* over = qobject_cast<QWidget*>(message.over); over && over->isVisible()) {
    owner = over->window();
    if (!used || used->window() != owner) used = owner->focusWidget() ? owner->focusWidget() : owner;
  } else {
    owner = used ? used->window() : QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
  }
  if (!owner || (owner->windowType() == Qt::Popup)) owner = parent_;
  const Choice choice = Ask(message, owner);
  if (used && used->isVisible() && used->isEnabled()) {
    used->activateWindow();
    used->setFocus(Qt::ActiveWindowFocusReason);
  }
  return choice;
}

MessageSink::Choice QtMessageSink::Ask(const Message& message, QWidget* owner) {
  QMessageBox box(owner);
  box.setWindowTitle(message.title.isEmpty() ? ApplicationTitle() : message.title);
  box.setText(QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  switch (message.icon) {
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  using B = QMessageBox::StandardButton;
  switch (message.buttons) {
    case Buttons::Ok: box.setStandardButtons(B::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(B::Ok | B::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(B::Yes | B::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
    case Buttons::RetryCancel: box.setStandardButtons(B::Retry | B::Cancel); break;
    case Buttons::AbortRetryIgnore: box.setStandardButtons(B::Abort | B::Retry | B::Ignore); break;
  }
  box.setDefaultButton(ButtonOf(DefaultChoice(message.buttons)));
  switch (box.exec()) {
    case B::Cancel: return Choice::Cancel;
    case B::Yes: return Choice::Yes;
    case B::No: return Choice::No;
    case B::Retry: return Choice::Retry;
    case B::Abort: return Choice::Abort;
    case B::Ignore: return Choice::Ignore;
    default: return Choice::Ok;
  }
}
