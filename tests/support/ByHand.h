// SPDX-License-Identifier: GPL-3.0-or-later
// A click as the user's hand makes it on a window shown at its size: pressed inside the
// control, the events the press raised handled (a focus moved, a hint written, the layout that
// follows), then released where it was pressed, so that a control that moved between the two
// loses the click as it would for the user.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void ClickByHand(QWidget* control) {
  // The window as the user sees it, laid out for what it last said.
  QCoreApplication::processEvents();
  QWidget* window = control->window();
  const QPoint stood = control->mapTo(window, QPoint());
  const QPoint at = stood + QPoint(control->width() / 2, control->height() / 2);
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(control->mapTo(window, QPoint()), stood) << "moved between the press and the release";
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  QCoreApplication::processEvents();
}
