// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/SideBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

SideBox::SideBox(SideLetter::Axis axis, QWidget* parent) : QLineEdit(parent), axis_(axis) {
  setText(axis == SideLetter::Axis::NorthSouth ? QStringLiteral("N") : QStringLiteral("E"));
  // The box's own insert would cut a paste to the room left beside the letter, which is none:
  // every text the user gives comes through Take, and one letter is all a program's text shows.
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
}

namespace {

// The name of the side a capital letter shows, as people spell it out in such a box.
QString SideWord(const QString& letter) {
  if (letter == QLatin1String("N")) return QStringLiteral("north");
  if (letter == QLatin1String("S")) return QStringLiteral("south");
  if (letter == QLatin1String("E")) return QStringLiteral("east");
  if (letter == QLatin1String("W")) return QStringLiteral("west");
  return {};
}

// Whether a key is one of the line edit's removals: Backspace or Delete with any modifier, or
// what the platform binds to a removal on other keys (Ctrl+K, Ctrl+U).
bool Removes(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) return true;
  for (const QKeySequence::StandardKey removal :
       {QKeySequence::Backspace, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine}) {
    if (event->matches(removal)) return true;
  }
  return false;
}

// The action of the line edit's own menu of that name, or of those words (in the language shown;
// Qt names the actions in its later versions only); none when the menu has no such action.
QAction* MenuAction(const QMenu* menu, QLatin1String name, const QString& words) {
  for (QAction* action : menu->actions()) {
    if (action->objectName() == name || (!words.isEmpty() && action->text().startsWith(words))) return action;
  }
  return nullptr;
}

}  // namespace

bool SideBox::Take(const QString& text) {
  word_.clear();
  if (isReadOnly()) return false;
  const std::optional<QString> side = SideLetter::Typed(text, axis_);
  if (!side) return false;
  selectAll();
  insert(*side);
  return true;
}

void SideBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Take(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  // The box never empties at the user's hand: Cut copies the letter and leaves it, and a key
  // that would remove it does nothing, as Backspace does.
  if (event->matches(QKeySequence::Cut)) {
    copy();
    word_.clear();
    event->accept();
    return;
  }
  if (Removes(event)) {
    event->accept();
    return;
  }
  // A character typed (Shift, the keypad or AltGr at most): a shortcut's key is no letter.
  const QString text = event->text();
  const bool typed = !text.isEmpty() && text.front().isPrint() &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (typed) {
    // A small letter that goes on spelling the side just typed is part of its word, not a side
    // of its own; a capital is always a letter of its own, so "W" then "E" still corrects.
    const QString word = word_ + text;
    const bool spelling = !word_.isEmpty() && text == text.toLower() &&
                          SideWord(displayText()).startsWith(word.toLower()) && !isReadOnly();
    if (spelling) {
      word_ = word;
    } else if (Take(text)) {
      word_ = text;
    }
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void SideBox::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
      rect().contains(event->position().toPoint())) {
    Take(clipboard->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void SideBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's commands do as their keys do: Paste goes through Take as Ctrl+V does, Cut copies
  // and leaves the letter, and Delete, which would empty the box, is not offered.
  const auto reroute = [this](QAction* action, auto then) {
    if (!action) return;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, then);
  };
  reroute(MenuAction(menu, QLatin1String("edit-paste"), QLineEdit::tr("&Paste")),
          [this] { Take(QGuiApplication::clipboard()->text()); });
  reroute(MenuAction(menu, QLatin1String("edit-cut"), QLineEdit::tr("Cu&t")), [this] { copy(); });
  if (QAction* remove = MenuAction(menu, QLatin1String("edit-delete"), QLineEdit::tr("Delete"))) {
    remove->setEnabled(false);
  }
  menu->popup(event->globalPos());
}

void SideBox::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  Take(event->mimeData()->text());
  event->acceptProposedAction();
}

void SideBox::focusOutEvent(QFocusEvent* event) {
  word_.clear();
  QLineEdit::focusOutEvent(event);
}

void SideBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  Take(event->commitString());
  event->accept();
}
