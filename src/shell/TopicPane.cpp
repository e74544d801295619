// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TopicPane.h"

TopicPane::Effects TopicPane::Toggle() {
  const bool open = !IsOpen();
  width_ = open ? kOpenWidth : 0;
  return Effects{open, open};
}

TopicPane::Effects TopicPane::MouseMove(int x, bool reportView) {
  if (width_ + x >= kMinWidth) {
    if (dragging_ && reportView) width_ += x;
    return {};
  }
  width_ = 0;
  return Effects{false, false};
}

TopicPane::Effects TopicPane::MouseUp() {
  Effects effects;
  if (width_ >= kMinWidth) effects.topicMapPressed = true;
  dragging_ = false;
  return effects;
}
