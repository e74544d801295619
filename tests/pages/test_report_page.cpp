// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextEdit>

#include "controls/Kundali.h"
#include "controls/PainterPageSurface.h"
#include "controls/RecordingPageSurface.h"
#include "pages/SymbolFont.h"
#include "pages/common/HeadNameLabel.h"
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "pages/common/PlaceholderPage.h"
#include "pages/common/ReportPage.h"
#include "pages/common/TwipsMapper.h"
#include "shell/WindowTestSupport.h"

namespace {

using Kind = PageSurface::ShapeKind;

TEST(TwipsMapperTest, TwipsBecomePixelsByTheScreensResolution) {
  struct Case {
    double dpi;
    int twips;
    int pixels;
  };
  for (const Case& c : {Case{96, 1440, 96}, Case{96, 12240, 816}, Case{96, 15840, 1056}, Case{96, 2600, 173},
                        Case{120, 1440, 120}, Case{144, 15, 2}, Case{96, 7, 0}}) {
    const TwipsMapper mapper(c.dpi, c.dpi);
    EXPECT_EQ(mapper.X(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
    EXPECT_EQ(mapper.Y(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
  }
  // Boxes that meet in twips meet in pixels, whatever the rounding of each.
  const TwipsMapper mapper(96, 96);
  const QRect left = mapper.ToPixels(QRect(480, 840, 4455, 375));
  const QRect right = mapper.ToPixels(QRect(480 + 4455, 840, 1000, 375));
  EXPECT_EQ(left.right() + 1, right.left());
  EXPECT_EQ(mapper.ToTwips(QRect(32, 56, 297, 25)), QRect(480, 840, 4455, 375));
}

TEST(ReportPageTest, CarriesThePageHeadOnALetterSheet) {
  ScreenOverride screen(1280, 1024);
  RegisterSymbolFont();
  ReportPage page;
  EXPECT_EQ(page.size(), QSize(816, 1056));
  EXPECT_EQ(page.PageTwips(), QSize(12240, 15840));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblName), QRect(480, 840, 4455, 375));
  EXPECT_EQ(page.lblName->geometry(), QRect(32, 56, 297, 25));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblPageNo), QRect(10560, 960, 375, 255));
  EXPECT_EQ(ReportPage::TwipsOf(page.lblSymbol), QRect(5280, 600, 855, 855));
  EXPECT_EQ(page.lblSymbol->text(), QString(QChar(178)));
  EXPECT_EQ(page.lblSymbol->font().family(), QStringLiteral("Zoded Odizi"));
  EXPECT_EQ(page.Line1->From(), QPoint(480, 1200));
  EXPECT_EQ(page.Line9->To(), QPoint(10920, 1200));
  EXPECT_EQ(page.Shape5->Shape(), Kind::Circle);
  EXPECT_TRUE(page.lblPageNo->font().bold());

  PageColors colors;
  colors.PerNameCol = 0x0000FF;      // red
  colors.TopLogoCol = 0x00FF00;      // green
  colors.TopLineCol = 0xFF0000;      // blue
  colors.TopLogoBackCol = 0x00FFFF;  // yellow
  colors.CircleBorderCol = 0x808080;
  page.SetHeadColors(colors);
  EXPECT_EQ(page.lblName->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(page.lblSymbol->palette().color(QPalette::WindowText), QColor(Qt::green));
  EXPECT_EQ(page.Line1->BorderColor(), 0xFF0000u);
  EXPECT_EQ(page.Line9->BorderColor(), 0xFF0000u);
  EXPECT_EQ(page.Shape5->FillColor(), std::optional<quint32>(0x00FFFF));
  EXPECT_EQ(page.Shape5->BorderColor(), 0x808080u);
}

// A surface on which every character is a tenth of its font's point size in inches wide (120
// twips in 12 points), whatever fonts the machine has.
class PointsWide : public RecordingPageSurface {
 public:
  double TextWidth(const QString& text, const QFont& font) const override {
    return 10.0 * font.pointSizeF() * static_cast<double>(text.size());
  }
};

TEST(ReportPageTest, ALongNameIsSetSmallerThenCutShortToEndInItsBoxBeforeTheCircle) {
  RegisterSymbolFont();
  ReportPage page;
  ASSERT_EQ(page.lblName->font().pointSize(), 12);
  ASSERT_LT(ReportPage::Head::kName.left() + ReportPage::Head::kName.width(),
            PageSurface::ShapeBox(Kind::Circle, ReportPage::Head::kCircle).left());
  // The box of 4455 twips holds 37 characters in 12 points, 40 in 11, 44 in 10, 49 in 9 and
  // 55 in 8, the floor: past it, 54 and the ellipsis.
  struct Case {
    int length;
    int points;
    int kept;  // characters of the name drawn; fewer than its length with the ellipsis after them
  };
  const QString letters = QStringLiteral("Raghavendranarasimhacharyulu");
  for (const Case& c : {Case{12, 12, 12}, Case{37, 12, 37}, Case{38, 11, 38}, Case{44, 10, 44}, Case{49, 9, 49},
                        Case{55, 8, 55}, Case{56, 8, 54}, Case{100, 8, 54}}) {
    QString name;
    while (name.size() < c.length) name += letters;
    name.truncate(c.length);
    page.lblName->setText(name);
    PointsWide surface;
    page.Walk(surface);
    // The name is the head's first text, in its own box.
    const qsizetype at = surface.boxes.indexOf(QRectF(ReportPage::Head::kName));
    ASSERT_GE(at, 0);
    const QString drawn = surface.calls[at].section(u' ', 5);
    const QString expected = c.kept == c.length ? name : name.left(c.kept) + QChar(HeadNameLabel::kEllipsis);
    EXPECT_EQ(drawn, expected) << c.length;
    EXPECT_EQ(surface.fonts[0].pointSizeF(), c.points) << c.length;
    EXPECT_EQ(page.lblName->text(), name);
  }
  // Blanks before the cut go with it; a box too narrow even for the ellipsis draws nothing.
  const PointsWide wide;
  const auto measure = [&wide](const QString& text, const QFont& font) { return wide.TextWidth(text, font); };
  const QString blanks = QString(52, u'a') + QStringLiteral("   ") + QString(40, u'b');
  EXPECT_EQ(HeadNameLabel::Fit(blanks, page.lblName->font(), 4455, measure).text,
            QString(52, u'a') + QChar(HeadNameLabel::kEllipsis));
  EXPECT_EQ(HeadNameLabel::Fit(blanks, page.lblName->font(), 50, measure).text, QString());

  // The screen fits the name by its own measure: nothing of it reaches past its box.
  PageColors colors;
  colors.PerNameCol = 0x0000FF;  // red
  page.SetHeadColors(colors);
  page.lblName->setText(QString(100, u'W'));
  const QImage screen = page.grab().toImage();
  const QRect box = page.lblName->geometry();
  const QRect circle = page.Shape5->geometry();
  int inBox = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x < circle.right(); ++x) {
      const QColor pixel = screen.pixelColor(x, y);
      if (pixel.red() < 200 || pixel.green() > 120 || pixel.blue() > 120) continue;
      EXPECT_LE(x, box.right()) << x << "," << y;
      ++inBox;
    }
  }
  EXPECT_GT(inBox, 0);
  SavePicture(&page, QStringLiteral("ReportPage-long-name"));
}

TEST(ReportPageTest, ACoupleTooLongForTheHeadIsCutNameByNameSoBothStayNamed) {
  RegisterSymbolFont();
  ReportPage page;
  const PointsWide wide;
  const auto measure = [&wide](const QString& text, const QFont& font) { return wide.TextWidth(text, font); };
  const QString cut{QChar(HeadNameLabel::kEllipsis)};
  // In 8 points, the floor, a character is 80 twips wide: 4455 twips hold 55 characters,
  // 4380 hold 54, 400 hold 5 and 300 hold 3. A couple that fits in the floor's size stays whole.
  struct Case {
    int boy;
    int girl;
    double room;
    int boyKept;  // characters of each name drawn; fewer than its length with the ellipsis after them
    int girlKept;
  };
  for (const Case& c : {Case{20, 30, 4455, 20, 30}, Case{50, 50, 4455, 25, 25}, Case{10, 60, 4455, 10, 41},
                        Case{60, 10, 4455, 41, 10}, Case{50, 50, 4380, 25, 24}, Case{50, 50, 400, 0, 0}}) {
    const QString boy(c.boy, u'a');
    const QString girl(c.girl, u'b');
    const auto kept = [&cut](const QString& name, int count) {
      return count == name.size() ? name : name.left(count) + cut;
    };
    const HeadNameLabel::Fitted fitted = HeadNameLabel::Fit(HeadNameLabel::Name({boy, girl}, QStringLiteral(" & ")),
                                                            page.lblName->font(), c.room, measure);
    EXPECT_EQ(fitted.text, kept(boy, c.boyKept) + QStringLiteral(" & ") + kept(girl, c.girlKept))
        << c.boy << " " << c.girl << " " << c.room;
    EXPECT_EQ(fitted.font.pointSize(), HeadNameLabel::kFloorPoints) << c.boy << " " << c.girl;
  }
  // Too narrow even for an ellipsis in each name: the whole is cut as one.
  EXPECT_EQ(HeadNameLabel::Fit(HeadNameLabel::Name({QString(50, u'a'), QString(50, u'b')}, QStringLiteral(" & ")),
                               page.lblName->font(), 300, measure)
                .text,
            QStringLiteral("aa") + cut);

  // The label keeps the couple's parts for the page's walk, and its text is the whole; a later
  // other text is a single name, cut as one again.
  const QString boy = QStringLiteral("Arjun Venkatesh Subramaniam Krishnamurthy Raghavan");
  const QString girl = QStringLiteral("Meenakshi Sundari Padmavathi Lakshminarayanan Rao");
  page.lblName->SetName(HeadNameLabel::Name({boy, girl}, QStringLiteral(" & ")));
  EXPECT_EQ(page.lblName->text(), boy + QStringLiteral(" & ") + girl);
  const auto drawnName = [&page] {
    PointsWide surface;
    page.Walk(surface);
    const qsizetype at = surface.boxes.indexOf(QRectF(ReportPage::Head::kName));
    return at < 0 ? QString() : surface.calls[at].section(u' ', 5);
  };
  EXPECT_EQ(drawnName(), boy.left(25) + cut + QStringLiteral(" & ") + girl.left(25) + cut);
  page.lblName->setText(boy + QStringLiteral(" and ") + girl);
  EXPECT_EQ(drawnName(), (boy + QStringLiteral(" and ") + girl).left(54) + cut);
}

// A page with one control of each kind, a frame holding two of them and hidden ones.
class SampleWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    page.lblName->setText(QStringLiteral("Ravi Shankar"));
    page.lblPageNo->setText(QStringLiteral("7"));
    page.Line1->hide();
    page.Line9->hide();
    page.Shape5->hide();
    page.lblSymbol->hide();
    QLabel* head = page.AddLabel(QStringLiteral("lblHead"), QRect(1000, 2000, 3000, 300), QStringLiteral("Heading"));
    head->setAutoFillBackground(true);
    QPalette band = head->palette();
    band.setColor(QPalette::Window, QColor(200, 220, 255));
    head->setPalette(band);
    page.AddLabel(QStringLiteral("lblGone"), QRect(0, 0, 100, 100), QStringLiteral("hidden"))->hide();
    box = page.AddFrame(QStringLiteral("Frame1"), QRect(600, 3000, 6000, 6000));
    chart = page.AddChart(QStringLiteral("kunLagna"), QRect(100, 200, 4200, 4200), box);
    page.AddLabel(QStringLiteral("lblInFrame"), QRect(100, 4500, 2000, 250), QStringLiteral("Lagna"), box);
    PageShape* ring = page.AddShape(QStringLiteral("Shape1"), Kind::Oval, QRect(7000, 3000, 2000, 1000));
    ring->SetFillColor(0x0000FF);
    page.AddLine(QStringLiteral("Line2"), QPoint(7000, 5000), QPoint(11000, 5000));
    QImage dot(4, 3, QImage::Format_RGB32);
    dot.fill(Qt::darkGreen);
    page.AddPicture(QStringLiteral("Image1"), QRect(7000, 6000, 600, 450), dot);
    QTextEdit* text = page.AddRichText(QStringLiteral("rtfText"), QRect(600, 10000, 10000, 4000));
    text->setPlainText(QStringLiteral("The first house speaks of the body."));
    QFrame* gone = page.AddFrame(QStringLiteral("Frame2"), QRect(0, 0, 1000, 1000));
    page.AddLabel(QStringLiteral("lblInGone"), QRect(0, 0, 500, 200), QStringLiteral("never"), gone);
    gone->hide();
  }

  ReportPage page;
  QFrame* box = nullptr;
  Kundali* chart = nullptr;
};

TEST_F(SampleWalk, WalksVisibleControlsBottomUpWithFrameOffsets) {
  RecordingPageSurface surface;
  page.Walk(surface);
  EXPECT_EQ(surface.calls,
            QStringList({QStringLiteral("text 480 840 4455 375 Ravi Shankar"),
                         QStringLiteral("text 10560 960 375 255 7"),
                         QStringLiteral("fill 1000 2000 3000 300 #c8dcff"),
                         QStringLiteral("text 1000 2000 3000 300 Heading"),
                         QStringLiteral("chart 700 3200 4200 4200 kunLagna"),
                         QStringLiteral("text 700 7500 2000 250 Lagna"),
                         QStringLiteral("shape 2 7000 3000 2000 1000"),
                         QStringLiteral("line 7000 5000 11000 5000"),
                         QStringLiteral("picture 7000 6000 600 450 4x3"),
                         QStringLiteral("richtext 600 10000 10000 4000 The first house speaks of the body.")}));
  // Moving a control keeps it in the walk at its new twips place, whatever its pixels.
  page.Place(chart, QRect(150, 250, 3000, 3000));
  chart->raise();
  surface.calls.clear();
  page.Walk(surface);
  EXPECT_TRUE(surface.calls.contains(QStringLiteral("chart 750 3250 3000 3000 kunLagna")));
  EXPECT_EQ(surface.calls.indexOf(QStringLiteral("text 700 7500 2000 250 Lagna")) + 1,
            surface.calls.indexOf(QStringLiteral("chart 750 3250 3000 3000 kunLagna")));
}

TEST_F(SampleWalk, PaperAndScreenDrawAlikeAndPdfCountsTenthsOfAMillimetre) {
  // The page drawn through the painter surface matches the page as the screen shows it.
  page.resize(page.size());
  const QImage screen = page.grab().toImage();
  QImage paper(page.size(), QImage::Format_RGB32);
  paper.setDotsPerMeterX(screen.dotsPerMeterX());
  paper.setDotsPerMeterY(screen.dotsPerMeterY());
  paper.fill(Qt::white);
  {
    QPainter painter(&paper);
    PainterPageSurface surface(painter, Kundali::Target::Paper);
    page.Walk(surface);
  }
  const TwipsMapper mapper(paper.logicalDpiX(), paper.logicalDpiY());
  const QPoint ring = mapper.ToPixels(QPoint(8000, 3500));
  const QPoint band = mapper.ToPixels(QPoint(3500, 2250));
  for (const QImage* image : {&screen, static_cast<const QImage*>(&paper)}) {
    EXPECT_EQ(image->pixelColor(ring), QColor(Qt::red));
    EXPECT_EQ(image->pixelColor(band), QColor(200, 220, 255));
  }
  const QString folder = QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures");
  QDir().mkpath(folder);
  paper.save(folder + QStringLiteral("/ReportPage-walk-paper.png"));
  screen.save(folder + QStringLiteral("/ReportPage-walk-screen.png"));

  QTemporaryDir dir;
  QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
  pdf.setResolution(254);
  QPainter painter(&pdf);
  PainterPageSurface surface(painter, Kundali::Target::Pdf);
  EXPECT_NEAR(surface.Scale() * 1440, 254, 1e-9);
  page.Walk(surface);
}

TEST(PlaceholderPageTest, ShowsTheCaptionAndFollowsTheSharedWindowsPages) {
  RegisterSymbolFont();
  PlaceholderPage page(QStringLiteral("Shodash Kundlis-1"), QStringLiteral("Ravi Shankar Iyer"),
                       {QStringLiteral("Shodash Kundlis-1"), QStringLiteral("Shodash Kundlis-2")});
  EXPECT_EQ(page.lblTopic->text(), QStringLiteral("Shodash Kundlis-1"));
  EXPECT_EQ(page.lblName->text(), QStringLiteral("Ravi Shankar Iyer"));
  page.MakePage(2);
  EXPECT_EQ(page.lblTopic->text(), QStringLiteral("Shodash Kundlis-2"));
  page.MakePage(5);  // a page it does not serve changes nothing
  EXPECT_EQ(page.lblTopic->text(), QStringLiteral("Shodash Kundlis-2"));
  page.MakeVarsha();
  page.lblPageNo->setText(QStringLiteral("4"));
  SavePicture(&page, QStringLiteral("PlaceholderPage"));
}

}  // namespace
