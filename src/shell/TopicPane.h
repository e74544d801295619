// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The topic tree pane beside the report and its splitter, in twips. The pane counts as open
// when it is wider than 15 twips; the topic list command opens it at 2600 twips. Dragging
// the splitter sets any width of 700 twips or more; less collapses the pane to 0.
class TopicPane {
 public:
  static constexpr int kOpenWidth = 2600;
  static constexpr int kMinWidth = 700;
  static constexpr int kClosedWidth = 15;

  // What the window does besides taking the new width: store the per-user choice
  // TopicListVis, and show the toolbar's "TopicMap" button pressed or not.
  struct Effects {
    std::optional<bool> storeVisible;
    std::optional<bool> topicMapPressed;
  };

  int Width() const { return width_; }
  void SetWidth(int twips) { width_ = twips; }
  bool IsOpen() const { return width_ > kClosedWidth; }
  bool Dragging() const { return dragging_; }

  // Opens a collapsed pane or collapses an open one; the new state is stored and shown.
  Effects Toggle();
  void MouseDown() { dragging_ = true; }
  // The mouse at x twips right of the splitter's left edge (negative: left of it). Only a
  // drag in the report view widens or narrows the pane; a width under the least collapses it
  // whenever the mouse moves there.
  Effects MouseMove(int x, bool reportView);
  Effects MouseUp();

 private:
  int width_ = 0;
  bool dragging_ = false;
};
