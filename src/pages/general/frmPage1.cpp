// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/general/frmPage1.h"

#include <QLabel>

#include "engine/config/YourDetails.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/Functions2.h"
#include "texts/GeneralDetails.h"
#include "texts/PageTexts.h"

namespace {

// The page's grid, in twips.
constexpr int kBirthCaptionX = 5160;
// A caption ends at 5160 + 2340 = 7500 twips, leaving a gap of 60 before the value at 7560. A
// change to one of these figures has to be carried into the other to keep that gap.
constexpr int kBirthCaptionWidth = 2340;
constexpr int kBirthValueX = 7560;
// Ends at 7560 + 4200 = 11760, the same right edge as the right column below (8400 + 3360) and the
// footer (480 + 11280).
constexpr int kBirthValueWidth = 4200;
constexpr int kBirthTop = 1800;
// Equal to kRowHeight, so the rows touch without overlapping. Nine rows from 1800 end at 1800 + 9
// * 330 = 4770, clear of the section headings at 5160.
constexpr int kBirthStep = 330;

constexpr int kSectionTop = 5160;
constexpr int kHeadingHeight = 420;
// The left column runs from 480 to 3360 + 2640 = 6000, and the right one starts at 6240. Caption
// and value are 60 twips apart here too: 480 + 2820 = 3300 against 3360.
constexpr int kLeftX = 480;
constexpr int kLeftCaptionWidth = 2820;
constexpr int kLeftValueX = 3360;
constexpr int kLeftValueWidth = 2640;
// Wider than the right column's step. The 22 rows start at 5700, so the last one begins at 5700 +
// 21 * 360 = 13260 and ends at 13590, above the footer at 14220. Two more rows would run into the
// footer.
constexpr int kLeftStep = 360;
constexpr int kRightX = 6240;
constexpr int kRightCaptionWidth = 2100;
constexpr int kRightValueX = 8400;
constexpr int kRightValueWidth = 3360;
constexpr int kRightStep = 330;
constexpr int kRowsTop = 5700;
// Must stay below the nine ghatak rows, which end at 5700 + 9 * 330 = 8670. A tenth row would end
// at 9000 and run into this heading.
constexpr int kFavouriteHeadingTop = 8880;
// Thirteen rows start here, one of them two lines high, so they take 14 steps: 9420 + 14 * 330 =
// 14040. That leaves 180 twips before the footer, less than one more row needs.
constexpr int kFavouriteRowsTop = 9420;
constexpr int kRowHeight = 330;

constexpr int kFooterTop = 14220;

}  // namespace

// The order matters: Layout creates the labels that Form_Load styles and fills, and the chart is
// taken before Form_Load because its steps read it through Chart(). Without an application state
// chart_ keeps its default.
frmPage1::frmPage1(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmPage1"));
  setWindowTitle(QStringLiteral("General Details"));
  if (AppState::Exists()) chart_ = AppState::Current().CurrentChart;
  Layout();
  Form_Load();
}

frmPage1::~frmPage1() = default;

// Creates and places the labels without giving them any text; captions and values come later, from
// SetDetailCaptions and FillDetailRows. A label added here must also be entered in the lists of
// SetDetailFonts to get a font from the page's style.
void frmPage1::Layout() {
  // A front page: no frame of rules and circle, the emblem large beside the birth block.
  Shape5->hide();
  Line1->hide();
  Line9->hide();
  PlaceName(QRect(480, 840, 7200, 420));
  Place(lblSymbol, QRect(840, 1560, 3600, 3240));
  // A copy is changed and set back, since a widget hands out its font read-only. Only the point
  // size differs afterwards.
  QFont emblem = lblSymbol->font();
  emblem.setPointSize(110);
  lblSymbol->setFont(emblem);

  // The running top of the current row, shared by reference with the two lambdas below and used
  // again for the left column.
  int y = kBirthTop;
  // Leaves y where it is, so a row's caption has to be made before its value. The date's caption
  // and value both stand at 1800, and the value then moves y to 2130 for the time. The other way
  // round, a caption would land one row too low.
  auto caption = [this, &y](const char* name) {
    return AddLabel(QString::fromLatin1(name), QRect(kBirthCaptionX, y, kBirthCaptionWidth, kRowHeight));
  };
  // Closes the row: y moves on only after the label has been placed.
  auto value = [this, &y](const char* name) {
    QLabel* label = AddLabel(QString::fromLatin1(name), QRect(kBirthValueX, y, kBirthValueWidth, kRowHeight));
    y += kBirthStep;
    return label;
  };
  lblDateB = caption("lblDateB");
  lblDtVal = value("lblDtVal");
  lblTimeB = caption("lblTimeB");
  lblTimeVal = value("lblTimeVal");
  lblPlaceB = caption("lblPlaceB");
  lblPlace = value("lblPlace");
  lblLatLong = caption("lblLatLong");
  lblLatNum = value("lblLatNum");
  // The ayanamsha's row holds its name and its value side by side.
  lblAyanHead = caption("lblAyanHead");
  // The two labels share the width of one value: 2280 plus a gap of 60 plus 1860 makes 4200. As
  // they bypass the value lambda, y has to be moved on by hand after them.
  lblAyanName = AddLabel(QStringLiteral("lblAyanName"), QRect(kBirthValueX, y, 2280, kRowHeight));
  lblAyanVal = AddLabel(QStringLiteral("lblAyanVal"), QRect(kBirthValueX + 2340, y, 1860, kRowHeight));
  y += kBirthStep;
  lblLMT = caption("lblLMT");
  lblLMTVal = value("lblLMTVal");
  lblSidT = caption("lblSidT");
  lblSidTVal = value("lblSidTVal");
  lblLT = caption("lblLT");
  lblLTVal = value("lblLTVal");
  lblObliq = caption("lblObliq");
  lblObliqVal = value("lblObliqVal");
  // SetDetailFonts names this label in none of its lists, so the font given here is not replaced
  // there.
  QFont design(QStringLiteral("Arial"), 9);
  lblSidTVal->setFont(design);

  // Both headings are 5520 wide, the full span of their column: 480 to 6000 on the left, 6240 to
  // 11760 on the right.
  lblAvkhada = AddLabel(QStringLiteral("lblAvkhada"), QRect(kLeftX, kSectionTop, 5520, kHeadingHeight));
  lblGhatak = AddLabel(QStringLiteral("lblGhatak"), QRect(kRightX, kSectionTop, 5520, kHeadingHeight));
  lblFavPoints = AddLabel(QStringLiteral("lblFavPoints"), QRect(kRightX, kFavouriteHeadingTop, 5520, kHeadingHeight));

  // One line of a section. The strings become the labels' object names; c and v are the addresses
  // of the page's own label pointers, so that a loop can create a label and store it in its member
  // at once.
  struct Row {
    const char* caption;
    const char* value;
    QLabel** c;
    QLabel** v;
    // The lines the value may take; the rows under it stand that much lower.
    int lines = 1;
  };
  // The order of the entries is the order down the page. A new attribute also needs an entry in
  // the caption table of SetDetailCaptions, a place in the font lists and a line in
  // FillDetailRows.
  const Row avakahada[] = {
      {"lblLagnaHead", "lblLagna", &lblLagnaHead, &lblLagna},
      {"lblLagLorHead", "lblLagnaL", &lblLagLorHead, &lblLagnaL},
      {"lblRashiHead", "lblRashi", &lblRashiHead, &lblRashi},
      {"lblRashiLHead", "lblRashiL", &lblRashiLHead, &lblRashiL},
      {"lblNakHead", "lblNak", &lblNakHead, &lblNak},
      {"lblNakLordHead", "lblNakLord", &lblNakLordHead, &lblNakLord},
      {"lblPadaHead", "lblPada", &lblPadaHead, &lblPada},
      {"lblTithiHead", "lblTithi", &lblTithiHead, &lblTithi},
      {"lblPayaHead", "lblPaya", &lblPayaHead, &lblPaya},
      {"lblYogaHead", "lblYoga", &lblYogaHead, &lblYoga},
      {"lblKaranHead", "lblKaran", &lblKaranHead, &lblKaran},
      {"lblVarnaHead", "lblVarna", &lblVarnaHead, &lblVarna},
      {"lblTatwaHead", "lblTatwa", &lblTatwaHead, &lblTatwa},
      {"lblVashyaHead", "lblVashya", &lblVashyaHead, &lblVashya},
      {"lblYoniHead", "lblYoni", &lblYoniHead, &lblYoni},
      {"lblGanamHead", "lblGanam", &lblGanamHead, &lblGanam},
      {"lblNadiHead", "lblNadi", &lblNadiHead, &lblNadi},
      {"lblNadiPadaHead", "lblNadiPada", &lblNadiPadaHead, &lblNadiPada},
      {"lblVihagaHead", "lblVihaga", &lblVihagaHead, &lblVihaga},
      {"lblLettHead", "lblLett", &lblLettHead, &lblLett},
      {"lblSunSignHead", "lblSunSign", &lblSunSignHead, &lblSunSign},
      {"lblDecanateHead", "lblDecanate", &lblDecanateHead, &lblDecanate},
  };
  // The birth block is finished with y, so it starts again at the top of the section's rows.
  y = kRowsTop;
  for (const Row& r : avakahada) {
    *r.c = AddLabel(QString::fromLatin1(r.caption), QRect(kLeftX, y, kLeftCaptionWidth, kRowHeight));
    *r.v = AddLabel(QString::fromLatin1(r.value), QRect(kLeftValueX, y, kLeftValueWidth, kRowHeight));
    y += kLeftStep;
  }
  // Places one block of the right column and keeps its own running top, so the two calls do not
  // depend on each other or on y. A caption is one row high whatever its value takes; only values
  // of more than one line wrap their words.
  auto rightRows = [this](std::initializer_list<Row> rows, int top) {
    int at = top;
    for (const Row& r : rows) {
      *r.c = AddLabel(QString::fromLatin1(r.caption), QRect(kRightX, at, kRightCaptionWidth, kRowHeight));
      *r.v = AddLabel(QString::fromLatin1(r.value),
                      QRect(kRightValueX, at, kRightValueWidth, kRowHeight + (r.lines - 1) * kRightStep));
      (*r.v)->setWordWrap(r.lines > 1);
      // A row of two lines is 330 + 330 = 660 high and pushes the next row down by the same 660,
      // so the blocks stay without overlap.
      at += r.lines * kRightStep;
    }
  };
  // These rows stand beside the left column from the same top, but with the smaller step, so the
  // two sides line up only in the first row.
  rightRows({{"lblGRasiHead", "lblGhatRasi", &lblGRasiHead, &lblGhatRasi},
             {"lblGMonthHead", "lblGhatMonth", &lblGMonthHead, &lblGhatMonth},
             {"lblGTithiHead", "lblGhatTithi", &lblGTithiHead, &lblGhatTithi},
             {"lblGDayHead", "lblGhatDay", &lblGDayHead, &lblGhatDay},
             {"lblGNakHead", "lblGhatNakshatra", &lblGNakHead, &lblGhatNakshatra},
             {"lblGPraharHead", "lblGhatPrahar", &lblGPraharHead, &lblGhatPrahar},
             {"lblGLagnaHead", "lblGhatLagna", &lblGLagnaHead, &lblGhatLagna},
             {"lblGYogHead", "lblGhatYog", &lblGYogHead, &lblGhatYog},
             {"lblGKaranHead", "lblGhatKaran", &lblGKaranHead, &lblGhatKaran}},
            kRowsTop);
  rightRows({{"lblLuckyNumHead", "lblLuckyNumber", &lblLuckyNumHead, &lblLuckyNumber},
             {"lblGoodNumHead", "lblFriendlyNum", &lblGoodNumHead, &lblFriendlyNum},
             {"lblBadNumHead", "lblBadNum", &lblBadNumHead, &lblBadNum},
             {"lblGoodYearsHead", "lblLuckyYears", &lblGoodYearsHead, &lblLuckyYears},
             {"lblLuckyDaysHead", "lblLuckyDays", &lblLuckyDaysHead, &lblLuckyDays},
             {"lblGoodPlanetsHead", "lblGoodPlanets", &lblGoodPlanetsHead, &lblGoodPlanets},
             {"lblBadPlanetsHead", "lblBadPlanets", &lblBadPlanetsHead, &lblBadPlanets},
             // Five signs, as some Lagnas have, are wider than the column.
             {"lblPalSignsHead", "lblPalSigns", &lblPalSignsHead, &lblPalSigns, 2},
             {"lblPalAscHead", "lblPalAsc", &lblPalAscHead, &lblPalAsc},
             {"lblLuckyMetalHead", "lblLuckyMetal", &lblLuckyMetalHead, &lblLuckyMetal},
             {"lblLuckyStoneHead", "lblLuckyStone", &lblLuckyStoneHead, &lblLuckyStone},
             {"lblLuckyTimeHead", "lblLuckyTime", &lblLuckyTimeHead, &lblLuckyTime},
             {"lblLuckyDirHead", "lblLuckyDir", &lblLuckyDirHead, &lblLuckyDir}},
            kFavouriteRowsTop);

  // The name takes 14220 to 14550, and the second line starts at 14580, 30 twips below it.
  lblDispName = AddLabel(QStringLiteral("lblDispName"), QRect(480, kFooterTop, 11280, 330));
  lblDispAddress = AddLabel(QStringLiteral("lblDispAddress"), QRect(480, kFooterTop + 360, 11280, 300));
  // The footer's fonts are fixed here because SetDetailFonts does not touch these two labels;
  // their colours do come from the page's style.
  QFont company(QStringLiteral("Arial"), 10);
  company.setBold(true);
  lblDispName->setFont(company);
  lblDispAddress->setFont(QFont(QStringLiteral("Arial"), 8));
  for (QLabel* footer : {lblDispName, lblDispAddress}) footer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// Runs after Layout, as each step writes to labels made there. The third step sets the section
// headings and row captions, while the birth block's captions are set in the fourth, next to the
// values they belong to.
void frmPage1::Form_Load() {
  PageSteps::Run("frmPage1", "SetDetailFonts", [this] { SetDetailFonts(); });
  PageSteps::Run("frmPage1", "SetDetailColours", [this] { SetDetailColours(); });
  PageSteps::Run("frmPage1", "SetDetailCaptions", [this] { SetDetailCaptions(); });
  PageSteps::Run("frmPage1", "FillDetailRows", [this] { FillDetailRows(); });
}

// Short form for a caption looked up by its head for this page's chart. The result is plain text;
// the birth block adds its colon itself.
QString frmPage1::Gen(const char* head) { return Functions2::GenText(QString::fromLatin1(head), Chart()); }

// Gives the labels their fonts by role: headings, birth captions, row captions, values in the
// report's language and values in English. A value's role follows from where its text comes from,
// so a change of source may need a change of list.
void frmPage1::SetDetailFonts() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetHeadingFont(lblName, style);
  // The heading font is set first and then only its family is replaced, so the size and weight of
  // a heading remain. In the other order the heading font would be laid over the English family.
  QFont name = lblName->font();
  name.setFamily(style.Fonts.EngFontName);
  lblName->setFont(name);
  for (QLabel* heading : {lblAvkhada, lblGhatak, lblFavPoints}) Functions2::SetHeadingFont(heading, style);
  Functions2::SetSymbolFont(lblSymbol);

  // Labels whose text is English or figures. lblLatLong is here although it is a caption, because
  // FillDetailRows fills it from the English terms; for the same reason it is missing from
  // birthCaptions.
  const QList<QLabel*> english = {lblLatLong,   lblPlace,     lblDtVal,     lblTimeVal,     lblLatNum,     lblAyanVal,
                                  lblLMTVal,    lblLTVal,     lblObliqVal,  lblPada,        lblDecanate,   lblGhatTithi,
                                  lblGhatPrahar, lblLuckyNumber, lblFriendlyNum, lblBadNum, lblLuckyYears};
  const QList<QLabel*> birthCaptions = {lblDateB, lblTimeB, lblPlaceB, lblLMT, lblAyanHead, lblSidT, lblLT, lblObliq};
  for (QLabel* caption : birthCaptions) Functions2::SetNormalFont(caption, style);
  // The ayanamsha's row is split between two fonts: its name takes the normal font, its value the
  // English one.
  Functions2::SetNormalFont(lblAyanName, style);
  const QList<QLabel*> captions = {
      lblLagnaHead,  lblLagLorHead, lblRashiHead,   lblRashiLHead,  lblNakHead,      lblNakLordHead,     lblPadaHead,
      lblTithiHead,  lblPayaHead,   lblYogaHead,    lblKaranHead,   lblVarnaHead,    lblTatwaHead,       lblVashyaHead,
      lblYoniHead,   lblGanamHead,  lblNadiHead,    lblNadiPadaHead, lblVihagaHead,  lblLettHead,        lblSunSignHead,
      lblDecanateHead, lblGRasiHead, lblGMonthHead, lblGTithiHead,  lblGDayHead,     lblGNakHead,        lblGPraharHead,
      lblGLagnaHead, lblGYogHead,   lblGKaranHead,  lblLuckyNumHead, lblGoodNumHead, lblBadNumHead,      lblGoodYearsHead,
      lblLuckyDaysHead, lblGoodPlanetsHead, lblBadPlanetsHead, lblPalSignsHead, lblPalAscHead, lblLuckyMetalHead,
      lblLuckyStoneHead, lblLuckyTimeHead, lblLuckyDirHead};
  // The full list of section values, including those that are also in english; the loop below
  // sorts them out.
  const QList<QLabel*> values = {
      lblLagna,     lblLagnaL,     lblRashi,      lblRashiL,    lblNak,       lblNakLord,     lblPada,        lblTithi,
      lblPaya,      lblYoga,       lblKaran,      lblVarna,     lblTatwa,     lblVashya,      lblYoni,        lblGanam,
      lblNadi,      lblNadiPada,   lblVihaga,     lblLett,      lblSunSign,   lblDecanate,    lblGhatRasi,    lblGhatMonth,
      lblGhatTithi, lblGhatDay,    lblGhatNakshatra, lblGhatPrahar, lblGhatLagna, lblGhatYog,  lblGhatKaran,   lblLuckyNumber,
      lblFriendlyNum, lblBadNum,   lblLuckyYears, lblLuckyDays, lblGoodPlanets, lblBadPlanets, lblPalSigns,   lblPalAsc,
      lblLuckyMetal, lblLuckyStone, lblLuckyTime, lblLuckyDir};
  // Skips what the next loop covers, so a value gets one font setter and not two. lblPada, for
  // example, is in both lists and takes the English font only.
  for (QLabel* value : values) {
    if (!english.contains(value)) Functions2::SetNormalFont(value, style);
  }
  for (QLabel* value : english) Functions2::SetEnglishFont(value, style);
  for (QLabel* caption : captions) Functions2::SetSubHeadingFont(caption, style);
}

// Sets only the colours special to this page, the emblem's and the footer's. The other labels keep
// what they have.
void frmPage1::SetDetailColours() {
  const PageColors& colors = AppState::Current().Style().Colors;
  Functions2::SetForeColor(lblSymbol, colors.FrontLogoCol);
  Functions2::SetForeColor(lblDispName, colors.CompanyNameCol);
  Functions2::SetForeColor(lblDispAddress, colors.CompanyAddressCol);
}

// Looks up the captions of the three sections. Rows that share a word with the avakahada block
// copy the finished label text, which makes the order inside this method matter.
void frmPage1::SetDetailCaptions() {
  struct Caption {
    QLabel* label;
    const char* head;
    const char* category;
  };
  // The category belongs to the lookup key: the varna, vashya and gana captions are stored under
  // "Marriage", the others under "Gen".
  const Caption avakahada[] = {
      {lblLagnaHead, "Lagna", "Gen"},          {lblLagLorHead, "LagL", "Gen"},
      {lblRashiHead, "Rashi", "Gen"},          {lblRashiLHead, "RashiL", "Gen"},
      {lblNakHead, "Nak", "Gen"},              {lblNakLordHead, "NakL", "Gen"},
      {lblPadaHead, "Pada", "Gen"},            {lblTithiHead, "Tithi", "Gen"},
      {lblPayaHead, "Paya", "Gen"},            {lblYogaHead, "Yog", "Gen"},
      {lblKaranHead, "Karan", "Gen"},          {lblVarnaHead, "VarnaKuta", "Marriage"},
      {lblTatwaHead, "Tatwa", "Gen"},          {lblVashyaHead, "VashyaKuta", "Marriage"},
      {lblYoniHead, "Yoni", "Gen"},            {lblGanamHead, "GanaKuta", "Marriage"},
      {lblNadiHead, "Nadi", "Gen"},            {lblNadiPadaHead, "NadiPada", "Gen"},
      {lblVihagaHead, "Vihaga", "Gen"},        {lblLettHead, "FirstL", "Gen"},
      {lblSunSignHead, "SunSi", "Gen"},        {lblDecanateHead, "Decanate", "Gen"},
  };
  auto set = [this](const Caption& c) {
    c.label->setText(Chart().GetHeadValue(1, c.head, c.category).ToText());
  };
  // Has to run before the ghatak captions below, which copy five of these texts. Earlier, the
  // labels would still be empty and the copies with them.
  for (const Caption& c : avakahada) set(c);

  // The ghatak rows that name an avakahada attribute repeat its caption.
  lblGRasiHead->setText(lblRashiHead->text());
  lblGMonthHead->setText(Gen("Month"));
  lblGTithiHead->setText(lblTithiHead->text());
  lblGDayHead->setText(Gen("Day"));
  lblGNakHead->setText(lblNakHead->text());
  lblGPraharHead->setText(Gen("Prahar"));
  lblGLagnaHead->setText(lblLagnaHead->text());
  // Looked up by its own head, "Yoga", and not copied from lblYogaHead, whose head is "Yog"; the
  // two captions may therefore differ.
  lblGYogHead->setText(Gen("Yoga"));
  lblGKaranHead->setText(lblKaranHead->text());

  const Caption favourable[] = {
      {lblLuckyNumHead, "LuckyN", "Gen"},       {lblGoodNumHead, "GoodNum", "Gen"},
      {lblBadNumHead, "BadNum", "Gen"},         {lblGoodYearsHead, "GoodYears", "Gen"},
      {lblLuckyDaysHead, "LuckyDays", "Gen"},   {lblGoodPlanetsHead, "GoodPlanets", "Gen"},
      {lblBadPlanetsHead, "BadPlanets", "Gen"}, {lblPalSignsHead, "PalSigns", "Gen"},
      {lblPalAscHead, "GoodLagna", "Gen"},      {lblLuckyMetalHead, "LuckyMetal", "Gen"},
      {lblLuckyStoneHead, "LuckyStone", "Gen"}, {lblLuckyTimeHead, "LuckyTime", "Gen"},
      {lblLuckyDirHead, "LuckyDir", "Gen"},
  };
  for (const Caption& c : favourable) set(c);

  lblAvkhada->setText(Gen("Avkahada"));
  lblGhatak->setText(Gen("Ghatak"));
  lblFavPoints->setText(Gen("Favourable"));

  // The footer's lines come from YourDetails and do not depend on the chart or its language.
  lblDispName->setText(YourDetails::NameLine());
  lblDispAddress->setText(YourDetails::ProductLine());
}

// Fills the birth block and the avakahada values, then leaves the two right-hand blocks to methods
// of their own. Those read the chart afresh, so nothing computed here has to be passed on.
void frmPage1::FillDetailRows() {
  clsPlanets& chart = Chart();
  const clsPerson& person = chart.Person();
  // The language's colon, read once for all the birth captions.
  const QString colon = AppState::Current().Symbols.Symbol(QStringLiteral(":"), chart);

  lblName->setText(person.Name());

  // The date and time the chart was cast for: the clock time with its correction.
  const std::optional<ChartMoment>& zone = chart.ZoneTime();
  // Without a zone time the person's birth date stands in. Date, weekday, clock time and local
  // mean time are all taken from this one moment, so the rows cannot contradict each other.
  const OleDate born = zone ? zone->DateTime() : person.GetBirthDate();
  lblDateB->setText(Gen("DOB") + colon);
  // The day's name is asked for with a number one lower than Weekday() gives.
  lblDtVal->setText(chart.ConvertDateToTextEng(born) + u' ' + chart.ConvertDayEng(born.Weekday() - 1));
  lblTimeB->setText(Gen("Tim") + colon);
  lblTimeVal->setText(GeneralDetails::TimeText(born.Hour(), born.Minute()));
  lblPlaceB->setText(Gen("Pob") + colon);
  lblPlace->setText(person.GetBirthPlace());
  // A plain colon and not the language's own, because this label is set in the English font.
  lblLatLong->setText(chart.GetHeadValue(1, "EngLat", "EngTerms").ToText() + u':');
  // One label holds both coordinates: the latitude with its N or S text, three spaces, then the
  // longitude's caption, colon, value and E or W text. That is why the longitude has no caption
  // label of its own.
  lblLatNum->setText(GeneralDetails::DegreesDotMinutes(person.LatDeg(), person.LatMT()) + person.TextNS() +
                     QStringLiteral("   ") + chart.GetHeadValue(1, "EngLong", "EngTerms").ToText() +
                     QStringLiteral(":  ") + GeneralDetails::DegreesDotMinutes(person.LongDeg(), person.LongMT()) +
                     person.TextEW());

  // Worked out once, in seconds, and used for both the correction's own row and the local mean
  // time, so the two rows agree.
  const int correction = GeneralDetails::CorrectionSeconds(chart.LTCorrection());
  lblLT->setText(Gen("ltc") + colon);
  lblLTVal->setText(GeneralDetails::CorrectionText(correction));
  lblLMT->setText(Gen("LMT") + colon);
  lblLMTVal->setText(GeneralDetails::LocalMeanTime(born.Hour(), born.Minute(), correction));
  lblAyanHead->setText(Gen("Ayanamsh") + colon);
  lblAyanName->setText(chart.AyanamshName());
  // Longitude 13 supplies the ayanamsha. If the chart has none, the row shows zero degrees and not
  // an empty label.
  lblAyanVal->setText(GeneralDetails::DegreesMinutesSeconds(chart.PlanetLongi(13).value_or(0.0)));
  lblObliq->setText(Gen("Obliq") + colon);
  lblObliqVal->setText(GeneralDetails::ObliquityText(chart.Obliq()));
  lblSidT->setText(Gen("SidT") + colon);
  lblSidTVal->setText(chart.DecToDeg(chart.SidrealTime()));

  // Signs and nakshatras by number: a longitude that happens to be a whole number of degrees
  // would otherwise be read as a sign or nakshatra number.
  const int lagnaSign = chart.PlanetRashiNum(0);
  // Planet 7 is the Moon. This one number drives the nakshatra's name and lord, the gana, the nadi
  // and the first letters, so those rows describe the same nakshatra.
  const int moonNakshatra = chart.NakOf(7);
  // A sign for which no lord is found gives an empty string, and the row then keeps its caption
  // with a blank value.
  auto lordName = [&chart](int sign) {
    const std::optional<int> lord = clsPlanets::PlanetRashiLordNum(sign);
    return lord ? chart.PlanetNameFull(*lord) : QString();
  };
  lblLagna->setText(chart.ConvertRashi(lagnaSign));
  lblLagnaL->setText(lordName(lagnaSign));
  lblRashi->setText(chart.RashiName());
  lblRashiL->setText(lordName(chart.RashiNum()));
  lblNak->setText(chart.GetNakshatraName(moonNakshatra));
  lblNakLord->setText(chart.GetNakLordName(moonNakshatra));
  // The cast selects the whole-number form of QString::number, so no decimals can appear in the
  // row.
  lblPada->setText(QString::number(static_cast<int>(chart.Pada())));
  lblTithi->setText(chart.GetTithiName(chart.Tithi()));
  lblPaya->setText(chart.Paya());
  lblYoga->setText(chart.YogaName());
  lblKaran->setText(chart.KaranName());
  lblVarna->setText(chart.Varna());
  lblTatwa->setText(chart.Tatwa());
  lblVashya->setText(chart.Vasya());
  lblYoni->setText(chart.YoniName());
  lblGanam->setText(chart.AssignGana(moonNakshatra));
  lblNadi->setText(chart.AssignNadi(moonNakshatra));
  lblNadiPada->setText(chart.NadiPada());
  lblVihaga->setText(chart.Vihag());
  lblLett->setText(chart.FindFirstLetters(moonNakshatra));
  lblSunSign->setText(chart.FindSunSign());
  lblDecanate->setText(QString::number(chart.Decanate()));

  FillGhatakRows();
  FillFavourableRows();
}

// Every value here is read from the Moon sign's row, with the category choosing the column; the
// favourable block does the same with the Lagna's sign.
void frmPage1::FillGhatakRows() {
  clsPlanets& chart = Chart();
  const int moonSign = chart.PlanetRashiNum(7);
  auto text = [&chart, moonSign](const QString& category) {
    return chart.GetHeadValue(1, moonSign, category).ToText();
  };
  // The category for this row depends on the person's sex. When there is none for the value given,
  // the label is left without text and the other rows are still filled.
  const QString rasi = GeneralDetails::GhatakRasiCategory(chart.Person().SexValue());
  if (!rasi.isEmpty()) lblGhatRasi->setText(text(rasi));
  lblGhatMonth->setText(text(QStringLiteral("GhatMonth")));
  lblGhatTithi->setText(text(QStringLiteral("GhatTithi")));
  lblGhatDay->setText(text(QStringLiteral("GhatDay")));
  lblGhatNakshatra->setText(text(QStringLiteral("GhatNak")));
  lblGhatPrahar->setText(text(QStringLiteral("GhatPrahar")));
  lblGhatLagna->setText(text(QStringLiteral("GhatLagna")));
  lblGhatYog->setText(text(QStringLiteral("GhatYog")));
  lblGhatKaran->setText(text(QStringLiteral("GhatKaran")));
}

// Draws on two sources: the day of birth gives the lucky number and the good years, and the
// Lagna's sign gives the remaining rows.
void frmPage1::FillFavourableRows() {
  clsPlanets& chart = Chart();
  // The day of the date the page shows, and the Lagna's sign.
  const std::optional<ChartMoment>& zone = chart.ZoneTime();
  // The same choice as for the date in FillDetailRows. If a correction moves the birth across
  // midnight, say from the 5th to the 4th, the lucky number must follow the 4th that is printed,
  // not the day entered for the person.
  const int day = zone ? zone->DateTime().Day() : chart.Person().DayValue();
  const int lucky = GeneralDetails::ReduceToNine(day);
  const int lagna = chart.PlanetRashiNum(0);
  // Looks up a category in the row of the Lagna's sign, read once above so that all these rows use
  // the same sign.
  auto byLagna = [&chart, lagna](const char* category) {
    return chart.GetHeadValue(1, lagna, category).ToText();
  };
  lblLuckyNumber->setText(QString::number(lucky));
  lblLuckyDays->setText(byLagna("FavDays"));
  lblGoodPlanets->setText(byLagna("FavPlanets"));
  lblBadPlanets->setText(byLagna("BadPlanets"));
  lblPalAsc->setText(byLagna("FavAsc"));
  lblLuckyMetal->setText(byLagna("FavMetal"));
  lblLuckyTime->setText(byLagna("FavTime"));
  lblLuckyDir->setText(byLagna("FavDirection"));
  // Depends on the reduced day and not on the Lagna, so it has to use the same number that is
  // shown as the lucky one.
  lblLuckyYears->setText(GeneralDetails::GoodYears(lucky));
  // By the Lagna's own sign, as the planets are: the good and evil numbers are those of the
  // good and evil planets above them, and no row could serve both Aries and Capricorn.
  lblFriendlyNum->setText(byLagna("FavNumber"));
  lblBadNum->setText(byLagna("BadNumber"));
  lblPalSigns->setText(byLagna("FavSigns"));
  lblLuckyStone->setText(byLagna("FavStones"));
}

// The methods reach the chart through here and not through chart_ directly, so the handling of the
// stored chart stays with PageSteps. The reference allows changes to the chart even though this
// method is const.
clsPlanets& frmPage1::Chart() const { return PageSteps::Chart(chart_); }
