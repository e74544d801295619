// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VantrelApplication.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QLoggingCategory>
#include <exception>

#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "state/AppState.h"

Q_LOGGING_CATEGORY(lcGuard, "vantrel.guard")

namespace ExceptionGuard {

QString Title() { return QStringLiteral("Error"); }
QString Lead() { return QStringLiteral("The program met an error and stopped what it was doing:"); }

bool Deliver(const std::function<bool()>& deliver, MessageSink* messages) {
  QString why;
  // A file another program holds is told in plain words; the log keeps the engine's.
  QString told;
  try {
    return deliver();
  } catch (const std::exception& error) {
    why = QString::fromUtf8(error.what());
    told = DatabaseErrorText(error);
  } catch (...) {
    why = QStringLiteral("an unknown error");
    told = why;
  }
  qCCritical(lcGuard, "an event ended in an error: %s", qPrintable(why));
  if (messages) {
    messages->Show({Title(), Lead() + u'\n' + told, MessageSink::Icon::Critical, MessageSink::Buttons::Ok});
  }
  return false;
}

}  // namespace ExceptionGuard

QFont ProportionalFont(const QFont& font) {
  if (!QFontInfo(font).fixedPitch()) return font;
  QFont proportional = font;
  proportional.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  return proportional;
}

bool AltKeyGuard::IsStrayAltText(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  if (!(held & Qt::AltModifier) || (held & Qt::ControlModifier)) return false;
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint();
}

bool AltKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  // An open menu takes Alt with a letter as the letter of one of its items.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() && !qobject_cast<QMenu*>(watched) &&
      IsStrayAltText(*static_cast<QKeyEvent*>(event))) {
    // Taken here, the key reaches neither the field nor any window around it.
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

VantrelApplication::VantrelApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setFont(ProportionalFont(font()));
  installEventFilter(new AltKeyGuard(this));
}

bool VantrelApplication::notify(QObject* receiver, QEvent* event) {
  return ExceptionGuard::Deliver([&] { return QApplication::notify(receiver, event); },
                                 AppState::Exists() ? &AppState::Current().Messages() : nullptr);
}
