// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/marriage/frmMarFront.h"

#include <QHash>
#include <QLabel>
#include <functional>

#include "engine/Functions.h"
#include "engine/config/YourDetails.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"
#include "texts/GeneralDetails.h"
#include "texts/PageTexts.h"

namespace {

// Lays out and fills a two column page of birth details, one row per attribute, with a heading at
// the left and the boy's and girl's values beside it. A constant table describes the rows; Layout
// turns it into labels and stores them in rows_ in the same order, and later steps reach them
// either by index, in parallel with the table, or by key through RowOf. A second list, FillOrder,
// sets the sequence in which headings and values are looked up. Form_Load applies fonts and
// colours first, then headings, then values, and all of it depends on Layout having run.
constexpr const char* kPage = "frmMarFront";
// The three column starts leave 2400 for a heading and 3000 for the boy's value before the next
// column begins; Layout and SetHeadings derive box widths from these differences.
constexpr int kHeadX = 1800;
constexpr int kBoyX = 4200;
constexpr int kGirlX = 7200;
constexpr int kRowHeight = 375;
// The usual width of a girl's value, ending at 7200 + 2655 = 9855. Layout replaces it for the name
// row and for the two angle rows.
constexpr int kGirlWidth = 2655;
// The clear space a heading keeps before the boy's value.
constexpr int kHeadGap = 120;

// The rows from the top: heading key (category "Gen" unless named), the names of the
// heading and of the two value labels, whether the values take the English face.
struct RowDesign {
  // More than a position: Layout compares it with 4680, 5040 and 5760 to choose the widths, so
  // moving a row can also change the size of its boxes.
  int top;
  // The key ties three places together: this table, FillOrder and the value functions in
  // FillValues. A row whose key is left out of FillOrder gets neither heading nor values.
  const char* key;
  const char* head;
  const char* boy;
  const char* girl;
  bool english;
};
// Rows are 360 apart but 375 high, so neighbouring boxes overlap by 15. The one larger step, from
// 5760 to 6240, makes room for the dividing line at 6120. The order matters, because rows_ is
// filled from this table and then indexed alongside it.
constexpr RowDesign kRows[] = {
    {1800, "Name", "lblNameHead", "lblBoyName", "lblGalName", true},
    {2160, "Dob", "lblDateHead", "lblBBdate", "lblGBDate", true},
    {2520, "Dab", "lblDayBHead", "lblBBDay", "lblGBDay", false},
    {2880, "Tim", "lblBTimeHead", "lblBBTime", "lblGBTime", true},
    {3240, "Pob", "lblBPlaceHead", "lblBPlace", "lblGBPlace", true},
    {3600, "Cont", "lblCountryHead", "lblBCountry", "lblGCountry", true},
    {3960, "Lat", "lblLatiHead", "lblBLatt", "lblGLatt", true},
    {4320, "Long", "lblLongHead", "lblBLong", "lblGLong", true},
    {4680, "Ltc", "lblLtCorHead", "lblBLTCor", "lblGLTCor", true},
    {5040, "LMT", "lblLMTHead", "lblBLMT", "lblGLMT", true},
    {5400, "Sidt", "lblSidTHead", "lblBSidT", "lblGSidT", true},
    {5760, "Obliq", "lblObliqHead", "lblBObliq", "lblGObliq", true},
    {6240, "Lagna", "lblLagnaHead", "lblBLagna", "lblGLagna", false},
    {6600, "LagL", "lblLagnaLHead", "lblBLagnaL", "lblGLagnaL", false},
    {6960, "Rashi", "lblRashiHead", "lblBRashi", "lblGRashi", false},
    {7320, "RashiL", "lblRashiLHead", "lblBRashiL", "lblGRashiL", false},
    {7680, "Nak", "lblNakHead", "lblBNaksh", "lblGNak", false},
    {8040, "NakL", "lblNakLHead", "lblBNakL", "lblGNakL", false},
    {8400, "Pada", "lblCharanHead", "lblBNakPad", "lblGNakCharan", true},
    {8760, "Tithi", "lblTithiHead", "lblBTithi", "lblGTithi", false},
    {9120, "Paya", "lblPayaHead", "lblBPaya", "lblGPaya", false},
    {9480, "Yog", "lblYogaHead", "lblBYoga", "lblGYoga", false},
    {9840, "Karan", "lblKaranHead", "lblBKaran", "lblGKaran", false},
    {10200, "VarnaKuta", "lblVarnaHead", "lblBVarna", "lblGVarna", false},
    {10560, "Tatwa", "lblTatwaHead", "lblBTatwa", "lblGTatwa", false},
    {10920, "VashyaKuta", "lblVashyaHead", "lblBVashya", "lblGVashya", false},
    {11280, "Yoni", "lblYoniHead", "lblBYoni", "lblGYoni", false},
    {11640, "Gana", "lblGanaHead", "lblBGana", "lblGGana", false},
    {12000, "Nadi", "lblNadiHead", "lblBNadi", "lblGNadi", false},
    {12360, "NadiPada", "lblNadiPadaHead", "lblBNadiPada", "lblGNadiPada", false},
    {12720, "Vihaga", "lblVihagaHead", "lblBVihaga", "lblGVihaga", false},
    {13080, "FirstL", "lblFirstLHead", "lblBFirstL", "lblGFirstL", false},
    {13440, "Decanate", "lblDecaHead", "lblBDecanate", "lblGDecanate", true},
    {13800, "SunSi", "lblSunSignHead", "lblBSunSign", "lblGSunSign", false},
};

// The order in which headings are looked up and values filled.
const QStringList& FillOrder() {
  // Built on the first call and kept, so the returned reference stays valid. Each key here must
  // also stand in kRows and in the value functions: SetHeadings uses the found row's heading
  // without a null check, and FillValues calls the function found for the key.
  static const QStringList order = {"Name",  "Dob",    "Dab",  "Tim",   "Pob",      "Cont",  "Lat",        "Long",
                                    "Ltc",   "LMT",    "Sidt", "Tithi", "Yog",      "Lagna", "LagL",       "Obliq",
                                    "Rashi", "RashiL", "Nak",  "Pada",  "NakL",     "Gana",  "Yoni",       "Nadi",
                                    "Karan", "SunSi",  "Vihaga", "Paya", "VarnaKuta", "Tatwa", "VashyaKuta", "NadiPada",
                                    "FirstL", "Decanate"};
  return order;
}

// Picks out the two keys whose headings are looked up in the "Marriage" category; the other rows
// use "Gen".
bool MarriageHeading(const QString& key) {
  return key == QLatin1String("VarnaKuta") || key == QLatin1String("VashyaKuta");
}

// The moment the chart was cast for: the entered clock time with its correction.
OleDate BirthMoment(const clsPlanets& chart) {
  // Date, weekday, clock time and local mean time all start from this one moment, so they stay
  // consistent. If the zone time falls on the other side of midnight from the entered time, the
  // date and the weekday move together. Without a zone time the birth date held by the person is
  // used.
  const std::optional<ChartMoment>& zone = chart.ZoneTime();
  return zone ? zone->DateTime() : chart.Person().GetBirthDate();
}

// Goes from the sign to its lord's body number and from there to the full name. A sign for which
// no lord is found gives an empty text.
QString LordName(clsPlanets& chart, int sign) {
  const std::optional<int> lord = clsPlanets::PlanetRashiLordNum(sign);
  return lord ? chart.PlanetNameFull(*lord) : QString();
}

// The correction row and the local mean time row both take their seconds from here, so the two
// cannot differ in how the correction is converted.
int CorrectionSeconds(const clsPlanets& chart) { return GeneralDetails::CorrectionSeconds(chart.LTCorrection()); }

}  // namespace

frmMarFront::frmMarFront(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmMarFront"));
  setWindowTitle(QStringLiteral("Match Cover"));
  // Without an AppState both chart pointers simply stay null.
  if (AppState::Exists()) {
    boy_ = AppState::Current().BoyChart;
    girl_ = AppState::Current().GirlChart;
  }
  // Fills rows_ and the label pointers that every step of Form_Load works on.
  Layout();
  Form_Load();
}

frmMarFront::~frmMarFront() = default;

// Compares keys without regard to case and returns a copy of the row. The copy holds the same
// label pointers, so setting a text through it changes the page. An unknown key gives a row of
// null pointers.
frmMarFront::Row frmMarFront::RowOf(const QString& key) const {
  for (const auto& [k, row] : rows_) {
    if (k.compare(key, Qt::CaseInsensitive) == 0) return row;
  }
  return Row();
}

void frmMarFront::Layout() {
  // The two names head the columns; the page head carries no name.
  lblName->hide();
  for (const RowDesign& d : kRows) {
    // True for the twelve rows above the dividing line, from "Name" down to "Obliq"; they get
    // wider boxes than the rows below it.
    const bool upper = d.top <= 5760;
    // The "Ltc" and "LMT" rows. Their headings are created 3015 wide and so reach to 4815, past
    // the start of the boy's values at 4200; SetHeadings narrows them again.
    const bool wideHead = d.top == 4680 || d.top == 5040;
    // The lower headings reach to the values' column: 1935 twips cut "Sun Sign (Western)".
    const int headWidth = wideHead ? 3015 : upper ? 2655 : 2340;
    // The wider box ends at 4200 + 2895 = 7095 and the narrower one at 6975, both short of the
    // girl's column at 7200.
    int boyWidth = upper ? 2895 : 2775;
    int girlWidth = kGirlWidth;
    const QString key = QString::fromLatin1(d.key);
    const bool names = key == QLatin1String("Name");
    if (names) {
      // Each name ends clear of the other's column and is fitted to its box, so a long name
      // neither runs into the other partner's nor over the page's edge.
      boyWidth = kGirlX - kBoyX - kHeadGap;
      // Takes the girl's name to 7200 + 3735 = 10935. The boy's name box is 7200 - 4200 - 120 =
      // 2880 wide and ends at 7080.
      girlWidth = 3735;
    }
    const bool angle = key == QLatin1String("Lat") || key == QLatin1String("Long");
    // The degrees get a narrow box so that the compass side fits behind them: the boy's ends at
    // 4815 with the side starting at 4920, the girl's at 7815 with the side at 7920.
    if (angle) boyWidth = girlWidth = 615;
    Row row;
    // A caption is set as a cell's names are, so that one too long for its box is fitted to it
    // by the measure of the surface drawing it.
    row.head = AddCellLabel(QString::fromLatin1(d.head), QRect(kHeadX, d.top, headWidth, kRowHeight));
    row.head->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect boyBox(kBoyX, d.top, boyWidth, kRowHeight);
    const QRect girlBox(kGirlX, d.top, girlWidth, kRowHeight);
    // The name row uses AddNameLabel, which gives the fitting to the box described above; other
    // values are plain labels.
    row.boy = names ? AddNameLabel(QString::fromLatin1(d.boy), boyBox) : AddLabel(QString::fromLatin1(d.boy), boyBox);
    row.girl =
        names ? AddNameLabel(QString::fromLatin1(d.girl), girlBox) : AddLabel(QString::fromLatin1(d.girl), girlBox);
    if (angle) {
      const QString side = key == QLatin1String("Lat") ? QStringLiteral("Lat") : QStringLiteral("Long");
      // The label names are built from the key, for example lblBLatDir and lblGLatDir for the
      // latitude. In other rows the two side pointers remain null, and later code tests for that.
      row.boySide = AddLabel(QStringLiteral("lblB%1Dir").arg(side), QRect(4920, d.top, 1335, kRowHeight));
      row.girlSide = AddLabel(QStringLiteral("lblG%1Dir").arg(side), QRect(7920, d.top, 1335, kRowHeight));
    }
    // The row is stored by value, so all its pointers have to be set before this line. One entry
    // is added for each design row, which keeps rows_[i] and kRows[i] the same row.
    rows_.append({key, row});
  }
  // These members are second names for labels that rows_ also holds, so a change made through
  // either is seen by both.
  const Row names = RowOf(QStringLiteral("Name"));
  lblNameHead = names.head;
  lblBoyName = names.boy;
  lblGalName = names.girl;
  QFont bold = lblBoyName->font();
  bold.setBold(true);
  for (QLabel* name : {lblBoyName, lblGalName}) name->setFont(bold);
  // The heading stays in its row, because SetHeadings writes a text to every row's heading; it is
  // only kept from view.
  lblNameHead->hide();
  lblBoyData = AddLabel(QStringLiteral("lblBoyData"), QRect(10800, 3720, 1215, kRowHeight), QStringLiteral("Boy's Data"));
  lblGalData = AddLabel(QStringLiteral("lblGalData"), QRect(10800, 4080, 1215, kRowHeight), QStringLiteral("Girl's Data"));
  // These two captions stay hidden, although ChangeFont and SetHeadings still style and fill them.
  lblBoyData->hide();
  lblGalData->hide();
  Line2 = AddLine(QStringLiteral("Line2"), QPoint(1800, 6120), QPoint(8520, 6120));
  // Line1 and Line9 are inherited from the page base; they get the same thickness here and the
  // same colour in ChangeColor as the divider.
  for (PageLine* line : {Line1, Line9, Line2}) line->SetBorderWidth(2);

  lblDispName = AddLabel(QStringLiteral("lblDispName"), QRect(1080, 14520, 9735, 375));
  lblDispAddress = AddLabel(QStringLiteral("lblDispAddress"), QRect(960, 14880, 9735, 495));
  QFont company(QStringLiteral("Arial"));
  company.setPointSizeF(9.75);
  company.setBold(true);
  // The footer's typeface is settled here. ChangeFont does not touch these two labels, so they
  // keep Arial whatever the page style says, and only their colours follow the style.
  lblDispName->setFont(company);
  lblDispAddress->setFont(QFont(QStringLiteral("Arial"), 9));
  for (QLabel* footer : {lblDispName, lblDispAddress}) footer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void frmMarFront::Form_Load() {
  PageSteps::Run(kPage, "ChangeFont", [this] { ChangeFont(); });
  PageSteps::Run(kPage, "ChangeColor", [this] { ChangeColor(); });
  PageSteps::Run(kPage, "SetHeadings", [this] { SetHeadings(); });
  PageSteps::Run(kPage, "FillValues", [this] { FillValues(); });
}

void frmMarFront::ChangeFont() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  Functions2::SetSubHeadingFont(lblBoyData, style);
  Functions2::SetSubHeadingFont(lblGalData, style);
  // Walks rows_ and kRows with one index, which works because Layout appended the rows in table
  // order.
  for (int i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i].second;
    Functions2::SetSubHeadingFont(row.head, style);
    for (QLabel* value : {row.boy, row.girl}) {
      // The flag covers both people's values in the row, so the two columns always share a face.
      if (kRows[i].english) {
        Functions2::SetEnglishFont(value, style);
      } else {
        Functions2::SetNormalFont(value, style);
      }
    }
    for (QLabel* side : {row.boySide, row.girlSide}) {
      // Only the latitude and longitude rows have side labels. Their text takes the normal face
      // even though the figures before it use the English one.
      if (side) Functions2::SetNormalFont(side, style);
    }
  }
}

void frmMarFront::ChangeColor() {
  const PageColors& colors = AppState::Current().Style().Colors;
  for (PageLine* line : {Line1, Line9, Line2}) line->SetBorderColor(colors.TopLineCol);
  Shape5->SetBorderColor(colors.CircleBorderCol);
  Shape5->SetFillColor(colors.TopLogoBackCol);
  Functions2::SetForeColor(lblSymbol, colors.TopLogoCol);
  // The two names stand in for the page's heading, so they take the heading colour rather than
  // that of a value.
  Functions2::SetForeColor(lblBoyName, colors.HeadingCol);
  Functions2::SetForeColor(lblGalName, colors.HeadingCol);
  Functions2::SetForeColor(lblDispName, colors.CompanyNameCol);
  Functions2::SetForeColor(lblDispAddress, colors.CompanyAddressCol);
}

void frmMarFront::SetHeadings() {
  // The row headings are looked up on the boy's chart alone, one heading serving both columns.
  clsPlanets& boy = PageSteps::Chart(boy_);
  for (const QString& key : FillOrder()) {
    const TextValue text = MarriageHeading(key) ? boy.GetHeadValue(1, key, "Marriage") : boy.GetHeadValue(1, key, "Gen");
    // A heading without text is left blank, but the row itself has to exist for every key in
    // FillOrder.
    RowOf(key).head->setText(text.IsText() ? text.ToText() : QString());
  }
  // The wider heading boxes reach past the start of the boy's values; a caption that would run
  // into them is set in a smaller size instead.
  const int room = kBoyX - kHeadX - kHeadGap;
  for (int i = 0; i < rows_.size(); ++i) {
    QLabel* head = rows_[i].second.head;
    // The room is 4200 - 1800 - 120 = 2280, which is less than each width Layout gives a heading
    // (3015, 2655 and 2340). A box that is narrowed then ends at 4080, 120 short of the boy's
    // values.
    if (TwipsOf(head).width() <= room) continue;
    Place(head, QRect(kHeadX, kRows[i].top, room, kRowHeight));
  }
  const TextValue boyData = boy.GetHeadValue(1, QStringLiteral("BoyData"), "Marriage");
  lblBoyData->setText(boyData.IsText() ? boyData.ToText() : QString());
  const TextValue girlData = PageSteps::Chart(girl_).GetHeadValue(1, QStringLiteral("GirlData"), "Marriage");
  lblGalData->setText(girlData.IsText() ? girlData.ToText() : QString());
  lblDispName->setText(YourDetails::NameLine());
  lblDispAddress->setText(YourDetails::ProductLine());
}

void frmMarFront::FillValues() {
  clsPlanets& boy = PageSteps::Chart(boy_);
  clsPlanets& girl = PageSteps::Chart(girl_);
  using Value = std::function<QString(clsPlanets&)>;
  // One function per key, each taking the chart as its argument so that the same entry serves the
  // boy and the girl. Body 0 in these functions is the Lagna and body 7 the Moon, so the
  // nakshatra, its lord, gana, nadi and first letters all derive from the same NakOf(7).
  const QHash<QString, Value> values = {
      {"Name", [](clsPlanets& c) { return c.Person().Name(); }},
      {"Dob",
       [](clsPlanets& c) {
         // Day and month are padded and the year is written as it stands: 5 March 1990 reads
         // 05/03/1990.
         const OleDate d = BirthMoment(c);
         return Functions::PadTwoDigits(d.Day()) + u'/' + Functions::PadTwoDigits(d.Month()) + u'/' +
                QString::number(d.Year());
       }},
      {"Dab", [](clsPlanets& c) { return c.GetDayName(BirthMoment(c).Weekday()); }},
      {"Tim",
       [](clsPlanets& c) {
         // Read from the same moment as the date row, so the two belong together even when the
         // zone time changes the day.
         const OleDate d = BirthMoment(c);
         return Functions::PadTwoDigits(d.Hour()) + u':' + Functions::PadTwoDigits(d.Minute()) + u':' +
                Functions::PadTwoDigits(d.Second());
       }},
      {"Pob", [](clsPlanets& c) { return c.Person().PLOB(); }},
      {"Cont", [](clsPlanets& c) { return c.Person().Country(); }},
      {"Lat", [](clsPlanets& c) { return GeneralDetails::DegreesDotMinutes(c.Person().LatDeg(), c.Person().LatMT()); }},
      {"Long",
       [](clsPlanets& c) { return GeneralDetails::DegreesDotMinutes(c.Person().LongDeg(), c.Person().LongMT()); }},
      {"Ltc", [](clsPlanets& c) { return GeneralDetails::CorrectionText(CorrectionSeconds(c)); }},
      {"LMT",
       [](clsPlanets& c) {
         // Only the hour and the minute are handed on; the seconds of the birth moment take no
         // part, while the correction is passed in seconds.
         const OleDate d = BirthMoment(c);
         return GeneralDetails::LocalMeanTime(d.Hour(), d.Minute(), CorrectionSeconds(c));
       }},
      {"Sidt", [](clsPlanets& c) { return c.DecToDeg(c.SidrealTime()); }},
      {"Tithi", [](clsPlanets& c) { return c.GetTithiName(c.Tithi()); }},
      {"Yog", [](clsPlanets& c) { return c.YogaName(); }},
      {"Lagna", [](clsPlanets& c) { return c.ConvertRashi(c.PlanetRashiNum(0)); }},
      {"LagL", [](clsPlanets& c) { return LordName(c, c.PlanetRashiNum(0)); }},
      {"Obliq", [](clsPlanets& c) { return c.DecToDeg(c.Obliq()); }},
      {"Rashi", [](clsPlanets& c) { return c.RashiName(); }},
      {"RashiL", [](clsPlanets& c) { return LordName(c, c.RashiNum()); }},
      {"Nak", [](clsPlanets& c) { return c.GetNakshatraName(c.NakOf(7)); }},
      {"Pada", [](clsPlanets& c) { return QString::number(static_cast<int>(c.Pada())); }},
      {"NakL", [](clsPlanets& c) { return c.GetNakLordName(c.NakOf(7)); }},
      {"Gana", [](clsPlanets& c) { return c.AssignGana(c.NakOf(7)); }},
      {"Yoni", [](clsPlanets& c) { return c.YoniName(); }},
      {"Nadi", [](clsPlanets& c) { return c.AssignNadi(c.NakOf(7)); }},
      {"Karan", [](clsPlanets& c) { return c.KaranName(); }},
      {"SunSi", [](clsPlanets& c) { return c.FindSunSign(); }},
      {"Vihaga", [](clsPlanets& c) { return c.Vihag(); }},
      {"Paya", [](clsPlanets& c) { return c.Paya(); }},
      {"VarnaKuta", [](clsPlanets& c) { return c.Varna(); }},
      {"Tatwa", [](clsPlanets& c) { return c.Tatwa(); }},
      {"VashyaKuta", [](clsPlanets& c) { return c.Vasya(); }},
      {"NadiPada", [](clsPlanets& c) { return c.NadiPada(); }},
      {"FirstL", [](clsPlanets& c) { return c.FindFirstLetters(c.NakOf(7)); }},
      {"Decanate", [](clsPlanets& c) { return QString::number(c.Decanate()); }},
  };
  // Writes one person's cell of one row, plus the compass side where the row has one. The flag
  // chooses the column and must match the chart passed in, since nothing here checks that the two
  // belong together.
  auto fill = [&](const QString& key, clsPlanets& chart, bool ofBoy) {
    const Row row = RowOf(key);
    (ofBoy ? row.boy : row.girl)->setText(values.value(key)(chart));
    // Null in all rows but latitude and longitude, so the test also limits the direction lookup to
    // those two.
    if (QLabel* side = ofBoy ? row.boySide : row.girlSide) {
      // Only two keys can get here, so whatever is not the latitude is the longitude and takes the
      // east or west text.
      const QString direction = key == QLatin1String("Lat") ? chart.Person().TextNS() : chart.Person().TextEW();
      side->setText(Functions2::DirText(direction, chart));
    }
  };
  for (const QString& key : FillOrder()) {
    // Already written together with "Ltc" below. The key still has to be in FillOrder, because
    // SetHeadings finds its heading through the same list.
    if (key == QLatin1String("LMT")) continue;
    if (key == QLatin1String("Ltc")) {
      // Each person's correction and the mean time it gives, the boy's first.
      fill(QStringLiteral("Ltc"), boy, true);
      fill(QStringLiteral("LMT"), boy, true);
      fill(QStringLiteral("Ltc"), girl, false);
      fill(QStringLiteral("LMT"), girl, false);
      // Leaves out the general pair of calls below, which would write the correction a second
      // time.
      continue;
    }
    fill(key, boy, true);
    fill(key, girl, false);
  }
}
