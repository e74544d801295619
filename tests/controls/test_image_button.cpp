// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "controls/ImageButton.h"

namespace {

QPixmap Picture(Qt::GlobalColor colour) {
  QPixmap p(53, 29);  // the dashboard's pictures on its 57 x 30 button
  p.fill(colour);
  return p;
}

// A host window with the button at its top left and room around it to move away to.
class ImageButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(200, 120);
    button_ = new ImageButton(host_.get());
    button_->setGeometry(20, 20, 57, 30);
    button_->setNormalPic(normal_);
    button_->setHoverPic(hover_);
    button_->setDownPic(down_);
    for (const char* name : {"Click", "DblClick", "MouseDown", "MouseUp", "MouseIn", "MouseOut"}) Record(name);
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    QTest::mouseMove(host_.get(), QPoint(150, 100));
    events_.clear();
  }
  // The pointer stays where a test left it; off the button, the next window opens at rest.
  void TearDown() override { MoveAway(); }
  void Record(const char* name) {
    const QString n = QString::fromLatin1(name);
    auto log = [this, n] { events_ << n; };
    if (n == u"Click") QObject::connect(button_, &ImageButton::Click, log);
    if (n == u"DblClick") QObject::connect(button_, &ImageButton::DblClick, log);
    if (n == u"MouseDown") QObject::connect(button_, &ImageButton::MouseDown, log);
    if (n == u"MouseUp") QObject::connect(button_, &ImageButton::MouseUp, log);
    if (n == u"MouseIn") QObject::connect(button_, &ImageButton::MouseIn, log);
    if (n == u"MouseOut") QObject::connect(button_, &ImageButton::MouseOut, log);
  }
  void MoveOnto(QPoint inButton = QPoint(10, 10)) { QTest::mouseMove(host_.get(), button_->pos() + inButton); }
  void MoveAway() { QTest::mouseMove(host_.get(), QPoint(150, 100)); }

  QPixmap normal_ = Picture(Qt::gray);
  QPixmap hover_ = Picture(Qt::yellow);
  QPixmap down_ = Picture(Qt::darkBlue);
  std::unique_ptr<QWidget> host_;
  ImageButton* button_ = nullptr;
  QStringList events_;
};

TEST_F(ImageButtonTest, AClickRaisesDownUpAndOneClick) {
  MoveOnto();
  events_.clear();
  QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(events_, (QStringList{"MouseDown", "MouseUp", "Click"}));
  events_.clear();
  QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(55, 10));  // on the margin
  EXPECT_EQ(events_, (QStringList{"MouseDown", "MouseUp", "Click"}));
}

TEST_F(ImageButtonTest, EnteringAndLeavingSwapThePictures) {
  EXPECT_EQ(button_->CurPicture(), 3);
  MoveOnto();
  EXPECT_EQ(events_, QStringList{"MouseIn"});
  EXPECT_EQ(button_->CurPicture(), 2);
  EXPECT_TRUE(button_->MouseInside());
  MoveOnto(QPoint(30, 12));
  EXPECT_EQ(events_, QStringList{"MouseIn"});  // moves inside raise nothing more
  MoveAway();
  EXPECT_EQ(events_, (QStringList{"MouseIn", "MouseOut"}));
  EXPECT_EQ(button_->CurPicture(), 3);
  EXPECT_FALSE(button_->MouseInside());
}

TEST_F(ImageButtonTest, ADragWithTheLeftButtonAloneChangesNothing) {
  MoveOnto();
  QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
  events_.clear();
  QTest::mouseMove(host_.get(), QPoint(150, 100));
  // The drag as the button itself would see it: a move off it and the pointer's leaving.
  const QPointF away = button_->mapFrom(host_.get(), QPoint(150, 100));
  QMouseEvent drag(QEvent::MouseMove, away, button_->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(button_, &drag);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button_, &leave);
  EXPECT_TRUE(events_.isEmpty());
  EXPECT_EQ(button_->CurPicture(), 2);
  // Let go away from the button: now it is left.
  QTest::mouseRelease(button_, Qt::LeftButton, {}, button_->mapFrom(host_.get(), QPoint(150, 100)));
  EXPECT_EQ(events_, (QStringList{"MouseUp", "MouseOut"}));
  EXPECT_EQ(button_->CurPicture(), 3);
}

TEST_F(ImageButtonTest, NoMouseInWhenTheHoverPictureIsShownAlready) {
  button_->setHoverPic(normal_);  // one picture for both
  MoveOnto();
  EXPECT_TRUE(events_.isEmpty());
  EXPECT_EQ(button_->CurPicture(), 3);
}

TEST_F(ImageButtonTest, APressOnThePictureKeepsItAndOnTheMarginShowsDown) {
  MoveOnto();
  QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button_->CurPicture(), 2);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button_->CurPicture(), 2);

  QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(55, 10));
  EXPECT_EQ(button_->CurPicture(), 1);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(55, 10));
  EXPECT_EQ(button_->CurPicture(), 2);

  // Stretched, the picture covers the whole button: no margin is left to press.
  button_->setStretch(true);
  QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(55, 28));
  EXPECT_EQ(button_->CurPicture(), 2);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(55, 28));
}

TEST_F(ImageButtonTest, CurPictureReportsTheFirstMatch) {
  ImageButton bare;
  EXPECT_EQ(bare.CurPicture(), 0);  // nothing shown
  bare.setNormalPic(normal_);
  EXPECT_EQ(bare.CurPicture(), 3);
  bare.setDownPic(normal_);  // a copy shares the picture
  bare.setHoverPic(normal_);
  EXPECT_EQ(bare.CurPicture(), 3);
  bare.setNormalPic(QPixmap());
  EXPECT_EQ(bare.CurPicture(), 0);

  // Down before Hover when both are the picture shown.
  MoveOnto();
  button_->setDownPic(hover_);
  EXPECT_EQ(button_->CurPicture(), 1);
  button_->setDownPic(down_);
  EXPECT_EQ(button_->CurPicture(), 2);
  button_->setHoverPic(QPixmap());
  EXPECT_EQ(button_->CurPicture(), 0);  // a picture none of the three is
}

TEST_F(ImageButtonTest, RestIsRestoredOnShowNotOnEveryRepaint) {
  MoveOnto();
  button_->repaint();
  QApplication::processEvents();
  EXPECT_EQ(button_->CurPicture(), 2);
  QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(55, 10));
  button_->repaint();
  QApplication::processEvents();
  EXPECT_EQ(button_->CurPicture(), 1);
  button_->hide();
  button_->show();
  EXPECT_EQ(button_->CurPicture(), 3);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(55, 10));
}

TEST_F(ImageButtonTest, SettingNormalShowsAtOnceTheOthersWait) {
  const QPixmap fresh = Picture(Qt::green);
  button_->setHoverPic(fresh);
  button_->setDownPic(fresh);
  EXPECT_EQ(button_->img->pixmap().cacheKey(), normal_.cacheKey());
  button_->setNormalPic(fresh);
  EXPECT_EQ(button_->img->pixmap().cacheKey(), fresh.cacheKey());
}

}  // namespace
