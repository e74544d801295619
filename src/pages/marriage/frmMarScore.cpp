// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/marriage/frmMarScore.h"

#include <QLabel>

#include "engine/planets.h"
#include "matching/clsMarr.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageSteps.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/marriage/MarriagePageHead.h"
#include "platform/Numeric.h"
#include "state/AppState.h"

namespace {

// Matches the two charts and presents the result as a page: a points table with its total, a
// narration of the score, a Manglik narration and a second table of four yes or no kootas.
// Form_Load puts a new match object into AppState, runs DoMatch on it, and the filling steps
// afterwards read their results from that shared object. The order is binding, as the match must
// exist and be computed before it is read, and the score line copies the total that the points
// table has written. ChangeFont sets most of the captions as well as the fonts.
constexpr const char* kPage = "frmMarScore";
// Eight kootas and the total. Loops that run to 8 instead of this constant leave the total row out
// on purpose.
constexpr int kRows = 9;
constexpr int kRowHeight = 375;

// The koota table's rows: the tag's name and text key, the names of the cells, the maximum.
struct KootaRow {
  const char* tag;
  // Key of the row's caption, looked up in the "Marriage" category by ChangeFont.
  const char* key;
  const char* boy;
  const char* girl;
  const char* points;
  const char* max;
  // Written once when the label is created and not taken from the match. The total's 36 is the sum
  // of the eight maxima, 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8, so changing one means changing the other.
  const char* maxText;
};
// The row order is also that of the points and detail arrays in FillKootaTable, and the total must
// stay last, since it is reached through last().
constexpr KootaRow kKootaRows[kRows] = {
    {"lblVarnaTag", "VarnaKuta", "lblBoyVarna", "lblGalVarna", "lblScoVarna", "lblMaxVarna", "1"},
    {"lblVashyaTag", "VashyaKuta", "lblBoyVashya", "lblGalVashya", "lblScoVashya", "lblMaxVashya", "2"},
    {"lblTaraTag", "DinaKuta", "lblBoyTara", "lblGalTara", "lblScoTara", "lblMaxTara", "3"},
    {"lblYoniTag", "YoniKuta", "lblBoyYoni", "lblGalYoni", "lblScoYoni", "lblMaxYoni", "4"},
    {"lblGrahaTag", "GrahaKuta", "lblBoyGraha", "lblGalGraha", "lblScoGraha", "lblMaxGraha", "5"},
    {"lblGanaTag", "GanaKuta", "lblBoyGana", "lblGalGana", "lblScoGana", "lblMaxGana", "6"},
    {"lblRasiTag", "RasiKuta", "lblBoyRasi", "lblGalRasi", "lblScoRasi", "lblMaxRasi", "7"},
    {"lblNadiTag", "NadiKuta", "lblBoyNadi", "lblGalNadi", "lblScoNadi", "lblMaxNadi", "8"},
    {"lblTotalTag", "Total", "lblDash1", "lblDash2", "lblScoTotal", "lblMaxTotal", "36"},
};

// Points as the table writes them: the shortest form, "." before any fraction.
QString PointsText(double points) { return Numeric::NumberToPlainText(points); }

}  // namespace

frmMarScore::frmMarScore(QWidget* parent) : ReportPage(parent) {
  setObjectName(QStringLiteral("frmMarScore"));
  setWindowTitle(QStringLiteral("Marriage Score"));
  // Without an AppState both chart pointers stay null.
  if (AppState::Exists()) {
    boy_ = AppState::Current().BoyChart;
    girl_ = AppState::Current().GirlChart;
  }
  // Creates the labels and fills the lists that Form_Load's steps index, so it has to come first.
  Layout();
  Form_Load();
}

frmMarScore::~frmMarScore() = default;

void frmMarScore::Layout() {
  PlaceName(QRect(480, 840, 4575, 375));
  // The table's ground first, so that its texts lie over it.
  Shape2 = AddShape(QStringLiteral("Shape2"), PageSurface::ShapeKind::Rectangle, QRect(840, 2280, 9735, 5895));
  Shape2->SetBorderWidth(2);
  lblMatchHead = AddLabel(QStringLiteral("lblMatchHead"), QRect(3120, 1800, 5175, 420));
  lblGroupHead = AddLabel(QStringLiteral("lblGroupHead"), QRect(960, 2400, 1560, kRowHeight));
  lblBoyHead = AddLabel(QStringLiteral("lblBoyHead"), QRect(2520, 2400, 2040, kRowHeight));
  lblGalHead = AddLabel(QStringLiteral("lblGalHead"), QRect(4680, 2400, 2040, kRowHeight));
  lblPointsHead = AddLabel(QStringLiteral("lblPointsHead"), QRect(6720, 2400, 1680, kRowHeight));
  lblMaxPointsHead = AddLabel(QStringLiteral("lblMaxPointsHead"), QRect(8520, 2400, 1920, kRowHeight));
  for (int r = 0; r < kRows; ++r) {
    const KootaRow& k = kKootaRows[r];
    // Rows are 600 apart: the first is at 2880 and the total at 2880 + 600 * 8 = 7680. That one
    // ends at 8055, inside the ground, which reaches to 8175.
    const int top = 2880 + 600 * r;
    lblTag << AddLabel(QString::fromLatin1(k.tag), QRect(960, top, 1680, kRowHeight));
    lblBoy << AddLabel(QString::fromLatin1(k.boy), QRect(2640, top, 1980, kRowHeight));
    lblGal << AddLabel(QString::fromLatin1(k.girl), QRect(4680, top, 2040, kRowHeight));
    lblSco << AddLabel(QString::fromLatin1(k.points), QRect(6840, top, 1560, kRowHeight));
    lblMax << AddLabel(QString::fromLatin1(k.max), QRect(8640, top, 1560, kRowHeight), QString::fromLatin1(k.maxText));
  }
  // The total has no detail for either person. FillKootaTable writes details for the first eight
  // rows only, so these dashes remain.
  lblBoy.last()->setText(QStringLiteral("---"));
  lblGal.last()->setText(QStringLiteral("---"));
  // A second name for the last points label, used to write the total and to read it back in
  // FillMatchScore.
  lblScoTotal = lblSco.last();

  lblMatchScoHead = AddLabel(QStringLiteral("lblMatchScoHead"), QRect(960, 8280, 2760, kRowHeight));
  lblMatchScore = AddLabel(QStringLiteral("lblMatchScore"), QRect(3840, 8280, 1200, kRowHeight));
  lblMatchNarr = AddLabel(QStringLiteral("lblMatchNarr"), QRect(960, 8640, 9645, 915));
  lblManglikHead = AddLabel(QStringLiteral("lblManglikHead"), QRect(960, 9600, 4800, kRowHeight));
  lblManglikNarr = AddLabel(QStringLiteral("lblManglikNarr"), QRect(960, 9960, 9645, 915));
  // The narrations are running text, so they wrap inside boxes 915 high instead of being kept to
  // one line.
  for (QLabel* narration : {lblMatchNarr, lblManglikNarr}) narration->setWordWrap(true);

  lblExMatchHead = AddLabel(QStringLiteral("lblExMatchHead"), QRect(1920, 11080, 8055, 420));
  lblExMatchHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Shape1 = AddShape(QStringLiteral("Shape1"), PageSurface::ShapeKind::Rectangle, QRect(1920, 11520, 8055, 3135));
  Shape1->SetBorderWidth(2);
  // Plain white, fixed here: ChangeColor gives the style's table colour to Shape2 but leaves this
  // ground alone.
  Shape1->SetFillColor(0xFFFFFF);
  lblBoyHead2 = AddLabel(QStringLiteral("lblBoyHead2"), QRect(4200, 11760, 1800, kRowHeight));
  lblGalHead2 = AddLabel(QStringLiteral("lblGalHead2"), QRect(6120, 11760, 1920, kRowHeight));
  lblFavHead = AddLabel(QStringLiteral("lblFavHead"), QRect(8160, 11760, 1695, kRowHeight));
  struct OtherRow {
    const char* head;
    const char* boy;
    const char* girl;
    const char* score;
    // The last four fields hold the addresses of the page's own members, so that the loop below
    // can store each new label where the other methods expect it.
    QLabel** h;
    QLabel** b;
    QLabel** g;
    QLabel** s;
  };
  const OtherRow others[] = {
      {"lblRajjuHead", "lblBoyRajju", "lblGalRajju", "lblRajjuScore", &lblRajjuHead, &lblBoyRajju, &lblGalRajju,
       &lblRajjuScore},
      {"lblMahenHead", "lblBoyMahen", "lblGalMahen", "lblMahenScore", &lblMahenHead, &lblBoyMahen, &lblGalMahen,
       &lblMahenScore},
      {"lblSDHead", "lblBoySD", "lblGalSD", "lblSDScore", &lblSDHead, &lblBoySD, &lblGalSD, &lblSDScore},
      {"lblVedhaHead", "lblBoyVedha", "lblGalVedha", "lblVedhaScore", &lblVedhaHead, &lblBoyVedha, &lblGalVedha,
       &lblVedhaScore},
  };
  for (int r = 0; r < 4; ++r) {
    // Tops run 12360, 12960, 13560 and 14160. The last row ends at 14535, within the ground's
    // lower edge at 11520 + 3135 = 14655.
    const int top = 12360 + 600 * r;
    *others[r].h = AddLabel(QString::fromLatin1(others[r].head), QRect(2040, top, 2040, kRowHeight));
    *others[r].b = AddLabel(QString::fromLatin1(others[r].boy), QRect(4200, top, 1800, kRowHeight));
    *others[r].g = AddLabel(QString::fromLatin1(others[r].girl), QRect(6120, top, 1920, kRowHeight));
    *others[r].s = AddLabel(QString::fromLatin1(others[r].score), QRect(8160, top, 1695, kRowHeight));
  }
  QFont design(QStringLiteral("Arial"));
  design.setPointSizeF(11.25);
  // Gives every label found below the page a common starting font, so it has to follow the
  // creation of the last one. The name, symbol and page number labels keep what they have.
  // ChangeFont later sets the style's fonts over it.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label != lblName && label != lblSymbol && label != lblPageNo) label->setFont(design);
  }
}

// The order is matched by index with the caption keys in ChangeFont, so the two lists must change
// together.
QList<QLabel*> frmMarScore::KootaColumnHeads() const {
  return {lblGroupHead, lblBoyHead, lblGalHead, lblPointsHead, lblMaxPointsHead};
}

// Rajju, Mahendra, StreeDee, Vedha: the same order as the second list of keys in ChangeFont.
QList<QLabel*> frmMarScore::OtherKootaHeads() const {
  return {lblRajjuHead, lblMahenHead, lblSDHead, lblVedhaHead};
}

void frmMarScore::Form_Load() {
  // A match of its own for every load: the report's match is the one made last.
  PageSteps::Run(kPage, "new match", [] {
    AppState& state = AppState::Current();
    // Replaces the shared pointer in AppState, so whoever reads CurrentMarr from there afterwards
    // sees this page's match. An object still held elsewhere lives on unchanged.
    state.CurrentMarr = std::make_shared<clsMarr>(state.Messages());
  });
  PageSteps::Run(kPage, "ChangeFont", [this] { ChangeFont(); });
  PageSteps::Run(kPage, "ChangeColor", [this] { ChangeColor(); });
  PageSteps::Run(kPage, "PutNames", [this] { PutNames(); });
  // Has to stand after the new match and before the four filling steps, which only read results
  // and compute none of the match themselves.
  PageSteps::Run(kPage, "DoMatch", [this] {
    AppState::Current().CurrentMarr->DoMatch(PageSteps::Chart(boy_), PageSteps::Chart(girl_));
  });
  PageSteps::Run(kPage, "FillKootaTable", [this] { FillKootaTable(); });
  PageSteps::Run(kPage, "FillMatchScore", [this] { FillMatchScore(); });
  PageSteps::Run(kPage, "FillManglik", [this] { FillManglik(); });
  PageSteps::Run(kPage, "FillOtherKootas", [this] { FillOtherKootas(); });
}

// Looks up a text of the "Marriage" category through the boy's chart. Anything that is not text
// comes back as an empty string, so the label shows blank.
QString frmMarScore::MarriageText(const QString& key) {
  const TextValue value = PageSteps::Chart(boy_).GetHeadValue(1, key, "Marriage");
  return value.IsText() ? value.ToText() : QString();
}

void frmMarScore::ChangeFont() {
  const PageStyle& style = AppState::Current().Style();
  Functions2::SetSymbolFont(lblSymbol);
  for (QLabel* heading : {lblMatchHead, lblExMatchHead}) Functions2::SetHeadingFont(heading, style);
  // The tags of all nine rows are included, so the total's caption is styled like those of the
  // kootas.
  QList<QLabel*> subHeadings = KootaColumnHeads() + lblTag + OtherKootaHeads();
  subHeadings << lblBoyHead2 << lblGalHead2 << lblFavHead << lblMatchScoHead << lblManglikHead;
  for (QLabel* label : subHeadings) Functions2::SetSubHeadingFont(label, style);
  // The first eight rows only; the ninth holds the dashes, which are styled with the numbers
  // below.
  QList<QLabel*> normal = lblBoy.mid(0, 8) + lblGal.mid(0, 8);
  normal << lblBoyRajju << lblGalRajju << lblBoyMahen << lblGalMahen << lblBoySD << lblGalSD << lblBoyVedha
         << lblGalVedha << lblRajjuScore << lblMahenScore << lblSDScore << lblVedhaScore << lblMatchNarr
         << lblManglikNarr;
  for (QLabel* label : normal) Functions2::SetNormalFont(label, style);
  // Numbers in the English face; the total row's dashes with them.
  QList<QLabel*> english = lblSco + lblMax;
  english << lblBoy.last() << lblGal.last() << lblMatchScore;
  for (QLabel* label : english) Functions2::SetEnglishFont(label, style);

  const QStringList columnKeys = {"GROUP", "Boy", "Girl", "Points", "MaxPoints"};
  const QList<QLabel*> columns = KootaColumnHeads();
  // Heads and keys are paired by position: "GROUP" goes to lblGroupHead, "MaxPoints" to
  // lblMaxPointsHead. A key list shorter than the head list would be read past its end.
  for (int i = 0; i < columns.size(); ++i) columns[i]->setText(MarriageText(columnKeys[i]));
  for (int r = 0; r < kRows; ++r) lblTag[r]->setText(MarriageText(QString::fromLatin1(kKootaRows[r].key)));
  lblBoyHead2->setText(MarriageText(QStringLiteral("Boy")));
  lblGalHead2->setText(MarriageText(QStringLiteral("Girl")));
  lblFavHead->setText(MarriageText(QStringLiteral("Favourable")));
  const QStringList otherKeys = {"Rajju", "Mahendra", "StreeDee", "Vedha"};
  const QList<QLabel*> others = OtherKootaHeads();
  // Paired by position in the same way, through OtherKootaHeads.
  for (int i = 0; i < others.size(); ++i) others[i]->setText(MarriageText(otherKeys[i]));
  lblExMatchHead->setText(MarriageText(QStringLiteral("ExMarMatch")));
}

void frmMarScore::ChangeColor() {
  const PageStyle& style = AppState::Current().Style();
  SetHeadColors(style.Colors);
  Shape2->SetFillColor(style.Colors.TableBackCol);
  // Only the points table's column heads take the table head colour; the heads of the lower table
  // are left out.
  for (QLabel* head : KootaColumnHeads()) Functions2::SetTableHeadTextColor(head, style);
}

void frmMarScore::PutNames() { lblName->setText(MarriagePageHead::CoupleName(boy_, girl_)); }

void frmMarScore::FillKootaTable() {
  // Dereferenced without a check, so it depends on the step that creates the match.
  const clsMarr& m = *AppState::Current().CurrentMarr;
  // Listed in the order of kKootaRows, because the index alone decides which row a score is
  // written to.
  const double points[] = {m.ScoreVarna(), m.ScoreVashya(), m.ScoreTara(), m.ScoreYoni(),
                           m.ScoreGraha(), m.ScoreGana(),   m.ScoreRasi(), m.ScoreNadi()};
  double total = 0;
  for (int r = 0; r < 8; ++r) {
    lblSco[r]->setText(PointsText(points[r]));
    // The sum is taken from the numbers, not from the texts shown. For example 1, 2, 1.5, 3, 5, 6,
    // 7 and 8 give 33.5.
    total += points[r];
  }
  lblScoTotal->setText(PointsText(total));
  using Det = QString (clsMarr::*)(int) const;
  // Pointers to the detail getters, again in row order, so that one loop can call the right getter
  // for each row.
  const Det details[] = {&clsMarr::DetVarna, &clsMarr::DetVashya, &clsMarr::DetTara, &clsMarr::DetYoni,
                         &clsMarr::DetGraha, &clsMarr::DetGana,   &clsMarr::DetRasi, &clsMarr::DetNadi};
  for (int r = 0; r < 8; ++r) {
    // The argument picks the person: 1 for the boy, 2 for the girl.
    lblBoy[r]->setText((m.*details[r])(1));
    lblGal[r]->setText((m.*details[r])(2));
  }
}

void frmMarScore::FillMatchScore() {
  lblMatchScoHead->setText(MarriageText(QStringLiteral("MMScore")));
  // Copied from the points table so that the two figures are the same; FillKootaTable must
  // therefore have run.
  lblMatchScore->setText(lblScoTotal->text());
  const clsMarr& m = *AppState::Current().CurrentMarr;
  // A total short of a point table's koota must not be read as the couple's verdict.
  if (!m.IsComplete()) {
    // The score itself stays on the page; only the narration is replaced, and the verdict for the
    // total is not looked up.
    lblMatchNarr->setText(MarriageText(QStringLiteral("MatchIncomplete")));
    return;
  }
  // GetTotSCO yields the key of a narration, not the narration itself, and the wording comes from
  // the text lookup.
  lblMatchNarr->setText(MarriageText(m.GetTotSCO().value_or(QString())));
}

void frmMarScore::FillManglik() {
  lblManglikHead->setText(MarriageText(QStringLiteral("MVichar")));
  // This heading belongs to the points table at the top of the page, although it is set together
  // with the Manglik texts.
  lblMatchHead->setText(MarriageText(QStringLiteral("MatchTable")));
  const clsMarr& m = *AppState::Current().CurrentMarr;
  // The match supplies the key of the verdict. It is looked up in the "MANGLIK" category, which is
  // why MarriageText, tied to "Marriage", is not used.
  const TextValue verdict = PageSteps::Chart(boy_).GetHeadValue(1, m.ManglikData.value_or(QString()), "MANGLIK");
  lblManglikNarr->setText(verdict.IsText() ? verdict.ToText() : QString());
}

void frmMarScore::FillOtherKootas() {
  clsPlanets& boy = PageSteps::Chart(boy_);
  // The two words are fetched once and shared by the four results below.
  const QString yes = boy.GetHeadValue(1, QStringLiteral("Yes"), "GEN").ToText();
  const QString no = boy.GetHeadValue(1, QStringLiteral("No"), "GEN").ToText();
  const clsMarr& m = *AppState::Current().CurrentMarr;
  // The charts held by the match come first, so the details shown belong to the same charts as the
  // results; the page's own charts serve only when the match holds none.
  clsPlanets& matchedBoy = m.clsBoy() ? *m.clsBoy() : boy;
  clsPlanets& matchedGirl = m.clsGal() ? *m.clsGal() : PageSteps::Chart(girl_);
  lblBoyRajju->setText(matchedBoy.Rajju());
  lblGalRajju->setText(matchedGirl.Rajju());
  // Body 7 is the Moon. Mahendra, StreeDee and Vedha all show the nakshatra of the Moon, so it is
  // looked up once per person and copied to the other two rows, while Rajju shows a value of its
  // own.
  lblBoyMahen->setText(matchedBoy.GetNakshatraName(matchedBoy.NakOf(7)));
  lblGalMahen->setText(matchedGirl.GetNakshatraName(matchedGirl.NakOf(7)));
  for (QLabel* label : {lblBoySD, lblBoyVedha}) label->setText(lblBoyMahen->text());
  for (QLabel* label : {lblGalSD, lblGalVedha}) label->setText(lblGalMahen->text());
  // These four are plain yes or no results and add nothing to the points total above.
  lblRajjuScore->setText(m.ResuRajju() ? yes : no);
  lblMahenScore->setText(m.ResuMahendra() ? yes : no);
  lblSDScore->setText(m.ResuStreeDee() ? yes : no);
  lblVedhaScore->setText(m.ResuVedha() ? yes : no);
}
