// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

// A failure of the data file other than a hold (damaged, replaced, unreadable) that a window's
// look-ups met while the user typed or picked. A look-up never tells it in a message box: the
// box would open under the user's fingers and take the keys typed after the first. The window
// says it on its own line, and the next command the user gives tells it in a box, once, unless
// that command told a failure of the file in a box of its own.
class LookUpFailure {
 public:
  // Shows the words in a message box.
  using Tell = std::function<void(const QString& words)>;
  explicit LookUpFailure(Tell tell) : tell_(std::move(tell)) {}

  // A look-up met the failure, in these words (the window has said them on its line).
  void Met(const QString& words) { words_ = words; }
  // A look-up went through: the file reads again, and nothing is left to tell.
  void Passed() { words_.clear(); }
  const QString& Words() const { return words_; }
  // The command under way told a failure of the file in a box of its own.
  void ToldByCommand() { toldByCommand_ = true; }
  // A command is under way.
  bool Running() const { return depth_ > 0; }
  // Within a command, the words no box has told yet, for the command's own box to say with its
  // message; they count as told. Nothing outside a command, or when told already.
  QString TakeUntold() {
    if (depth_ == 0 || toldByCommand_ || words_.isEmpty()) return {};
    toldByCommand_ = true;
    return words_;
  }

  // Held for the length of one command. A command run from inside another (Cast for Now runs
  // Generate) tells nothing of its own: the outermost tells once it is over, after the
  // command's own messages, so that the command is never kept from running.
  class CommandRun {
   public:
    explicit CommandRun(LookUpFailure& failure) : failure_(failure) {
      if (failure_.depth_++ == 0) failure_.toldByCommand_ = false;
    }
    ~CommandRun() {
      if (--failure_.depth_ != 0 || failure_.words_.isEmpty()) return;
      const QString words = std::exchange(failure_.words_, QString());
      if (!failure_.toldByCommand_) failure_.tell_(words);
    }
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

   private:
    LookUpFailure& failure_;
  };

 private:
  Tell tell_;
  QString words_;
  int depth_ = 0;
  bool toldByCommand_ = false;
};
