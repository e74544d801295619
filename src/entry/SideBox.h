// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

#include "engine/SideLetter.h"

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// A N/S or E/W box of the entry screen. It holds one side letter, and whatever the user gives it
// (a key, Ctrl+V or Shift+Insert, the middle button, the context menu's Paste, a drop, an input
// method's text) is one text read by SideLetter::Typed: the side it names replaces the letter
// shown, wherever the cursor stands and whatever is selected, as a capital and as an edit of the
// user's (textEdited), the same letter again too; a text that names no side is refused and the
// letter stays. Keys typed one after another are one text: the small letters that go on to spell
// the side's name after a side typed ("est" after "W") are read with it, so "West" typed gives W
// as "West" pasted does, where its "e" alone would name the east. Nothing the user does empties
// the box: Backspace, Delete and the keys that remove a word or the line do nothing, Cut (its
// keys and the menu's) copies the letter and leaves it, and the menu offers no Delete. A text
// the program sets is shown as it is set: a refusal must be able to quote it.
class SideBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit SideBox(SideLetter::Axis axis, QWidget* parent = nullptr);
  // The user's text given to the box: true when it named a side, which the box now shows.
  bool Take(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  SideLetter::Axis axis_;
  // The keys typed since the last side a key gave, that one first; empty once anything else
  // gives the box a text or the focus leaves.
  QString word_;
};
