// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class ReportForms;
class TopicWriters;
class frmPrint;

// The busy window of a run, as the runners drive it.
class RunProgress {
 public:
  virtual ~RunProgress() = default;
  // Shows the window with the texts of a printer run (mode 1) or of a PDF export (mode 3).
  virtual void Open(int mode) = 0;
  virtual void Set(int percent) = 0;
  virtual void Close() = 0;
};

// What a run works on besides the dialog: the report's pages, the writers of the run's
// output and the screen it leaves behind.
struct PrintRun {
  ReportForms& forms;
  TopicWriters& writers;
  RunProgress& progress;
  // Ends the printer's document; false when it could not be written out.
  std::function<bool()> endDocument;
  // Discards every report page, so the screen builds them afresh.
  std::function<void()> unloadReportForms;
  // Shows the report's topic of that index.
  std::function<void(int)> showTopic;
};

// The runners of the three report modes. Each outputs the ticked topics of the dialog's tree
// in its own fixed order, numbered across the run, and gives true only when every page was
// output. A failure is shown in a box titled "Error Printing".
namespace PrintRunners {

// Reports each failing step and goes on with the next one.
bool PrintHoroscopeTopics(frmPrint& dialog, PrintRun& run);
// Stop at the first failure; the document is ended, the busy window closed and the
// Varshaphala year restored all the same.
bool PrintMarriageTopics(frmPrint& dialog, PrintRun& run);
bool PrintVarshaphalaTopics(frmPrint& dialog, PrintRun& run);

// The Varshaphala run's number of years from the dialog's text: rounded to the nearest whole
// number, a half to the even one; 0 for text that is no number.
int YearCount(const QString& text);

}  // namespace PrintRunners
