// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ending a report and the main window's two menu views: the settings view while the entry
// screen is shown, the report view while report pages are. They act on the main window whose
// topic navigation is attached (AppState::Navigation) and do nothing while none is.
namespace Functions2 {

// Discards every report page of the three modes and the transit view, and closes the other
// windows that go with a report (options, start-up, text tools, print dialog). Each page is
// built afresh at its next use.
void UnloadReportForms();
// Releases the report's charts, calculators and services, clears the cached separator texts
// and the Raja-yoga marker, switches to the settings view, hides the toolbar, empties the
// topic combo and shows the entry screen. The text and main databases and the yoga rules
// stay.
void BackToEntry();
// Switches to the other menu view; which one is current is read from the Navigate menu.
void ToggleReportMenus();
// Shows the Navigate menu's topic items of one report mode and hides the other two groups.
void ShowHoroscopeMenu();
void ShowVarshaphalaMenu();
void ShowMarriageMenu();

}  // namespace Functions2
