// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>


#include "controls/Kundali.h"
#include "controls/OleColor.h"
#include "controls/SignalLog.h"

namespace {

void Mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, w.mapToGlobal(at), button, held, modifiers);
  QApplication::sendEvent(&w, &event);
}

TEST(Kundali, MousePositionsAreOnTheThousandScale) {
  Kundali k;
  k.resize(500, 500);
  SignalLog down(&k, &Kundali::MouseDown);
  SignalLog up(&k, &Kundali::MouseUp);
  SignalLog move(&k, &Kundali::MouseMove);
  Mouse(k, QEvent::MouseButtonPress, QPointF(385, 420), Qt::LeftButton);
  ASSERT_EQ(down.size(), 1);
  EXPECT_EQ(down[0][0].value<qint16>(), 1);
  EXPECT_EQ(down[0][1].value<qint16>(), 0);
  EXPECT_FLOAT_EQ(down[0][2].toFloat(), 770);
  EXPECT_FLOAT_EQ(down[0][3].toFloat(), 840);

  // A chart that is not square stretches the scale in each direction alike.
  k.resize(1000, 250);
  Mouse(k, QEvent::MouseButtonPress, QPointF(100, 200), Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(down.size(), 2);
  EXPECT_EQ(down[1][0].value<qint16>(), 2);
  EXPECT_EQ(down[1][1].value<qint16>(), 5);
  EXPECT_FLOAT_EQ(down[1][2].toFloat(), 100);
  EXPECT_FLOAT_EQ(down[1][3].toFloat(), 800);
  Mouse(k, QEvent::MouseMove, QPointF(500, 125), Qt::NoButton);
  ASSERT_EQ(move.size(), 1);
  EXPECT_FLOAT_EQ(move[0][2].toFloat(), 500);
  EXPECT_FLOAT_EQ(move[0][3].toFloat(), 500);
  Mouse(k, QEvent::MouseButtonRelease, QPointF(0, 250), Qt::MiddleButton, Qt::ControlModifier);
  ASSERT_EQ(up.size(), 1);
  EXPECT_EQ(up[0][0].value<qint16>(), 4);
  EXPECT_EQ(up[0][1].value<qint16>(), 2);
  EXPECT_FLOAT_EQ(up[0][3].toFloat(), 1000);
}

TEST(Kundali, ClickFromAnyPointAndOneDblClickPerDoubleClick) {
  Kundali k;
  k.resize(400, 400);
  k.setChartStyle(2);
  k.PlanetPlace(1, QStringLiteral("Su"));
  SignalLog click(&k, &Kundali::Click);
  SignalLog dbl(&k, &Kundali::DblClick);
  SignalLog up(&k, &Kundali::MouseUp);
  // On a cell text, on a sign number, on a line, on the frame and in the empty centre.
  for (QPointF at : {QPointF(140, 45), QPointF(106, 6), QPointF(100, 150), QPointF(399, 399), QPointF(200, 200)}) {
    Mouse(k, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(k, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }
  EXPECT_EQ(click.size(), 5);
  // A right click is a press and a release, not a Click.
  Mouse(k, QEvent::MouseButtonPress, QPointF(20, 20), Qt::RightButton);
  Mouse(k, QEvent::MouseButtonRelease, QPointF(20, 20), Qt::RightButton);
  EXPECT_EQ(click.size(), 5);

  click.clear();
  up.clear();
  Mouse(k, QEvent::MouseButtonPress, QPointF(50, 50), Qt::LeftButton);
  Mouse(k, QEvent::MouseButtonRelease, QPointF(50, 50), Qt::LeftButton);
  Mouse(k, QEvent::MouseButtonDblClick, QPointF(50, 50), Qt::LeftButton);
  Mouse(k, QEvent::MouseButtonRelease, QPointF(50, 50), Qt::LeftButton);
  EXPECT_EQ(click.size(), 1);
  EXPECT_EQ(dbl.size(), 1);
  EXPECT_EQ(up.size(), 2);
}

TEST(Kundali, KeysArriveWhileFocused) {
  QWidget window;
  auto* k = new Kundali(&window);
  window.resize(300, 300);
  window.show();
  window.activateWindow();
  k->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), k);

  SignalLog down(k, &Kundali::KeyDown);
  SignalLog press(k, &Kundali::KeyPress);
  SignalLog up(k, &Kundali::KeyUp);
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  QApplication::sendEvent(QApplication::focusWidget(), &a);
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true);
  QApplication::sendEvent(QApplication::focusWidget(), &repeat);
  QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  QApplication::sendEvent(QApplication::focusWidget(), &aUp);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &left);

  ASSERT_EQ(down.size(), 2);
  EXPECT_EQ(down[0][0].value<qint16>(), 65);
  EXPECT_EQ(down[0][1].value<qint16>(), 1);
  EXPECT_EQ(down[1][0].value<qint16>(), 37);  // the left arrow, which types no character
  EXPECT_EQ(down[1][1].value<qint16>(), 2);
  ASSERT_EQ(press.size(), 1);
  EXPECT_EQ(press[0][0].value<qint16>(), 65);
  ASSERT_EQ(up.size(), 1);  // an auto-repeated release is no key going up
  EXPECT_EQ(up[0][0].value<qint16>(), 65);
}

TEST(Kundali, EveryWriteReportsItsPropertysName) {
  Kundali k;
  SignalLog changed(&k, &Kundali::propertyChanged);
  k.setBackColor(0xFFFFFF);
  k.setForeColor(0);
  k.setEnabled(false);
  k.setHouseFont(QFont(QStringLiteral("Arial"), 9));
  k.setPlanetFont(QFont(QStringLiteral("Arial"), 8));
  k.setLineColor(0xFF);
  k.setLineWidth(0);
  k.setBorderWidth(0);
  k.setCentrePic(QPixmap(4, 4));
  k.setHouseNumber(3);
  k.setTextColor(0);
  k.setChartStyle(1);
  k.setBorderColor(0);
  k.setNumberColor(0);
  QStringList names;
  for (const auto& args : changed) names << args[0].toString();
  EXPECT_EQ(names, (QStringList{"BackColor", "ForeColor", "Enabled", "HouseFont", "PlanetFont", "LineColor",
                                "LineWidth", "BorderWidth", "CentrePic", "HouseNumber", "TextColor", "ChartStyle",
                                "BorderColor", "NumberColor"}));
  EXPECT_FALSE(k.Enabled());
  EXPECT_EQ(k.LineWidth(), 1);
  EXPECT_EQ(k.BorderWidth(), 1);
  EXPECT_EQ(k.HouseFont().pointSize(), 9);
  // Texts and numbers are not properties: placing and clearing report nothing.
  changed.clear();
  k.PlanetPlace(2, QStringLiteral("Ve"));
  k.Clear();
  k.MakeHouseInvisible();
  EXPECT_TRUE(changed.isEmpty());
}

TEST(Kundali, ANewChartStartsWithTheDocumentedValues) {
  Kundali k;
  EXPECT_EQ(k.BackColor(), OleColor::kButtonFace);
  EXPECT_EQ(k.ForeColor(), OleColor::kButtonText);
  EXPECT_EQ(k.LineColor(), 0u);
  EXPECT_EQ(k.TextColor(), 0u);
  EXPECT_EQ(k.BorderColor(), 0u);
  EXPECT_EQ(k.NumberColor(), 0u);
  EXPECT_EQ(k.LineWidth(), 1);
  EXPECT_EQ(k.BorderWidth(), 1);
  EXPECT_EQ(k.HouseNumber(), 1);
  EXPECT_EQ(k.ChartStyle(), 0);
  EXPECT_TRUE(k.Enabled());
  EXPECT_TRUE(k.CentrePic().isNull());
  EXPECT_EQ(k.LagnaNo(), 1);
  EXPECT_FALSE(k.Model().NumbersHidden());
}

}  // namespace
