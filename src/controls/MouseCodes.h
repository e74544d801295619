// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The button and shift numbers that our controls' mouse and key events carry, as hosts
// compare them: buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt, added up.
namespace MouseCodes {

inline qint16 ButtonCode(Qt::MouseButtons buttons) {
  qint16 code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

inline qint16 ShiftCode(Qt::KeyboardModifiers modifiers) {
  qint16 code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

}  // namespace MouseCodes
