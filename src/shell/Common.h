// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// Small helpers over the window system.
namespace Common {

// The primary screen as the program sees it: its place and size in pixels and its logical
// dots per inch, which turn twips into pixels.
struct Screen {
  QRect geometry;
  double logicalDpiX = 96.0;
  double logicalDpiY = 96.0;
};

// Where the screen comes from; tests give a screen of their own. An empty source puts back
// the real primary screen.
using ScreenSource = std::function<Screen()>;
void SetScreenSource(ScreenSource source);
Screen PrimaryScreen();

// Whether the desktop names a program for web pages: BROWSER set, or xdg-mime naming one
// for text/html. xdg-open starts whether or not one does, and then says nothing when none
// takes the file. A desktop without xdg-mime is left to Qt's own ways, which do report a
// failure: true.
bool DesktopHasBrowser();

// Keeps a window above all ordinary windows (on) or lets it go back among them (off),
// without moving or resizing it.
void SetTopMost(QWidget* form, bool on);

// The path with exactly one "/" at its end ("" gives "/").
QString AddBackslash(const QString& path);

// The primary screen's width in pixels for 1, its height for any other value.
int GetScreenSize(int which);

// Twips (1/1440 inch) as pixels across and down the primary screen.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);

}  // namespace Common
