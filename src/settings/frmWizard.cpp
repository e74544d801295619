// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmWizard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/config/UserSettings.h"
#include "engine/config/YourDetails.h"
#include "engine/planets.h"
#include "platform/MessageSink.h"
#include "settings/CustomAyanamsha.h"
#include "shell/Emblem.h"

namespace {

// Leads the user through the setup pages and stores the answers only on finishing. The constructor
// builds every page through NewPage(), groups the radio buttons by question and checks the
// defaults, so a page that is merely clicked through still has an answer. accept() checks a custom
// ayanamsha before it writes anything, then stores details, settings, chart style and regional
// rules; reject() stores only that setup is done. Both finish in Ended(), which blocks a second
// ending and runs the callback given to the constructor.
constexpr int kDetailsLength = 254;

QLabel* Text(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

// One group per question, so that the questions of a page never untick each other's answers.
void Group(QWidget* owner, std::initializer_list<QRadioButton*> options) {
  // Radio buttons with the same parent exclude each other unless they are in a group. On the
  // second page this allows two answers, one of three styles and one of six ayanamshas, instead of
  // one out of nine. The group belongs to the page and is deleted with it.
  auto* group = new QButtonGroup(owner);
  for (QRadioButton* option : options) group->addButton(option);
}

}  // namespace

// Both closed and chartInForce may be left empty: Ended() and accept() test for that. The
// settings, the messages and a given chart record are not owned and must outlive the wizard.
frmWizard::frmWizard(SettingsStore& settings, MessageSink& messages, QWidget* parent, std::function<void()> closed,
                     KundaliColors* chartInForce)
    : QWizard(parent), settings_(settings), messages_(messages), closed_(std::move(closed)),
      chartInForce_(chartInForce) {
  const QString title = MessageSink::ApplicationTitle();
  setWindowTitle(title + QStringLiteral(" Settings wizard."));
  // The classic style shows the watermark picture that NewPage() sets at the left of each page.
  setWizardStyle(ClassicStyle);
  // Next on the last page and Finish on the earlier ones are shown but disabled, so the row of
  // buttons stays the same throughout.
  setOptions(HaveNextButtonOnLastPage | HaveFinishButtonOnEarlyPages);
  setButtonText(BackButton, QStringLiteral("<-- &Back"));
  setButtonText(NextButton, QStringLiteral("&Next -->"));
  setButtonText(FinishButton, QStringLiteral("&Finish"));
  setButtonText(CancelButton, QStringLiteral("&Cancel"));

  // 1 Welcome.
  frmStep1 = NewPage(Step1, QString());
  Label1 = Text(QStringLiteral("Welcome to ") + title);
  QFont welcome = Label1->font();
  welcome.setBold(true);
  welcome.setPointSizeF(welcome.pointSizeF() * 1.6);
  Label1->setFont(welcome);
  Label2 = Text(QStringLiteral("Thanks for choosing ") + title + QStringLiteral(". World's leading vedic astrology software."));
  Label3 = Text(QStringLiteral("This is the first time you are running ") + title +
                QStringLiteral(". This wizard will help you modify settings according to your preferences."));
  // The cast holds because NewPage() gives every page a QVBoxLayout; a page with another layout
  // would break it here and in the steps below.
  auto* step1 = static_cast<QVBoxLayout*>(frmStep1->layout());
  step1->addWidget(Label1);
  step1->addSpacing(10);
  step1->addWidget(Label2);
  step1->addWidget(Label3);
  step1->addStretch();
  step1->addWidget(Text(QStringLiteral("Click on 'Next' to start setting up!")));

  // 2 Chart style and ayanamsha.
  frmStep2 = NewPage(Step2, QStringLiteral("Kundli Style & Ayanamsh"));
  // "(Default)" marks what the program uses while nothing is stored, as the Options window
  // marks it; the page starts from those choices.
  optNorthKundli = new QRadioButton(QStringLiteral("North Indian Style"));
  optEastKundli = new QRadioButton(QStringLiteral("East Indian Style"));
  optSouthKundli = new QRadioButton(QStringLiteral("South Indian Style(Default)"));
  optLahiri = new QRadioButton(QStringLiteral("NC Lahiri(Default)"));
  optRaman = new QRadioButton(QStringLiteral("BV Raman"));
  optKP = new QRadioButton(QStringLiteral("Krishnamurthy(KP)"));
  optSayan = new QRadioButton(QStringLiteral("Sayan(No Ayanamsh)"));
  optAyanVakya = new QRadioButton(QStringLiteral("Vakya Ayanamsh"));
  optCustom = new QRadioButton(QStringLiteral("Custom Ayanamsh"));
  txtCustAyan = CustomAyanamsha::NewBox();
  // The box has a starting text whatever is chosen; accept() reads it only when optCustom is
  // checked.
  txtCustAyan->setText(QStringLiteral("00.00"));
  Group(frmStep2, {optNorthKundli, optEastKundli, optSouthKundli});
  Group(frmStep2, {optLahiri, optRaman, optKP, optSayan, optAyanVakya, optCustom});
  auto* step2 = static_cast<QVBoxLayout*>(frmStep2->layout());
  step2->addWidget(Text(QStringLiteral("The shape of the kundli differs in different regions. Please select a Kundli "
                                       "Style that matches the part of India you're in.")));
  auto* styles = new QGridLayout;
  styles->addWidget(optNorthKundli, 0, 0);
  styles->addWidget(optEastKundli, 1, 0);
  styles->addWidget(optSouthKundli, 2, 0);
  // The empty second column takes the spare width, which keeps the buttons at the left.
  styles->setColumnStretch(1, 1);
  step2->addLayout(styles);
  step2->addSpacing(10);
  step2->addWidget(Text(QStringLiteral("Ayanamsh is a special value subtracted from planet longitudes. Please select an "
                                       "Ayanamsh of your preference.")));
  auto* ayanamshas = new QGridLayout;
  ayanamshas->addWidget(optLahiri, 0, 0);
  ayanamshas->addWidget(optRaman, 1, 0);
  ayanamshas->addWidget(optKP, 2, 0);
  ayanamshas->addWidget(optSayan, 0, 1);
  ayanamshas->addWidget(optAyanVakya, 1, 1);
  // The box shares a grid cell with its radio button, so the two stay side by side.
  auto* custom = new QHBoxLayout;
  custom->addWidget(optCustom);
  custom->addWidget(txtCustAyan);
  custom->addStretch();
  ayanamshas->addLayout(custom, 2, 1);
  ayanamshas->setColumnStretch(2, 1);
  step2->addLayout(ayanamshas);
  step2->addStretch();

  // 3 Rahu and Ketu.
  frmStep3 = NewPage(Step3, QStringLiteral("Rahu/Ketu Positions"));
  optRahuMean = new QRadioButton(QStringLiteral("Mean Positions(Default)"));
  optRahuTrue = new QRadioButton(QStringLiteral("True Positions"));
  Group(frmStep3, {optRahuMean, optRahuTrue});
  auto* step3 = static_cast<QVBoxLayout*>(frmStep3->layout());
  step3->addWidget(Text(QStringLiteral("There are two distinct methods of calculating Rahu & Ketu positions. ")));
  step3->addWidget(Text(QStringLiteral("Mean Node is the conventional and more popular way, while the True Node "
                                       "calculation is becoming increasingly more fashionable among the astrologers.")));
  step3->addSpacing(10);
  step3->addWidget(Text(QStringLiteral("Click on the formula you want for Rahu calculation!")));
  step3->addWidget(optRahuMean);
  step3->addWidget(optRahuTrue);
  step3->addStretch();

  // 4 Your details.
  frmStep4 = NewPage(Step4, QStringLiteral("Your Details"));
  // Empty until the user types: the report prints no details of anybody else.
  txtName = new QLineEdit;
  txtAddress = new QLineEdit;
  auto* step4 = static_cast<QVBoxLayout*>(frmStep4->layout());
  step4->addWidget(Text(QStringLiteral("You can print your name, address or other details on the first page of the "
                                       "horoscope by filling in these fields.")));
  step4->addSpacing(10);
  auto* nameLabel = new QLabel(QStringLiteral("Name:"));
  auto* addressLabel = new QLabel(QStringLiteral("Address or other details:"));
  for (QLineEdit* box : {txtName, txtAddress}) {
    // What GENDAT.INI keeps of a value: a longer text could not be read back whole.
    box->setMaxLength(kDetailsLength);
    // Sends the box's focus events to eventFilter(), which selects its whole text.
    box->installEventFilter(this);
  }
  step4->addWidget(nameLabel);
  step4->addWidget(txtName);
  step4->addSpacing(4);
  step4->addWidget(addressLabel);
  step4->addWidget(txtAddress);
  step4->addStretch();

  // 5 Regional settings.
  frmStep5 = NewPage(Step5, QStringLiteral("Regional Settings"));
  optVarnNorth = new QRadioButton(QStringLiteral("North India"));
  optVarnSouth = new QRadioButton(QStringLiteral("South India"));
  optMangNorth = new QRadioButton(QStringLiteral("North India"));
  optMangSouth = new QRadioButton(QStringLiteral("South India"));
  auto* varna = new QGroupBox(QStringLiteral("Varna Calculation"));
  auto* varnaLayout = new QVBoxLayout(varna);
  varnaLayout->addWidget(optVarnNorth);
  varnaLayout->addWidget(optVarnSouth);
  auto* manglik = new QGroupBox(QStringLiteral("Manglik Calculation"));
  auto* manglikLayout = new QVBoxLayout(manglik);
  manglikLayout->addWidget(optMangNorth);
  manglikLayout->addWidget(optMangSouth);
  auto* step5 = static_cast<QVBoxLayout*>(frmStep5->layout());
  step5->addWidget(Text(QStringLiteral("Astrology principles differ in different regions, please choose settings "
                                       "that are appropriate for your needs.")));
  step5->addSpacing(6);
  auto* frames = new QHBoxLayout;
  frames->addWidget(varna);
  frames->addWidget(manglik);
  step5->addLayout(frames);
  step5->addStretch();

  // 6 Final.
  frmStepFinal = NewPage(StepFinal, QStringLiteral("Thank You!"));
  Label16 = Text(QStringLiteral("The one time Setup process is now complete. You can now start using ") + title);
  auto* final = static_cast<QVBoxLayout*>(frmStepFinal->layout());
  final->addWidget(Label16);
  final->addSpacing(10);
  final->addWidget(Text(QStringLiteral("Click 'Finish' to save settings & close the wizard.")));
  final->addStretch();
  auto* enjoy = Text(QStringLiteral("Enjoy !"));
  QFont bold = enjoy->font();
  bold.setBold(true);
  enjoy->setFont(bold);
  final->addWidget(enjoy);

  // The initial choices: the program's defaults.
  for (QRadioButton* o : {optSouthKundli, optLahiri, optRahuMean, optVarnNorth, optMangNorth}) o->setChecked(true);
  // The defaults are already checked at this point. A button group takes over a checked button as
  // its current one, so they survive the grouping.
  Group(frmStep5, {optVarnNorth, optVarnSouth});
  Group(frmStep5, {optMangNorth, optMangSouth});

  setStartId(Step1);
  connect(this, &QWizard::currentIdChanged, this, &frmWizard::PageShown);
  setFixedSize(680, 460);
}

QWizardPage* frmWizard::NewPage(int id, const QString& heading) {
  auto* page = new QWizardPage;
  // The page id doubles as the step number in the picture. The picture is drawn once, for the
  // pixel ratio in force while the wizard is built.
  page->setPixmap(WatermarkPixmap, StepPicture(id, devicePixelRatioF()));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(12, 8, 12, 8);
  // The welcome page passes an empty heading and shows its own larger title instead.
  if (!heading.isEmpty()) {
    auto* label = new QLabel(heading);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.35);
    label->setFont(font);
    layout->addWidget(label);
    layout->addSpacing(8);
  }
  // The wizard takes ownership of the page here.
  setPage(id, page);
  return page;
}

void frmWizard::PageShown(int id) {
  // With the focus on Finish, the keyboard can end the wizard from the last page without tabbing
  // to the button.
  if (id == StepFinal) button(FinishButton)->setFocus();
}

bool frmWizard::eventFilter(QObject* watched, QEvent* event) {
  // The box is the timer's context object, so the call is dropped if the box is deleted first. The
  // event itself goes on to the base class and the box still gets its focus.
  if (event->type() == QEvent::FocusIn) {
    // A click would place the caret after the focus arrives; the selection comes after it.
    if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return QWizard::eventFilter(watched, event);
}

void frmWizard::accept() {
  // Once the wizard has ended, another accept or reject does nothing, so nothing is stored twice.
  if (ended_) return;
  // This check stands before the first write, so a refusal leaves the settings as they were. Going
  // back one page at a time takes four steps from page 6 to page 2.
  if (optCustom->isChecked() && !CustomAyanamsha::Complete(*txtCustAyan)) {
    // Nothing is stored: the page of the value comes back, the box focused.
    messages_.Show(CustomAyanamsha::Refusal());
    while (currentId() > Step2) back();
    txtCustAyan->setFocus();
    return;
  }
  YourDetails::Save(txtName->text(), txtAddress->text());
  UserSettings user(settings_);
  // Mean positions are stored as 1, true positions as 2.
  user.SetRahuKetuMode(optRahuMean->isChecked() ? 1 : 2);
  // 1 stands for NC Lahiri, the default, and stays when no test below matches. The buttons exclude
  // each other, so at most one test changes it; with BV Raman checked the result is 2.
  int ayanamsha = 1;
  if (optRaman->isChecked()) ayanamsha = 2;
  if (optKP->isChecked()) ayanamsha = 3;
  if (optSayan->isChecked()) ayanamsha = 12;
  if (optAyanVakya->isChecked()) ayanamsha = 15;
  if (optCustom->isChecked()) {
    ayanamsha = CustomAyanamsha::kAyanType;
    // The value is written only for the custom choice; any other answer leaves an earlier stored
    // value alone.
    user.SetCustAyan(txtCustAyan->displayText());
  }
  user.SetAyanType(ayanamsha);
  // The same numbers as in the Kundli Designer: 0 North, 1 East, 2 South.
  const int style = optEastKundli->isChecked() ? 1 : optSouthKundli->isChecked() ? 2 : 0;
  // Without a style in force (a wizard of its own, before the program has loaded one) only
  // the saved style is set.
  KundaliColors standIn;
  // SetKundStyle() needs a record to work on. A null chartInForce_ is answered with the local one,
  // which is gone when this method returns.
  Functions2::SetKundStyle(settings_, chartInForce_ ? *chartInForce_ : standIn, style);
  {
    // The regional rules belong to the chart object, which stores them as they are set.
    clsPlanets chart(settings_, messages_);
    // Both rules use 1 for North India and 2 for South India. The braces end the chart object
    // before the wizard closes and the callback runs.
    chart.setCalcModVarna(optVarnNorth->isChecked() ? 1 : 2);
    chart.setCalcModmanglik(optMangNorth->isChecked() ? 1 : 2);
  }
  // Marked after the answers are written, so an exception on the way here would not leave the
  // setup recorded as done.
  user.SetDoneSetup(true);
  QWizard::accept();
  Ended();
}

// The Cancel button, Esc and closing the window all arrive here.
void frmWizard::reject() {
  if (ended_) return;
  messages_.Show({QStringLiteral("Setup not completed"),
                  QStringLiteral("You have chosen to cancel Setup Wizard, ") + MessageSink::ApplicationTitle() +
                      QStringLiteral(" will run on default settings.\n") +
                      QStringLiteral("You can run Setup Wizard later by clicking on 'Settings-->Setup Wizard.'"),
                  MessageSink::Icon::Information, MessageSink::Buttons::Ok});
  // Cancelling counts as done too, but none of the answers are written.
  UserSettings(settings_).SetDoneSetup(true);
  QWizard::reject();
  Ended();
}

void frmWizard::Ended() {
  // The flag is set before the callback runs, so a callback that leads back to accept() or
  // reject() returns at once.
  ended_ = true;
  // The start-up may go on from here, so nothing of the window is used after it.
  const std::function<void()> closed = std::move(closed_);
  // The callback was moved into a local variable, so it stays alive even if it deletes the wizard
  // while running.
  if (closed) closed();
}

// With six steps, page 2 gives "Step 2 of 6".
QString frmWizard::StepCaption(int page) {
  // Every page counts as a step, the last one too.
  return QStringLiteral("Step %1 of %2").arg(page).arg(int(StepFinal));
}

QPixmap frmWizard::StepPicture(int page, qreal scale) {
  const QSize size(150, 360);
  // The pixmap is sized in device pixels, while the ratio set on it lets all drawing below use the
  // 150 by 360 coordinates. At a scale of 1.5 it holds 225 by 540 pixels.
  QPixmap picture(size * scale);
  picture.setDevicePixelRatio(scale);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient band(0, 0, 0, size.height());
  band.setColorAt(0, EmblemBand().lighter(118));
  band.setColorAt(1, EmblemBand().darker(150));
  p.fillRect(QRect(QPoint(0, 0), size), band);
  const int emblem = 96;
  // Centred across the band: (150 - 96) / 2 leaves 27 on each side. The emblem gets the same
  // scale, so it is as sharp as the rest.
  p.drawPixmap((size.width() - emblem) / 2, 34, Emblem(emblem, scale));

  const QColor soft(214, 224, 242);
  const QColor gold(240, 196, 92);
  QFont font(QStringLiteral("Arial"));
  const QString step = StepCaption(page);
  // Pages before the last show their number in large type; the last one shows a tick in its place.
  // The caption sits at the same height in both cases.
  if (page < StepFinal) {
    font.setPixelSize(72);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 160, size.width(), 90), Qt::AlignCenter, QString::number(page));
    font.setPixelSize(13);
    font.setBold(false);
    p.setFont(font);
    p.setPen(soft);
    p.drawText(QRect(0, 250, size.width(), 20), Qt::AlignCenter, step);
  } else {
    p.setPen(QPen(gold, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick runs down to its corner at (66, 230) and then up to the right, as y grows
    // downwards.
    p.drawPolyline(QPolygonF({QPointF(44, 206), QPointF(66, 230), QPointF(108, 180)}));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(soft);
    p.drawText(QRect(0, 250, size.width(), 20), Qt::AlignCenter, step);
  }
  // Dots for the steps, the current one filled.
  for (int i = 1; i <= StepFinal; ++i) {
    // Centres the row of dots whatever their number, 16 apart. With six steps the first lies at 75
    // + (1 - 3.5) * 16 = 35 and the last at 115.
    const QPointF centre(size.width() / 2.0 + (i - (StepFinal + 1) / 2.0) * 16.0, size.height() - 34.0);
    p.setPen(QPen(soft, 1.2));
    // Passed steps are filled in the soft colour, the current one in gold, and later ones stay
    // hollow. On page 3, dots 1 and 2 are soft, 3 is gold and 4 to 6 are outlines.
    p.setBrush(i <= page ? QBrush(i == page ? gold : soft) : Qt::NoBrush);
    p.drawEllipse(centre, 4.0, 4.0);
  }
  return picture;
}
