// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "controls/BottomBar.h"
#include "controls/BottomBarModel.h"

namespace {

// The strip as the main window holds it: 825 twips high, a count of 0 and white captions.
BottomBarModel MainWindowStrip(float width = 12000) {
  BottomBarModel model;
  model.InitNew();
  model.SetLabelDefColor(0x00FFFFFF);
  model.Resize(width, 825, 0);
  return model;
}

// Fills the strip the way the topic lists do.
void FillTopics(BottomBarModel& model, int topics) {
  model.SetSelectedItem(0);
  for (int i = 0; i < topics; ++i) {
    model.SetItemCount(model.ItemCount() + 1);
    model.SetSelectedItem(model.ItemCount() - 1);
    model.SetItemCaption(QStringLiteral("T%1").arg(i));
  }
}

TEST(BottomBarModel, CreationLeavesTheSurfaceAt325) {
  BottomBarModel model;
  EXPECT_EQ(model.StripLeft(), 325);
  EXPECT_EQ(model.SelectedItem(), 0);
  EXPECT_EQ(model.ExistingItems(), 1);
}

TEST(BottomBarModel, LaysItemsOutAt825TwipsHigh) {
  BottomBarModel model = MainWindowStrip();
  FillTopics(model, 5);
  ASSERT_EQ(model.ExistingItems(), 5);
  for (int i = 0; i < 5; ++i) {
    const auto& item = model.ItemAt(i);
    EXPECT_EQ(item.pictureTop, 5) << i;
    EXPECT_EQ(item.captionTop, 487) << i;
    EXPECT_EQ(item.pictureLeft, 500 + 930 * i) << i;
    EXPECT_EQ(item.captionLeft, 280 + 930 * i) << i;
  }
  EXPECT_EQ(model.StripWidth(), 930 * 5 + 700);
  EXPECT_EQ(model.StripHeight(), 825);
  EXPECT_EQ(model.NextButtonLeft(), 12000 - 255);
  EXPECT_EQ(model.ButtonHeight(), 825);

  // A border narrows the buttons' room; the items keep the outer height.
  model.Resize(12000, 825, 30);
  EXPECT_EQ(model.NextButtonLeft(), 12000 - 60 - 255);
  EXPECT_EQ(model.ButtonHeight(), 825 - 60);
  EXPECT_EQ(model.ItemAt(0).pictureTop, 5);
}

TEST(BottomBarModel, ItemCountCreatesShowsHidesAndDestroys) {
  BottomBarModel model = MainWindowStrip();
  // Count 0 keeps one hidden item, still laid out.
  EXPECT_EQ(model.ItemCount(), 0);
  ASSERT_EQ(model.ExistingItems(), 1);
  EXPECT_FALSE(model.ItemAt(0).visible);
  EXPECT_EQ(model.StripWidth(), 930 + 700);

  model.SetItemCount(1);
  ASSERT_EQ(model.ExistingItems(), 1);
  EXPECT_TRUE(model.ItemAt(0).visible);

  model.SetItemCount(3);
  ASSERT_EQ(model.ExistingItems(), 3);
  EXPECT_EQ(model.ItemAt(2).caption, QStringLiteral("The Item"));
  EXPECT_EQ(model.ItemAt(2).captionForeColor, 0x00FFFFFFu);
  model.SetItemCount(1);
  ASSERT_EQ(model.ExistingItems(), 1);
  EXPECT_TRUE(model.ItemAt(0).visible);
  EXPECT_EQ(model.ItemCount(), 1);

  // Two AddItem calls on an empty strip: the count stays as it was set.
  model.SetItemCount(0);
  model.AddItem(QStringLiteral("A"));
  model.AddItem(QStringLiteral("B"));
  EXPECT_EQ(model.ItemCount(), 0);
  EXPECT_EQ(model.ExistingItems(), 3);
  EXPECT_FALSE(model.ItemAt(0).visible);
  EXPECT_TRUE(model.ItemAt(2).visible);
  EXPECT_EQ(model.ItemAt(2).caption, QStringLiteral("B"));

  // Counts that do not fit the strip's 16 bits change nothing.
  for (int bad : {-1, 32768}) {
    model.SetItemCount(bad);
    EXPECT_EQ(model.ItemCount(), 0) << bad;
    EXPECT_EQ(model.ExistingItems(), 3) << bad;
  }
}

TEST(BottomBarModel, ClearEmptiesWithoutMovingTheSurface) {
  BottomBarModel model = MainWindowStrip(3000);
  FillTopics(model, 8);
  const float left = model.StripLeft();
  model.Clear();
  EXPECT_EQ(model.ExistingItems(), 1);
  EXPECT_EQ(model.ItemCount(), 0);
  EXPECT_FALSE(model.ItemAt(0).visible);
  EXPECT_EQ(model.SelectedItem(), 0);
  EXPECT_EQ(model.StripLeft(), left);
}

TEST(BottomBarModel, SelectionHighlightsAndReadsBack) {
  BottomBarModel model = MainWindowStrip();
  FillTopics(model, 3);
  EXPECT_EQ(model.SelectedItem(), 2);
  EXPECT_TRUE(model.ItemAt(2).captionOpaque);
  EXPECT_EQ(model.ItemAt(2).captionBackColor, 0x8000000Du);
  EXPECT_EQ(model.ItemAt(2).captionForeColor, 0x8000000Eu);
  EXPECT_FALSE(model.ItemAt(1).captionOpaque);
  EXPECT_EQ(model.ItemCaption(), QStringLiteral("T2"));

  // -1: no highlight, reads -1, no scroll.
  const float left = model.StripLeft();
  model.SetSelectedItem(-1);
  EXPECT_EQ(model.SelectedItem(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(model.ItemAt(i).captionOpaque) << i;
  EXPECT_EQ(model.StripLeft(), left);
  EXPECT_EQ(model.ItemCaption(), QString());
  model.SetItemCaption(QStringLiteral("lost"));

  // A caption that loses the highlight keeps its fore colour.
  model.SetSelectedItem(1);
  model.SetSelectedItem(0);
  EXPECT_FALSE(model.ItemAt(1).captionOpaque);
  EXPECT_EQ(model.ItemAt(1).captionForeColor, 0x8000000Eu);

  // Removing the highlighted last item: the selection reads back as the last item left.
  model.SetSelectedItem(2);
  model.RemoveItem(2);
  EXPECT_EQ(model.SelectedItem(), 1);
  // An index with no item is let be.
  model.RemoveItem(7);
  EXPECT_EQ(model.ExistingItems(), 2);
}

TEST(BottomBarModel, GrowingRecoloursTheHighlightedCaption) {
  BottomBarModel model = MainWindowStrip();
  FillTopics(model, 2);
  model.SetItemCount(3);
  EXPECT_TRUE(model.ItemAt(1).captionOpaque);
  EXPECT_EQ(model.ItemAt(1).captionForeColor, 0x00FFFFFFu);
  EXPECT_EQ(model.ItemAt(1).captionBackColor, 0x8000000Du);
}

TEST(BottomBarModel, ScrollIntoViewTakesTheAbsoluteLeftEdge) {
  BottomBarModel model = MainWindowStrip(1030);
  FillTopics(model, 1);
  // The first selection of a fresh strip left the surface at 325; caption 0 is at 280.
  ASSERT_EQ(model.ItemAt(0).captionLeft, 280);
  BottomBarModel fresh;
  fresh.InitNew();
  fresh.SetLabelDefColor(0x00FFFFFF);
  fresh.Resize(1030, 825, 0);
  fresh.SetItemCount(1);
  ASSERT_EQ(fresh.StripLeft(), 325);
  fresh.SetSelectedItem(0);
  EXPECT_EQ(fresh.StripLeft(), 120);
  fresh.SetSelectedItem(0);
  EXPECT_EQ(fresh.StripLeft(), 120);

  // Narrower than 1030 the caption's right end counts as hidden and the strip moves on.
  fresh.Resize(1029, 825, 0);
  fresh.SetSelectedItem(0);
  EXPECT_EQ(fresh.StripLeft(), 1029 - 870 - 280 - 400);

  // A far item comes 400 inside the right edge; going back brings 400 inside the left.
  BottomBarModel strip = MainWindowStrip(5000);
  FillTopics(strip, 20);
  const auto& last = strip.ItemAt(19);
  EXPECT_EQ(strip.StripLeft() + last.captionLeft + last.captionWidth, 5000 - 400);
  strip.SetSelectedItem(3);
  EXPECT_EQ(strip.StripLeft() + strip.ItemAt(3).captionLeft, 400);
}

TEST(BottomBarModel, ArrowsStepWhileTheyCanAndOvershootByAtMostOneStep) {
  BottomBarModel model = MainWindowStrip(3000);
  FillTopics(model, 6);  // 6280 wide, selection scrolled to the end
  model.SetSelectedItem(0);
  ASSERT_EQ(model.StripLeft(), 120);
  // Not beyond the left end yet: "<" does nothing.
  EXPECT_FALSE(model.CanScrollBack());
  model.PressBack();
  model.Tick();
  model.ReleaseBack();
  model.ClickBack();
  EXPECT_EQ(model.StripLeft(), 120);

  model.PressForward();
  model.Tick();
  EXPECT_EQ(model.StripLeft(), -80);
  model.Tick();
  EXPECT_EQ(model.StripLeft(), -280);
  while (model.CanScrollForward()) model.Tick();
  // The last step may carry the right edge up to 200 short of the control's width.
  const float right = model.StripLeft() + model.StripWidth();
  EXPECT_LE(right, 3000);
  EXPECT_GT(right, 3000 - 200);
  model.ReleaseForward();
  const float stopped = model.StripLeft();
  model.ClickForward();
  EXPECT_EQ(model.StripLeft(), stopped);

  // Holding both: forward wins.
  model.PressBack();
  model.Tick();
  EXPECT_EQ(model.StripLeft(), stopped + 250);
  model.PressForward();
  model.Tick();
  EXPECT_EQ(model.StripLeft(), stopped + 50);
  model.ReleaseForward();
  model.ReleaseBack();
  model.ClickBack();
  EXPECT_EQ(model.StripLeft(), stopped + 450);
}

TEST(BottomBarModel, StoresOnlyWhatDiffersAndRestoresInOrder) {
  const QImage tmpl = BottomBar::TemplatePicture();
  BottomBarModel model(tmpl);
  model.InitNew();
  model.SetLabelDefColor(0x00FFFFFF);
  model.SetToolTipText(QStringLiteral("Click on a Topic to move to it."));
  const auto stored = model.StoredProperties();
  ASSERT_EQ(stored.size(), 3);
  EXPECT_EQ(stored[0].first, QStringLiteral("ToolTipText"));
  EXPECT_EQ(stored[1].first, QStringLiteral("ItemCount"));
  EXPECT_EQ(stored[1].second.toInt(), 0);
  EXPECT_EQ(stored[2].first, QStringLiteral("LabelDefColor"));

  BottomBarModel other(tmpl);
  other.RestoreProperties({{QStringLiteral("itemcount"), 3},
                           {QStringLiteral("ITEMCAPTION2"), QStringLiteral("Kp")},
                           {QStringLiteral("labeldefcolor"), 255u},
                           {QStringLiteral("BackColor"), 0x00112233u}});
  ASSERT_EQ(other.ExistingItems(), 3);
  EXPECT_EQ(other.ItemAt(2).caption, QStringLiteral("Kp"));
  EXPECT_EQ(other.ItemAt(1).caption, QStringLiteral("The Item"));
  EXPECT_EQ(other.ItemAt(2).captionForeColor, 255u);
  EXPECT_EQ(other.ItemAt(1).picture, tmpl);
  EXPECT_EQ(other.BackColor(), 0x00112233u);
  EXPECT_EQ(other.LabelSelColor(), 0x8000000Eu);
  const auto again = other.StoredProperties();
  ASSERT_EQ(again.size(), 4);
  EXPECT_EQ(again[0].first, QStringLiteral("ItemCaption2"));
  EXPECT_EQ(again[1].first, QStringLiteral("BackColor"));
  EXPECT_EQ(again[2].first, QStringLiteral("ItemCount"));
  EXPECT_EQ(again[3].first, QStringLiteral("LabelDefColor"));
}

// ---- The widget ----

class BottomBarWidget : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_.RestoreProperties({{QStringLiteral("ItemCount"), 0},
                            {QStringLiteral("LabelDefColor"), 0x00FFFFFFu},
                            {QStringLiteral("ToolTipText"), QStringLiteral("Click on a Topic to move to it.")}});
    bar_.SetStyle(0);  // no border: pixels and twips line up with the model's figures
    bar_.resize(400, 55);
    bar_.show();
    bar_.SetSelectedItem(0);
    for (int i = 0; i < 12; ++i) {
      bar_.SetItemCount(bar_.ItemCount() + 1);
      bar_.SetSelectedItem(bar_.ItemCount() - 1);
      bar_.SetItemCaption(QStringLiteral("Topic%1").arg(i));
    }
    bar_.SetSelectedItem(0);
  }
  QPoint CaptionCentre(int k) const { return bar_.CaptionRect(k).center(); }

  BottomBar bar_;
};

TEST_F(BottomBarWidget, ShowsTheModelInPixels) {
  EXPECT_EQ(bar_.Model().Height(), 825);
  EXPECT_EQ(bar_.Model().Width(), 6000);
  EXPECT_EQ(bar_.picBack->toolTip(), QStringLiteral("Click on a Topic to move to it."));
  EXPECT_EQ(bar_.picBack->x(), 120 / 15);
  EXPECT_EQ(bar_.picBack->width(), qRound((930 * 12 + 700) / 15.0));
  EXPECT_EQ(bar_.cmdNextPage->geometry(), QRect(400 - 17, 0, 17, 55));
  EXPECT_EQ(bar_.cmdLastPage->geometry(), QRect(0, 0, 17, 55));
  EXPECT_EQ(bar_.CaptionRect(1), QRect(qRound((280 + 930) / 15.0), qRound(487 / 15.0), 58, 13));
}

TEST_F(BottomBarWidget, ClickHighlightsWithoutScrollingThenReportsQueued) {
  QSignalSpy clicks(&bar_, &BottomBar::ItemClick);
  const float left = bar_.Model().StripLeft();
  // Item 6 lies partly beyond the right edge.
  QTest::mouseClick(bar_.picBack, Qt::LeftButton, {}, CaptionCentre(6));
  EXPECT_EQ(bar_.SelectedItem(), 6);
  EXPECT_TRUE(bar_.Model().ItemAt(6).captionOpaque);
  EXPECT_EQ(bar_.Model().StripLeft(), left);
  EXPECT_EQ(clicks.count(), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 6);

  // A press off every item, or released on another item, is no click.
  QTest::mouseClick(bar_.picBack, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mousePress(bar_.picBack, Qt::LeftButton, {}, CaptionCentre(1));
  QTest::mouseRelease(bar_.picBack, Qt::LeftButton, {}, CaptionCentre(2));
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);

  // Selecting it by code scrolls it 400 twips inside the nearer edge.
  bar_.SetSelectedItem(6);
  EXPECT_EQ(bar_.Model().StripLeft() + bar_.Model().ItemAt(6).captionLeft + 870, 6000 - 400);
}

TEST_F(BottomBarWidget, DoubleClickReportsTheClickFirst) {
  QStringList heard;
  QObject::connect(&bar_, &BottomBar::ItemClick, [&](int k) { heard << QStringLiteral("click %1").arg(k); });
  QObject::connect(&bar_, &BottomBar::ItemDblClick, [&](int k) { heard << QStringLiteral("double %1").arg(k); });
  // What a window system delivers for a double click: press, release, double click, release.
  const QPoint at = bar_.PictureRect(2).center();
  QTest::mousePress(bar_.picBack, Qt::LeftButton, {}, at);
  QTest::mouseRelease(bar_.picBack, Qt::LeftButton, {}, at);
  QTest::mouseDClick(bar_.picBack, Qt::LeftButton, {}, at);
  QTest::mouseRelease(bar_.picBack, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard, QStringList({QStringLiteral("click 2"), QStringLiteral("double 2")}));
  EXPECT_EQ(bar_.SelectedItem(), 2);
}

TEST_F(BottomBarWidget, HeldArrowsStepEachTickAndClickOnRelease) {
  const float start = bar_.Model().StripLeft();
  QTest::mousePress(bar_.cmdNextPage, Qt::LeftButton);
  EXPECT_TRUE(bar_.timScroll->isActive());
  EXPECT_EQ(bar_.timScroll->interval(), 10);
  EXPECT_TRUE(bar_.Model().ScrollingForward());
  bar_.timScroll_Timer();
  bar_.timScroll_Timer();
  EXPECT_EQ(bar_.Model().StripLeft(), start - 400);
  QTest::mouseRelease(bar_.cmdNextPage, Qt::LeftButton);
  EXPECT_FALSE(bar_.timScroll->isActive());
  EXPECT_FALSE(bar_.Model().ScrollingForward());
  EXPECT_EQ(bar_.Model().StripLeft(), start - 800);
  EXPECT_EQ(bar_.picBack->x(), qRound((start - 800) / 15));

  QTest::mousePress(bar_.cmdLastPage, Qt::LeftButton);
  EXPECT_TRUE(bar_.Model().ScrollingBack());
  bar_.timScroll_Timer();
  EXPECT_EQ(bar_.Model().StripLeft(), start - 550);
  QTest::mouseRelease(bar_.cmdLastPage, Qt::LeftButton);
  EXPECT_EQ(bar_.Model().StripLeft(), start - 150);
  EXPECT_FALSE(bar_.timScroll->isActive());
}

TEST_F(BottomBarWidget, PictureOfTheScrolledStrip) {
  for (int i = 0; i < 3; ++i) QTest::mouseClick(bar_.cmdNextPage, Qt::LeftButton);
  QTest::mouseClick(bar_.picBack, Qt::LeftButton, {}, CaptionCentre(3));
  QCoreApplication::processEvents();
  const QString folder = QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures");
  QDir().mkpath(folder);
  EXPECT_TRUE(bar_.grab().save(folder + QStringLiteral("/BottomBar-scrolled.png")));
  EXPECT_EQ(bar_.SelectedItem(), 3);
}

// How dark the pixels of a box are, summed, on a white ground.
long long Ink(const QImage& image, const QRect& box) {
  long long ink = 0;
  for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
    for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
      ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

// A caption's text drawn alone, nothing cut, in a box of the caption's size on a free sheet
// of the strip picture's format: all the ink it has. A text wider than the box is shortened
// with an ellipsis first, as the strip shortens it.
long long FreeInk(const QString& text, const QFont& font, QSize box, QImage::Format format) {
  QImage sheet(box.width() * 3, box.height() * 3, format);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(box.width(), box.height()), box),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
  painter.end();
  return Ink(sheet, sheet.rect());
}

const QStringList kTopics = {QStringLiteral("Lagna"), QStringLiteral("Upagraha"), QStringLiteral("KP Longs"),
                             QStringLiteral("KP Sigs-1")};
// The faces the tests know; a desktop's own face may stand lower still.
const char* const kFaces[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};

// The report windows' topics show every letter whole on the strip, the tails of their g's
// too, in every frame style and in each face: a caption's ink on the strip is all the ink of
// its text drawn alone.
TEST_F(BottomBarWidget, CaptionsShowEveryLetterWhole) {
  for (int k = 0; k < kTopics.size(); ++k) {
    bar_.SetSelectedItem(k + 1);
    bar_.SetItemCaption(kTopics[k]);
  }
  bar_.SetSelectedItem(0);
  bar_.SetBackColor(0x00FFFFFF);
  bar_.SetLabelDefColor(0);
  const QString folder = QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures");
  QDir().mkpath(folder);
  for (const char* face : kFaces) {
    for (const auto& [style, appearance] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}}) {
      SCOPED_TRACE(testing::Message() << face << ", style " << style << ", appearance " << appearance);
      bar_.setFont(QFont(QString::fromLatin1(face)));
      bar_.SetStyle(style);
      bar_.SetAppearance(appearance);
      const QImage strip = bar_.picBack->grab().toImage();
      if (style == 0) strip.save(folder + QStringLiteral("/BottomBar-topics-%1.png").arg(QString::fromLatin1(face).section(u' ', 1)));
      for (int k = 0; k < kTopics.size(); ++k) {
        const QRect box = bar_.CaptionRect(k + 1);
        const QFont font = BottomBar::CaptionFont(bar_.font(), box.height());
        EXPECT_EQ(Ink(strip, box), FreeInk(kTopics[k], font, box.size(), strip.format())) << kTopics[k].toStdString();
      }
    }
  }
}

// Whatever a caption's height (a strip drawn at another resolution), its font's ascent and
// descent stand in it, so its text drawn in the box loses nothing to the box's edges.
TEST(BottomBar, CaptionFontStandsInACaptionOfAnyHeight) {
  for (const char* face : kFaces) {
    for (int height = 8; height <= 48; ++height) {
      SCOPED_TRACE(testing::Message() << face << ", " << height << " pixels");
      const QFont font = BottomBar::CaptionFont(QFont(QString::fromLatin1(face)), height);
      const QFontMetrics metrics(font);
      EXPECT_LE(metrics.ascent() + metrics.descent(), height);
      EXPECT_GE(font.pixelSize(), std::min(8, height - 4));
      const QSize box(200, height);
      QImage cut(box, QImage::Format_RGB32);
      cut.fill(Qt::white);
      QPainter painter(&cut);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(QRect(QPoint(0, 0), box), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, kTopics[0]);
      painter.end();
      EXPECT_EQ(Ink(cut, cut.rect()), FreeInk(kTopics[0], font, box, cut.format()));
    }
  }
}

TEST(BottomBar, EveryPropertySetTellsTheHost) {
  BottomBar bar;
  QSignalSpy changed(&bar, &BottomBar::PropertiesChanged);
  bar.SetItemCount(2);
  bar.SetSelectedItem(1);
  bar.SetItemCaption(QStringLiteral("x"));
  bar.SetLabelSelColor(1);
  bar.SetLabelDefColor(2);
  bar.SetSelBackColor(3);
  bar.SetBackColor(4);
  bar.SetToolTipText(QStringLiteral("t"));
  bar.SetStyle(0);
  bar.SetAppearance(0);
  bar.SetItemPicture(QImage());
  bar.SetIconPointer(BottomBar::TemplatePicture());
  EXPECT_EQ(changed.count(), 12);
  EXPECT_EQ(bar.picBack->toolTip(), QStringLiteral("t"));
}

}  // namespace
