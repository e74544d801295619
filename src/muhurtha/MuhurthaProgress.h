// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a Muhurtha search tells how far it has got. The window side shows the busy window;
// a search with nobody watching passes Quiet().
class MuhurthaProgress {
 public:
  virtual ~MuhurthaProgress() = default;
  // The search starts: the busy window appears.
  virtual void Begin() = 0;
  // Percent of the days searched, 0..100.
  virtual void SetProgress(double percent) = 0;
  // The search is over, finished or failed: the busy window goes.
  virtual void End() = 0;

  static MuhurthaProgress& Quiet();
};
