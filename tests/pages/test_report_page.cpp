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
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"
#include "pages/common/PlaceholderPage.h"
#include "pages/common/ReportPage.h"
#include "pages/common/TwipsMapper.h"
#include "shell/WindowTestSupport.h"

namespace {

using Kind = PageSurface::ShapeKind;

// Twips count 1440 to the inch, so pixels are twips * dpi / 1440 rounded to the nearest: 2600 at
// 96 dpi is 173.33 and becomes 173, 15 at 144 dpi is exactly 1.5 and goes up to 2, and 7 at 96 dpi
// is 0.47 and vanishes.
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
  // At 96 dpi a pixel is 15 twips, so the left box runs from 480 / 15 = 32 to 4935 / 15 = 329 and
  // the right one starts at 329. QRect::right() is left + width - 1, which is why the comparison
  // adds one.
  const QRect left = mapper.ToPixels(QRect(480, 840, 4455, 375));
  const QRect right = mapper.ToPixels(QRect(480 + 4455, 840, 1000, 375));
  EXPECT_EQ(left.right() + 1, right.left());
  EXPECT_EQ(mapper.ToTwips(QRect(32, 56, 297, 25)), QRect(480, 840, 4455, 375));
}

// The sheet is 8.5 by 11 inches, 12240 by 15840 twips, which at 96 dpi gives the 816 by 1056
// pixels. The head is checked in twips for its layout and once in pixels for the conversion.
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

  // These numbers hold blue in the high byte, green in the middle and red in the low one, the
  // reverse of the usual RGB order.
  PageColors colors;
  colors.PerNameCol = 0x0000FF;      // red
  colors.TopLogoCol = 0x00FF00;      // green
  colors.TopLineCol = 0xFF0000;      // blue
  colors.TopLogoBackCol = 0x00FFFF;  // yellow
  colors.CircleBorderCol = 0x808080;
  page.SetHeadColors(colors);
  // Labels carry their colour in the palette as a converted QColor, while lines and shapes hand
  // back the number they were given, so the two groups are compared in different forms.
  EXPECT_EQ(page.lblName->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(page.lblSymbol->palette().color(QPalette::WindowText), QColor(Qt::green));
  EXPECT_EQ(page.Line1->BorderColor(), 0xFF0000u);
  EXPECT_EQ(page.Line9->BorderColor(), 0xFF0000u);
  EXPECT_EQ(page.Shape5->FillColor(), std::optional<quint32>(0x00FFFF));
  EXPECT_EQ(page.Shape5->BorderColor(), 0x808080u);
}

// A surface on which every character is a tenth of its font's point size in inches wide (120
// twips in 12 points) and a line 1.15 times the size high, whatever fonts the machine has.
class PointsWide : public RecordingPageSurface {
 public:
  // The result grows with the size and the character count alone, so the size a name should get
  // can be worked out by hand: 38 characters take 38 * 120 = 4560 twips in 12 points and 4180 in
  // 11.
  double TextWidth(const QString& text, const QFont& font) const override {
    return 10.0 * font.pointSizeF() * static_cast<double>(text.size());
  }
  // A point is 20 twips, and 20 * 1.15 = 23, so a line in 12 points is 276 twips high.
  double LineHeight(const QFont& font) const override { return 23.0 * font.pointSizeF(); }
};

// The lines of the head's name as a walk drew them: the texts at the name's left edge above
// the rule, one under another.
struct DrawnLines {
  QStringList lines;
  QList<QRectF> boxes;
  QList<QFont> fonts;
};
// Picks the name's lines out of everything the walk recorded by where they were drawn. The lists
// of calls and boxes are read by one index, so both must hold an entry for every call.
DrawnLines NameLinesOf(const RecordingPageSurface& surface) {
  DrawnLines drawn;
  for (qsizetype i = 0; i < surface.calls.size(); ++i) {
    const QRectF& box = surface.boxes[i];
    if (!surface.calls[i].startsWith(QStringLiteral("text ")) || box.left() != ReportPage::Head::kName.left() ||
        box.top() < ReportPage::Head::kName.top() || box.top() >= ReportPage::Head::kRuleY) {
      continue;
    }
    // A recorded text reads "text left top width height words", so the words begin at field 5.
    // Taking everything from there on keeps the blanks inside the name.
    drawn.lines << surface.calls[i].section(u' ', 5);
    drawn.boxes << box;
  }
  // Fonts are not matched by position but taken from the front of their list. This holds only
  // while the name's lines are the first texts the walk draws.
  drawn.fonts = surface.fonts.mid(0, drawn.lines.size());
  return drawn;
}

// A name of `length` characters made of `word` and, when `blanks`, a blank after each word.
QString NameOf(int length, bool blanks) {
  // The word has 28 letters, so 100 characters with blanks come out as three whole words and a
  // fourth cut to 13 letters.
  const QString word = QStringLiteral("Raghavendranarasimhacharyulu");
  QString name;
  while (name.size() < length) name += word + (blanks ? QStringLiteral(" ") : QString());
  // The loop adds whole words and may overshoot, so the cut brings the name to the exact length.
  name.truncate(length);
  // A blank at the very end would not show in the drawn lines and would upset the comparison with
  // the whole name. Reading the last character needs a length of at least 1.
  if (name.back() == u' ') name.back() = u'a';
  return name;
}

TEST(ReportPageTest, ALongNameIsSetSmallerAndOnMoreLinesWholeBeforeTheCircleAndAboveTheRule) {
  RegisterSymbolFont();
  ReportPage page;
  // The sizes expected below count down from 12 points, so another starting size would make the
  // cases meaningless.
  ASSERT_EQ(page.lblName->font().pointSize(), 12);
  // The name's room ends at 480 + 4455 = 4935 twips. Only because the circle starts further right
  // does a line that keeps to the room's width also stay clear of the circle.
  ASSERT_LT(ReportPage::Head::kName.left() + ReportPage::Head::kName.width(),
            PageSurface::ShapeBox(Kind::Circle, ReportPage::Head::kCircle).left());
  // The name's room is 4455 twips wide and reaches to 30 twips above the rule at 1200: 330
  // twips, one line down to 8 points, two in 7 to 5. A line holds 37 characters in 12 points,
  // 40 in 11, 44 in 10, 49 in 9, 55 in 8, 63 in 7 and 111 in 4; a name is broken only at its
  // blanks, and one too long for two lines is set smaller, never cut.
  struct Case {
    QString name;
    int points;
    int lines;
  };
  // The couple has 103 characters. Broken at the blank after the "&" it gives lines of 52 and 50,
  // both within the 63 that 7 points allow.
  const QString couple = QString(50, u'a') + QStringLiteral(" & ") + QString(50, u'b');
  // The cases sit on both sides of a limit: 55 characters in 8 points take 4400 of the 4455 twips,
  // while 56 would take 4480 and so drop to 7. Without blanks 100 characters must stay on one
  // line, which fits only in 4 points.
  for (const Case& c : {Case{NameOf(12, false), 12, 1}, Case{NameOf(37, false), 12, 1}, Case{NameOf(38, false), 11, 1},
                        Case{NameOf(55, false), 8, 1}, Case{NameOf(56, false), 7, 1}, Case{NameOf(100, false), 4, 1},
                        Case{NameOf(100, true), 7, 2}, Case{couple, 7, 2}}) {
    SCOPED_TRACE(c.name.toStdString());
    page.lblName->setText(c.name);
    PointsWide surface;
    page.Walk(surface);
    const DrawnLines drawn = NameLinesOf(surface);
    ASSERT_EQ(drawn.lines.size(), c.lines);
    // Joining the lines with one blank must give the name back, so a break uses up the blank it
    // falls on and loses nothing else.
    EXPECT_EQ(drawn.lines.join(u' '), c.name);
    for (qsizetype i = 0; i < drawn.lines.size(); ++i) {
      EXPECT_EQ(drawn.fonts[i].pointSizeF(), c.points);
      EXPECT_LE(surface.TextWidth(drawn.lines[i], drawn.fonts[i]), ReportPage::Head::kName.width());
      // Two lines in 7 points take 2 * 161 = 322 of the 330 twips, while in 8 points they would
      // need 368.
      EXPECT_LE(drawn.boxes[i].top() + surface.LineHeight(drawn.fonts[i]),
                ReportPage::Head::kRuleY - ReportPage::Head::kRuleClearance);
    }
    // Fitting affects only what is drawn; the label keeps its full text.
    EXPECT_EQ(page.lblName->text(), c.name);
  }

  // The screen fits the name by its own measure: nothing of it reaches past its box or down
  // to the rule.
  PageColors colors;
  colors.PerNameCol = 0x0000FF;  // red
  page.SetHeadColors(colors);
  const QRect box = page.lblName->geometry();
  const QRect circle = page.Shape5->geometry();
  const int rule = page.Line1->geometry().top();
  for (const QString& name : {NameOf(100, false), NameOf(100, true), couple}) {
    SCOPED_TRACE(name.toStdString());
    page.lblName->setText(name);
    const QImage screen = page.grab().toImage();
    int inBox = 0;
    // The scan goes four rows below the box and on to the circle's right edge, so that ink
    // escaping the box is seen and not just missed.
    for (int y = box.top(); y <= box.bottom() + 4; ++y) {
      for (int x = box.left(); x < circle.right(); ++x) {
        const QColor pixel = screen.pixelColor(x, y);
        // Only strongly red pixels count as the name. Paler ones at the edges of the letters and
        // other colours are passed over.
        if (pixel.red() < 200 || pixel.green() > 120 || pixel.blue() > 120) continue;
        EXPECT_LE(x, box.right()) << x << "," << y;
        EXPECT_LT(y, rule) << x << "," << y;
        ++inBox;
      }
    }
    // Without a single red pixel the two checks in the loop would never have run, so this keeps
    // the scan from passing on an empty picture.
    EXPECT_GT(inBox, 0);
  }
  SavePicture(&page, QStringLiteral("ReportPage-long-name"));
}

// A page with one control of each kind, a frame holding two of them and hidden ones.
class SampleWalk : public ::testing::Test {
 protected:
  // The rule, circle and symbol of the head are hidden so that the walk records just the name, the
  // page number and the controls added here.
  void SetUp() override {
    page.lblName->setText(QStringLiteral("Ravi Shankar"));
    page.lblPageNo->setText(QStringLiteral("7"));
    page.Line1->hide();
    page.Line9->hide();
    page.Shape5->hide();
    page.lblSymbol->hide();
    QLabel* head = page.AddLabel(QStringLiteral("lblHead"), QRect(1000, 2000, 3000, 300), QStringLiteral("Heading"));
    // A label paints its background only with this switch on, and that is what makes the walk
    // record a fill before the heading's text. The colour 200, 220, 255 appears there as #c8dcff.
    head->setAutoFillBackground(true);
    QPalette band = head->palette();
    band.setColor(QPalette::Window, QColor(200, 220, 255));
    head->setPalette(band);
    page.AddLabel(QStringLiteral("lblGone"), QRect(0, 0, 100, 100), QStringLiteral("hidden"))->hide();
    box = page.AddFrame(QStringLiteral("Frame1"), QRect(600, 3000, 6000, 6000));
    // Places inside a frame count from the frame's corner: the chart at 100, 200 in a frame at
    // 600, 3000 lies at 700, 3200 on the page.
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
    // This label is not hidden itself; it must stay out of the walk because the frame around it is
    // hidden.
    page.AddLabel(QStringLiteral("lblInGone"), QRect(0, 0, 500, 200), QStringLiteral("never"), gone);
    gone->hide();
  }

  ReportPage page;
  // Both point at controls the page made, and the fixture never deletes them.
  QFrame* box = nullptr;
  Kundali* chart = nullptr;
};

TEST_F(SampleWalk, WalksVisibleControlsBottomUpWithFrameOffsets) {
  RecordingPageSurface surface;
  page.Walk(surface);
  // The frame leaves no call of its own, only its visible children with its corner added. The
  // name's height is its font's line height and not the 375 twips of its label, because the name
  // is set line by line.
  EXPECT_EQ(surface.calls,
            QStringList({QStringLiteral("text 480 840 4455 %1 Ravi Shankar")
                             .arg(qRound(surface.LineHeight(page.lblName->font()))),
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
  // Raising the chart puts it above its sibling in the frame, so it must now be recorded directly
  // after the label it used to precede. Its new place is 600 + 150 and 3000 + 250.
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
  // The paper image takes over the screen picture's resolution, so that a twips position falls on
  // the same pixel in both.
  paper.setDotsPerMeterX(screen.dotsPerMeterX());
  paper.setDotsPerMeterY(screen.dotsPerMeterY());
  paper.fill(Qt::white);
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read and the file is saved.
    QPainter painter(&paper);
    PainterPageSurface surface(painter, Kundali::Target::Paper);
    page.Walk(surface);
  }
  const TwipsMapper mapper(paper.logicalDpiX(), paper.logicalDpiY());
  // The first point is the centre of the red oval, 7000 + 1000 by 3000 + 500. The second lies in
  // the heading's band, well to the right of its short text.
  const QPoint ring = mapper.ToPixels(QPoint(8000, 3500));
  const QPoint band = mapper.ToPixels(QPoint(3500, 2250));
  // The cast gives both pointers one type, without which the braced list cannot be deduced.
  for (const QImage* image : {&screen, static_cast<const QImage*>(&paper)}) {
    EXPECT_EQ(image->pixelColor(ring), QColor(Qt::red));
    EXPECT_EQ(image->pixelColor(band), QColor(200, 220, 255));
  }
  const QString folder = QStringLiteral(VANTREL_PROGRAM_DIR "/../window-pictures");
  QDir().mkpath(folder);
  paper.save(folder + QStringLiteral("/ReportPage-walk-paper.png"));
  screen.save(folder + QStringLiteral("/ReportPage-walk-screen.png"));

  // The folder is declared before the writer and the painter, so it is destroyed after them, when
  // the file in it is no longer in use.
  QTemporaryDir dir;
  QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
  // An inch is 25.4 millimetres, so at 254 dots to the inch one dot is a tenth of a millimetre.
  // The scale is dots per twip, hence 254 again when multiplied by 1440.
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
  // Page numbers count from 1, so 2 picks the second caption of the list. Until then the page
  // shows the topic given to its constructor.
  page.MakePage(2);
  EXPECT_EQ(page.lblTopic->text(), QStringLiteral("Shodash Kundlis-2"));
  page.MakePage(5);  // a page it does not serve changes nothing
  EXPECT_EQ(page.lblTopic->text(), QStringLiteral("Shodash Kundlis-2"));
  page.MakeVarsha();
  page.lblPageNo->setText(QStringLiteral("4"));
  SavePicture(&page, QStringLiteral("PlaceholderPage"));
}

}  // namespace
