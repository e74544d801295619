// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "muhurtha/MuhurthaProgress.h"

class frmStatus;

// A Muhurtha search's progress in the busy window: shown when the search begins, its bar
// moved after each day, gone when the search ends.
class MuhurthaBusyWindow : public MuhurthaProgress {
 public:
  MuhurthaBusyWindow();
  ~MuhurthaBusyWindow() override;

  void Begin() override;
  void SetProgress(double percent) override;
  void End() override;

  // The window while a search runs; null otherwise.
  frmStatus* Window() const { return window_.get(); }

 private:
  std::unique_ptr<frmStatus> window_;
};
