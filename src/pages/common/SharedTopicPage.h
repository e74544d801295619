// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A report window that serves several topics, one page at a time: the shodasha varga window
// shows the charts of one of its four topics and is rebuilt for each.
class SharedTopicPage {
 public:
  virtual ~SharedTopicPage() = default;
  // Rebuilds the window for its page `page` (counted from 1) and shows it.
  virtual void MakePage(int page) = 0;
};
