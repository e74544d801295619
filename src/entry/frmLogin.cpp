// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/frmLogin.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "controls/BottomBar.h"
#include "engine/Functions.h"
#include "engine/SideLetter.h"
#include "engine/config/clsIni.h"
#include "engine/planets.h"
#include "persons/EntryRules.h"
#include "persons/NameRule.h"
#include "entry/FileDialogs.h"
#include "entry/PersonNameModel.h"
#include "entry/PlaceColumn.h"
#include "entry/SideBox.h"
#include "entry/WriteWhenFree.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"
#include "shell/HeldFileLookup.h"
#include "shell/PrintServices.h"
#include "shell/SettingsWindows.h"
#include "shell/TopicNavigation.h"
#include "shell/TopicPane.h"
#include "shell/mdiMother.h"
#include "shell/modNavigate.h"
#include "state/AppState.h"
#include "texts/LanguageList.h"
#include "varshaphala/AnnualChart.h"

Q_LOGGING_CATEGORY(lcEntry, "vantrel.entry")

namespace {

// Masks of the fixed-format fields; "_" marks a position not yet typed. The sign of a GMT
// difference or correction may be any character but "_", a blank included.
const QString kDateMask = QStringLiteral("00/00/0000;_");
const QString kTimeMask = QStringLiteral("00.00;_");
const QString kCoordinateMask = QStringLiteral("000:00;_");
const QString kSignedHoursMask = QStringLiteral("x00.00;_");

QLineEdit* MaskedField(const QString& mask, const QString& sample, const QString& name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setInputMask(mask);
  const int width = field->fontMetrics().horizontalAdvance(sample + QStringLiteral("00")) + 14;
  field->setFixedWidth(width);
  return field;
}

QLineEdit* SideField(const QString& name, SideLetter::Axis axis) {
  auto* field = new SideBox(axis);
  field->setObjectName(name);
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 14);
  return field;
}

QComboBox* LookupList(const QString& name) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  list->setEditable(true);
  // A typed name is looked up, never added to the list, and nothing completes it as it is
  // typed: Enter does.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  // Leaving the list with the text of an entry would pick that entry, as if chosen from the
  // drop-down: a Tab through the country would then refill the places and overwrite the
  // place typed, and a Tab out of the name would load a person over the user's changes. Only
  // the drop-down and the arrow keys pick.
  QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
  // No length of its own: a name is counted in characters as a user sees them (NameRule), and
  // one character may take dozens of UTF-16 units, so any cut of the box's would cut names the
  // rule keeps. The box's own limit (32,767 units) is far beyond the longest name the rule
  // keeps; the Saves refuse a longer text with a word (NameRule::TooLong).
  list->setMaxVisibleItems(20);
  list->setMinimumContentsLength(18);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The atlas lists thousands of places, all of one height: the drop-down lays them out
  // without measuring each.
  if (auto* view = qobject_cast<QListView*>(list->view())) view->setUniformItemSizes(true);
  return list;
}

QComboBox* CorrectionList(const QString& name) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  list->addItems(EntryRules::TimeCorrectionItems());
  return list;
}

QRadioButton* Option(const QString& caption, const QString& name) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(name);
  return button;
}

QPushButton* Command(const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // Enter on a focused button presses it, as Space does. The screen is no dialog, so it has
  // no default button: Enter in a field still presses nothing.
  button->setAutoDefault(true);
  return button;
}

QLabel* Caption(const QString& text, QWidget* buddy = nullptr) {
  auto* label = new QLabel(text);
  if (buddy) label->setBuddy(buddy);
  return label;
}

// A pair of option buttons in a row, exclusive between themselves only.
QWidget* Pair(std::array<QRadioButton*, 2>& pair, QObject* owner) {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  auto* group = new QButtonGroup(owner);
  for (int i = 0; i < 2; ++i) {
    group->addButton(pair[i], i);
    row->addWidget(pair[i]);
  }
  return box;
}

// A toolbar widget is shown and hidden through its action.
void SetToolbarWidgetShown(QToolBar* bar, QWidget* widget, bool shown) {
  for (QAction* action : bar->actions()) {
    if (bar->widgetForAction(action) == widget) action->setVisible(shown);
  }
}

}  // namespace

frmLogin::frmLogin(Neighbours neighbours, QWidget* parent)
    : QWidget(parent), n_(neighbours), clock_([] { return QDateTime::currentDateTime(); }) {
  setObjectName(QStringLiteral("frmLogin"));
  setWindowTitle(QStringLiteral("Entry Screen"));

  BuildModeFrame();
  BuildSingleFrame();
  BuildCoupleFrame();
  // A look-up that goes through finds the file free: the fills that met it held follow, once
  // the look-up's own work is done.
  heldLookups_ = new HeldFileLookup(this, [this](const QString& file) { lblHints->setText(HeldFileHint(file)); }, nullptr);
  heldWrite_ = new WriteWhenFree(
      {[this] { return Store(); }, [this](bool waiting) { WriteWaits(waiting); },
       [this](const std::function<void()>& attempt) {
         const LookUpFailure::CommandRun command(lookUpFailure_);
         attempt();
       },
       [this] { return lookUpFailure_.Running(); },
       [this](const WriteWhenFree::Held& held) {
         lookUpFailure_.ToldByCommand();
         ShowFailure(held.title, held.text);
       }},
      this);
  personNames_ = new PersonNameModel(EntryLookups::SexFilter::All, this);
  boyNames_ = new PersonNameModel(EntryLookups::SexFilter::Boys, this);
  galNames_ = new PersonNameModel(EntryLookups::SexFilter::Girls, this);
  cmbPerson->setModel(personNames_);
  cmbBoyName->setModel(boyNames_);
  cmbGalName->setModel(galNames_);

  fraPersons = new QStackedWidget;
  fraPersons->setObjectName(QStringLiteral("fraPersons"));
  fraPersons->addWidget(frmSingleGuy);
  fraPersons->addWidget(frmMatch);

  cmdOptions = Command(QStringLiteral("&Options"), QStringLiteral("cmdOptions"));
  cmdGenerate = Command(QStringLiteral("&Generate"), QStringLiteral("cmdGenerate"));
  QFont strong = cmdGenerate->font();
  strong.setBold(true);
  cmdGenerate->setFont(strong);
  cmdGenerate->setMinimumWidth(120);
  cmdOptions->setMinimumWidth(100);
  // Room for the longest words the line says whole (a held, damaged or replaced file, a look-up
  // left for the user), so that the screen never moves when they come or go.
  lblHints = new HintLine(kHintLines, true);
  lblHints->setObjectName(QStringLiteral("lblHints"));
  lblHints->setText(QStringLiteral("Look here for hints."));

  auto* commands = new QHBoxLayout;
  commands->addWidget(cmdOptions);
  commands->addStretch(1);
  commands->addWidget(cmdGenerate);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 8, 10, 10);
  column->setSpacing(8);
  column->addWidget(fraMode);
  column->addWidget(fraPersons);
  column->addLayout(commands);
  column->addWidget(lblHints);

  WireFields();
  SetTabOrder();
  int frame = 0;
  for (const PersonControls& p : {Single(), Boy(), Gal()}) {
    PlaceColumn::Host host;
    host.lookUp = [this](QComboBox* list, int handler, const std::function<void(Atlas&)>& step) {
      return ColumnLookUp(list, handler, step);
    };
    host.hint = [this](const QString& text) { lblHints->setText(text); };
    host.fillPlaces = [this, place = p.place](qint64 country) { FillCityList(country, place); };
    columns_[frame++] = new PlaceColumn({p.place, p.country, p.latitude, p.ns, p.longitude, p.ew, p.gmt},
                                         p.place == cmbCity, std::move(host), this);
  }
  // A partner's country typed looks nothing up for the user, but the place list follows it.
  connect(cmbBoyCountry->lineEdit(), &QLineEdit::textEdited, this, [this] { columns_[1]->PartnerCountryTyped(); });
  connect(cmbGalCountry->lineEdit(), &QLineEdit::textEdited, this, [this] { columns_[2]->PartnerCountryTyped(); });

  // The screen opens in Horoscope mode.
  cmdHoroscope->setChecked(true);
  ShowFrames(1);
  for (QComboBox* list : {cmbTimeCorr, cmbBoyTCorr, cmbGalTCorr}) list->setCurrentIndex(-1);
  optMF[0]->setChecked(true);
  optAMPM[0]->setChecked(true);
  optBoyAMPM[0]->setChecked(true);
  optGalAMPM[0]->setChecked(true);
  ResetEntryFields();

  setFixedSize(sizeHint());
}

frmLogin::~frmLogin() = default;

// ---- Layout ----

void frmLogin::BuildModeFrame() {
  fraMode = new QGroupBox(QStringLiteral("Mode"));
  fraMode->setObjectName(QStringLiteral("fraMode"));
  // The mnemonics keep clear of the main window's menus (File, Settings, Navigate, View, Help)
  // and of the screen's other captions: a letter two controls share only moves the focus,
  // and Generate would then cast the mode still selected.
  cmdHoroscope = Option(QStringLiteral("Horos&cope"), QStringLiteral("cmdHoroscope"));
  cmdMatch = Option(QStringLiteral("&Marriage"), QStringLiteral("cmdMatch"));
  cmdVarshaphala = Option(QStringLiteral("Va&rshaphala"), QStringLiteral("cmdVarshaphala"));
  modeGroup_ = new QButtonGroup(this);
  modeGroup_->addButton(cmdHoroscope, 1);
  modeGroup_->addButton(cmdMatch, 2);
  modeGroup_->addButton(cmdVarshaphala, 4);
  cmbLangu = new QComboBox;
  cmbLangu->setObjectName(QStringLiteral("cmbLangu"));
  cmbLangu->setMinimumContentsLength(12);
  cmbLangu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lblLangu = Caption(QStringLiteral("Select Language"), cmbLangu);

  auto* row = new QHBoxLayout(fraMode);
  row->setSpacing(18);
  row->addWidget(cmdHoroscope);
  row->addWidget(cmdMatch);
  row->addWidget(cmdVarshaphala);
  row->addStretch(1);
  row->addWidget(lblLangu);
  row->addWidget(cmbLangu);
}

void frmLogin::BuildSingleFrame() {
  frmSingleGuy = new QGroupBox(QStringLiteral("Horoscope"));
  frmSingleGuy->setObjectName(QStringLiteral("frmSingleGuy"));
  BuildPersonToolbar();
  cmbPerson = LookupList(QStringLiteral("cmbPerson"));
  optMF = {Option(QStringLiteral("Male"), QStringLiteral("optMF(0)")),
           Option(QStringLiteral("Female"), QStringLiteral("optMF(1)"))};
  txtBDate = MaskedField(kDateMask, QStringLiteral("00/00/0000"), QStringLiteral("txtBDate"));
  txtBDate->setToolTip(QStringLiteral("Person's Date of Birth(ALT+B)"));
  txtBTime = MaskedField(kTimeMask, QStringLiteral("00.00"), QStringLiteral("txtBTime"));
  txtBTime->setToolTip(QStringLiteral("Person's Time of Birth (ALT+T)"));
  optAMPM = {Option(QStringLiteral("AM"), QStringLiteral("optAMPM(0)")),
             Option(QStringLiteral("PM"), QStringLiteral("optAMPM(1)"))};
  cmdNowCast = Command(QStringLiteral("Cast for Now"), QStringLiteral("cmdNowCast"));
  cmbCountry = LookupList(QStringLiteral("cmbCountry"));
  txtGMT = MaskedField(kSignedHoursMask, QStringLiteral("+00.00"), QStringLiteral("txtGMT"));
  cmbCity = LookupList(QStringLiteral("cmbCity"));
  txtLati = MaskedField(kCoordinateMask, QStringLiteral("000:00"), QStringLiteral("txtLati"));
  txtLati->setToolTip(QStringLiteral("Latitude"));
  TextNS = SideField(QStringLiteral("TextNS"), SideLetter::Axis::NorthSouth);
  txtLongi = MaskedField(kCoordinateMask, QStringLiteral("000:00"), QStringLiteral("txtLongi"));
  txtLongi->setToolTip(QStringLiteral("Longitude"));
  TextEW = SideField(QStringLiteral("TextEW"), SideLetter::Axis::EastWest);
  cmdAdHorCity = Command(QStringLiteral("Save"), QStringLiteral("cmdAdHorCity"));
  cmdAdHorCity->setToolTip(QStringLiteral("Save this place to the list of cities"));
  cmbTimeCorr = CorrectionList(QStringLiteral("cmbTimeCorr"));
  txtTimeCorr = MaskedField(kSignedHoursMask, QStringLiteral("+00.00"), QStringLiteral("txtTimeCorr"));

  auto withSide = [](QLineEdit* field, QLineEdit* side) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(field);
    row->addWidget(side);
    row->addStretch(1);
    return box;
  };

  auto* grid = new QGridLayout(frmSingleGuy);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);
  grid->setContentsMargins(14, 16, 14, 14);
  int row = 0;
  grid->addWidget(tbTools, row, 0, 1, 6);
  ++row;
  grid->addWidget(Caption(QStringLiteral("Name:"), cmbPerson), row, 0);
  grid->addWidget(cmbPerson, row, 1, 1, 3);
  grid->addWidget(Pair(optMF, this), row, 4, 1, 2);
  ++row;
  grid->addWidget(Caption(QStringLiteral("&Birth Date:"), txtBDate), row, 0);
  grid->addWidget(txtBDate, row, 1);
  grid->addWidget(Caption(QStringLiteral("Birth &Time:"), txtBTime), row, 2, Qt::AlignRight);
  grid->addWidget(txtBTime, row, 3);
  grid->addWidget(Pair(optAMPM, this), row, 4);
  grid->addWidget(cmdNowCast, row, 5);
  ++row;
  // The rows read in the order the keyboard walks them: the place and its country, then the
  // place's coordinates, then the clock's offsets.
  grid->addWidget(Caption(QStringLiteral("Place:"), cmbCity), row, 0);
  grid->addWidget(cmbCity, row, 1, 1, 3);
  grid->addWidget(cmdAdHorCity, row, 4, Qt::AlignLeft);
  ++row;
  grid->addWidget(Caption(QStringLiteral("Country:"), cmbCountry), row, 0);
  grid->addWidget(cmbCountry, row, 1, 1, 3);
  ++row;
  grid->addWidget(Caption(QStringLiteral("Latitude"), txtLati), row, 0);
  grid->addWidget(withSide(txtLati, TextNS), row, 1);
  grid->addWidget(Caption(QStringLiteral("Longitude"), txtLongi), row, 2, Qt::AlignRight);
  grid->addWidget(withSide(txtLongi, TextEW), row, 3);
  ++row;
  grid->addWidget(Caption(QStringLiteral("GMT Difference"), txtGMT), row, 0);
  grid->addWidget(txtGMT, row, 1);
  grid->addWidget(Caption(QStringLiteral("Time Correction:"), cmbTimeCorr), row, 2, Qt::AlignRight);
  auto* correction = new QWidget;
  auto* correctionRow = new QHBoxLayout(correction);
  correctionRow->setContentsMargins(0, 0, 0, 0);
  correctionRow->setSpacing(6);
  correctionRow->addWidget(cmbTimeCorr);
  correctionRow->addWidget(txtTimeCorr);
  correctionRow->addStretch(1);
  grid->addWidget(correction, row, 3, 1, 3);
  grid->setColumnStretch(3, 1);
  // The frame shares its place with the taller couple frame: the rows spread evenly over it
  // (a row of fixed-height fields grows only beside something that may).
  for (int r = 0; r <= row; ++r) {
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), r, 6);
    grid->setRowStretch(r, 1);
  }
}

QList<QWidget*> frmLogin::BuildPartner(bool boy) {
  const QString who = boy ? QStringLiteral("Boy") : QStringLiteral("Gal");
  auto name = [&who](const char* prefix, const char* rest) {
    return QLatin1String(prefix) + who + QLatin1String(rest);
  };
  QComboBox* person = LookupList(name("cmb", "Name"));
  QLineEdit* date = MaskedField(kDateMask, QStringLiteral("00/00/0000"), name("txt", "Date"));
  QLineEdit* time = MaskedField(kTimeMask, QStringLiteral("00.00"), name("txt", "Time"));
  // No letters: the two persons' buttons would share them, and leaving the time field
  // chooses the half that fits anyway (the single person's buttons have none either).
  std::array<QRadioButton*, 2> ampm = {Option(QStringLiteral("AM"), name("opt", "AMPM(0)")),
                                       Option(QStringLiteral("PM"), name("opt", "AMPM(1)"))};
  QComboBox* place = LookupList(name("cmb", "Place"));
  QComboBox* country = LookupList(name("cmb", "Country"));
  QLineEdit* latitude = MaskedField(kCoordinateMask, QStringLiteral("000:00"), name("txt", "Latti"));
  QLineEdit* ns = SideField(name("txt", "NS"), SideLetter::Axis::NorthSouth);
  QLineEdit* longitude = MaskedField(kCoordinateMask, QStringLiteral("000:00"), name("txt", "Longi"));
  QLineEdit* ew = SideField(name("txt", "EW"), SideLetter::Axis::EastWest);
  QLineEdit* gmt = MaskedField(kSignedHoursMask, QStringLiteral("+00.00"), name("txt", "GMT"));
  QComboBox* correctionList = CorrectionList(name("cmb", "TCorr"));
  QLineEdit* correction = MaskedField(kSignedHoursMask, QStringLiteral("+00.00"), name("txt", "TCorr"));
  for (QComboBox* list : {person, place, country}) list->setMinimumContentsLength(16);

  auto line = [](QWidget* a, QWidget* b = nullptr) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(a);
    if (b) row->addWidget(b);
    row->addStretch(1);
    return w;
  };
  const QList<QWidget*> cells = {person,      line(date),      line(time, Pair(ampm, this)), place,
                                 country,     line(latitude, ns), line(longitude, ew),      line(gmt),
                                 line(correctionList, correction)};

  if (boy) {
    cmbBoyName = person;
    txtBoyDate = date;
    txtBoyTime = time;
    optBoyAMPM = ampm;
    cmbBoyPlace = place;
    cmbBoyCountry = country;
    txtBoyLatti = latitude;
    txtBoyNS = ns;
    txtBoyLongi = longitude;
    txtBoyEW = ew;
    txtBoyGMT = gmt;
    cmbBoyTCorr = correctionList;
    txtBoyTCorr = correction;
  } else {
    cmbGalName = person;
    txtGalDate = date;
    txtGalTime = time;
    optGalAMPM = ampm;
    cmbGalPlace = place;
    cmbGalCountry = country;
    txtGalLatti = latitude;
    txtGalNS = ns;
    txtGalLongi = longitude;
    txtGalEW = ew;
    txtGalGMT = gmt;
    cmbGalTCorr = correctionList;
    txtGalTCorr = correction;
  }
  return cells;
}

void frmLogin::BuildCoupleFrame() {
  frmMatch = new QGroupBox(QStringLiteral("Marriage Match Making"));
  frmMatch->setObjectName(QStringLiteral("frmMatch"));
  // One row per detail: its caption, then the boy's field beside the girl's.
  const QList<QWidget*> boy = BuildPartner(true);
  const QList<QWidget*> gal = BuildPartner(false);
  const QStringList captions = {QStringLiteral("Name:"),      QStringLiteral("Birth Date:"),
                                QStringLiteral("Birth Time:"), QStringLiteral("Place:"),
                                QStringLiteral("Country:"),    QStringLiteral("Latitude:"),
                                QStringLiteral("Longitude:"),  QStringLiteral("GMT Difference:"),
                                QStringLiteral("Time Corr. :")};
  auto* grid = new QGridLayout(frmMatch);
  grid->setHorizontalSpacing(14);
  // Close rows leave the hint line its room within the smallest screen the program supports.
  grid->setVerticalSpacing(4);
  grid->setContentsMargins(14, 10, 14, 10);
  auto heading = [](const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
  };
  grid->addWidget(heading(QStringLiteral("Fill the Male's details here.")), 0, 1);
  grid->addWidget(heading(QStringLiteral("Fill the Female's details here.")), 0, 2);
  for (int i = 0; i < captions.size(); ++i) {
    grid->addWidget(new QLabel(captions[i]), i + 1, 0);
    grid->addWidget(boy[i], i + 1, 1);
    grid->addWidget(gal[i], i + 1, 2);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
}

void frmLogin::SetTabOrder() {
  // Tab walks the screen as it reads, from the top: the mode and the language, the person
  // store's buttons above the name, then each row of the person's fields from left to right,
  // then the commands, and comes round to the mode. A pair of option buttons is one stop: Tab
  // enters it at the button chosen and the arrow keys move within it.
  QList<QWidget*> chain = {cmdHoroscope, cmdMatch, cmdVarshaphala, cmbLangu};
  // The person store's buttons take the keyboard too, so a person is saved without the mouse.
  for (QAction* action : tbTools->actions()) {
    if (QWidget* button = tbTools->widgetForAction(action); button && !action->isSeparator()) {
      button->setFocusPolicy(Qt::TabFocus);
      chain << button;
    }
  }
  chain << cmbPerson << optMF[0] << optMF[1] << txtBDate << txtBTime << optAMPM[0] << optAMPM[1] << cmdNowCast
        << cmbCity << cmdAdHorCity << cmbCountry << txtLati << TextNS << txtLongi << TextEW << txtGMT << cmbTimeCorr
        << txtTimeCorr;
  // The couple frame is read by columns: the man's details, then the woman's.
  for (const PersonControls& p : {Boy(), Gal()}) {
    chain << p.name << p.date << p.time << (*p.ampm)[0] << (*p.ampm)[1] << p.place << p.country << p.latitude << p.ns
          << p.longitude << p.ew << p.gmt << p.timeCorrList << p.timeCorr;
  }
  chain << cmdOptions << cmdGenerate;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  tabChain_ = chain;
}

void frmLogin::WireFields() {
  connect(cmdHoroscope, &QRadioButton::clicked, this, &frmLogin::cmdHoroscope_Click);
  connect(cmdMatch, &QRadioButton::clicked, this, &frmLogin::cmdMatch_Click);
  connect(cmdVarshaphala, &QRadioButton::clicked, this, &frmLogin::cmdVarshaphala_Click);
  connect(cmdOptions, &QPushButton::clicked, this, &frmLogin::cmdOptions_Click);
  connect(cmdGenerate, &QPushButton::clicked, this, [this] {
    // A field check that has just refused its value stops the command, as it keeps the focus.
    if (!refusal_) cmdGenerate_Click();
  });
  connect(cmdNowCast, &QPushButton::clicked, this, [this] {
    if (!refusal_) cmdNowCast_Click();
  });
  for (int i = 0; i < 2; ++i) {
    connect(optAMPM[i], &QRadioButton::clicked, this, [this, i] { optAMPM_Click(i); });
    connect(optBoyAMPM[i], &QRadioButton::clicked, this, [this, i] { optBoyAMPM_Click(i); });
    connect(optGalAMPM[i], &QRadioButton::clicked, this, [this, i] { optGalAMPM_Click(i); });
  }
  connect(cmbLangu, &QComboBox::activated, this, &frmLogin::cmbLangu_Click);
  connect(cmbTimeCorr, &QComboBox::activated, this, &frmLogin::cmbTimeCorr_Click);
  connect(cmbBoyTCorr, &QComboBox::activated, this, &frmLogin::cmbBoyTCorr_Click);
  connect(cmbGalTCorr, &QComboBox::activated, this, &frmLogin::cmbGalTCorr_Click);

  // What the user does to a birth field of the single frame marks the fields as changed;
  // the program's own writes (textEdited, clicked and activated do not come from them) do not.
  for (QLineEdit* field : {txtBDate, txtBTime, txtGMT, txtLati, TextNS, txtLongi, TextEW, txtTimeCorr,
                           cmbCity->lineEdit(), cmbCountry->lineEdit()}) {
    connect(field, &QLineEdit::textEdited, this, &frmLogin::FieldsEdited);
  }
  for (QRadioButton* option : {optMF[0], optMF[1], optAMPM[0], optAMPM[1]}) {
    connect(option, &QRadioButton::clicked, this, &frmLogin::FieldsEdited);
  }
  for (QComboBox* list : {cmbCity, cmbCountry, cmbTimeCorr}) {
    connect(list, &QComboBox::activated, this, &frmLogin::FieldsEdited);
  }

  const QList<QWidget*> watched = {
      cmbPerson,  optMF[0],    optMF[1],    txtBDate,    txtBTime,   optAMPM[0], optAMPM[1], cmbCountry,
      txtGMT,     cmbCity,     txtLati,     TextNS,      txtLongi,   TextEW,     cmbLangu,   cmdOptions,
      txtBoyDate, txtBoyTime,  txtBoyLatti, txtBoyNS,    txtBoyLongi, txtBoyEW,  txtBoyGMT,  txtGalDate,
      txtGalTime, txtGalLatti, txtGalNS,    txtGalLongi, txtGalEW,   txtGalGMT};
  for (QWidget* w : watched) w->installEventFilter(this);
  // Watched for their hints.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdNowCast, cmdAdHorCity, cmbTimeCorr, txtTimeCorr, cmbBoyTCorr,
                                                    txtBoyTCorr, cmbGalTCorr, txtGalTCorr, cmdGenerate}) {
    w->installEventFilter(this);
  }
  // The person store's buttons, for their hints and for Enter, which presses them as it
  // presses every other button of the screen.
  for (QAction* action : tbTools->actions()) {
    if (QWidget* button = tbTools->widgetForAction(action); button && !action->isSeparator()) {
      button->installEventFilter(this);
    }
  }
  // The other option buttons are watched for the keyboard's way into their group.
  for (QRadioButton* option : {cmdHoroscope, cmdMatch, cmdVarshaphala, optBoyAMPM[0], optBoyAMPM[1], optGalAMPM[0],
                               optGalAMPM[1]}) {
    option->installEventFilter(this);
  }
  WireLookups();
}

// ---- EntryScreen ----

QWidget* frmLogin::Form() {
  if (!loaded_) Form_Load();
  return this;
}

void frmLogin::PrintHoro() {
  if (!cmdGenerate_Click()) return;
  if (n_.print) n_.print->OpenPrintDialog(Main(), PrintServices::Mode::Printer, true, {});
}

// ---- Lifecycle ----

void frmLogin::Form_Load() {
  if (loaded_) return;
  loaded_ = true;
  AppState& state = AppState::Current();
  Functions2::LoadPageColors(state.Style(), state.Settings());
  // Every correction field starts from the first entry, "None"; a person shown below puts
  // in its own.
  for (QComboBox* list : {cmbTimeCorr, cmbBoyTCorr, cmbGalTCorr}) SelectTimeCorrection(list, 0);
  // InitEntryForm.
  ResetEntryFields();
  FillLookupLists();
  FillLanguageList();
  state.ReportMode = 1;
  ShowFirstPerson();
  // RestoreEntryChoices.
  if (cmbLangu->count() > 0) {
    bool ok = false;
    int index = AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0")).trimmed().toInt(&ok);
    if (!ok || index < 0 || index > cmbLangu->count() - 1) index = 0;
    SelectLanguage(index);
  }
  if (cmbBoyName->count() > 0) SelectListEntry(cmbBoyName, 0);
  if (cmbGalName->count() > 0) SelectListEntry(cmbGalName, 0);
  const QString mode = AppIni().GetIniString(QStringLiteral("StartMode"), QStringLiteral("Horo"));
  if (mode == QLatin1String("Horo")) {
    SelectMode(1);
  } else if (mode == QLatin1String("Marr")) {
    SelectMode(2);
  } else if (mode == QLatin1String("Varsh")) {
    SelectMode(4);
  }
  // The first person of the sorted list, which is the one ShowFirstPerson showed.
  if (cmbPerson->count() > 0) SelectListEntry(cmbPerson, 0);
  // Names that could not be counted for a held file are shown as here once it is free.
  if (FillHeld(HeldFill::Persons)) {
    heldLookups_->Keep(SlotOf(HeldFill::FirstPersons), {[this] {
                                                          ShowOpeningPersons();
                                                          FillsDone();
                                                        },
                                                        nullptr, nullptr, QString()});
  }
}

void frmLogin::Form_Activate() {
  CreateEngines();
  hints_.emplace();
  if (mdiMother* main = Main()) main->setWindowTitle(MessageSink::ApplicationTitle() + QStringLiteral("-Entry Screen"));
  // The screen opens ready to type the name. The work area gives the screen's window the
  // focus it had when it was hidden as it activates that window, so the name takes it again
  // once that is done.
  FocusName();
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) FocusName();
  });
}

void frmLogin::FocusName() {
  QComboBox* name = AppState::Current().ReportMode == 2 ? cmbBoyName : cmbPerson;
  name->setFocus(Qt::OtherFocusReason);
  name->lineEdit()->selectAll();
}

void frmLogin::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous() && loaded_ && AppState::Exists()) Form_Activate();
}

void frmLogin::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The screen keeps to the top left corner of the main window's work area.
  if (auto* holder = qobject_cast<QMdiSubWindow*>(parentWidget())) holder->move(0, 0);
}

mdiMother* frmLogin::Main() const {
  if (!AppState::Exists() || !AppState::Current().Navigation) return nullptr;
  return AppState::Current().Navigation->Main();
}

// ---- Report modes ----

void frmLogin::ShowFrames(int mode) {
  fraPersons->setCurrentWidget(mode == 2 ? static_cast<QWidget*>(frmMatch) : frmSingleGuy);
  if (mode == 1) frmSingleGuy->setTitle(QStringLiteral("Horoscope"));
  if (mode == 4) frmSingleGuy->setTitle(QStringLiteral("Varsha Phala"));
}

void frmLogin::WriteStartMode(const QString& mode) { AppIni().WriteIniString(QStringLiteral("StartMode"), mode); }

void frmLogin::SelectMode(int mode) {
  switch (mode) {
    case 1:
      cmdHoroscope->setChecked(true);
      cmdHoroscope_Click();
      break;
    case 2:
      cmdMatch->setChecked(true);
      cmdMatch_Click();
      break;
    case 4:
      cmdVarshaphala->setChecked(true);
      cmdVarshaphala_Click();
      break;
    default: break;
  }
}

void frmLogin::cmdHoroscope_Click() {
  ShowFrames(1);
  AppState::Current().ReportMode = 1;
  WriteStartMode(QStringLiteral("Horo"));
}

void frmLogin::cmdMatch_Click() {
  ShowFrames(2);
  AppState::Current().ReportMode = 2;
  if (cmbBoyName->count() > 0) SelectListEntry(cmbBoyName, 0);
  if (cmbGalName->count() > 0) SelectListEntry(cmbGalName, 0);
  WriteStartMode(QStringLiteral("Marr"));
}

void frmLogin::cmdVarshaphala_Click() {
  ShowFrames(4);
  AppState::Current().ReportMode = 4;
  WriteStartMode(QStringLiteral("Varsh"));
}

void frmLogin::cmdOptions_Click() {
  if (n_.settings) n_.settings->ShowOptions(Main() ? static_cast<QWidget*>(Main()) : window(), -1);
}

// ---- AM/PM ----

void frmLogin::ApplyTimeHalf(std::array<QRadioButton*, 2>& pair, QLineEdit* time, int index) {
  if (!pair[index]->isChecked()) return;
  const QString text = time->displayText();
  const QString changed = index == 1 ? EntryRules::TimeAfterPM(text) : EntryRules::TimeAfterAM(text);
  if (changed != text) time->setText(changed);
}

void frmLogin::SelectHalf(std::array<QRadioButton*, 2>& pair, int index, void (frmLogin::*handler)(int)) {
  pair[index]->setChecked(true);
  (this->*handler)(index);
}

void frmLogin::SelectAMPM(int index) { SelectHalf(optAMPM, index, &frmLogin::optAMPM_Click); }
void frmLogin::SelectBoyAMPM(int index) { SelectHalf(optBoyAMPM, index, &frmLogin::optBoyAMPM_Click); }
void frmLogin::SelectGalAMPM(int index) { SelectHalf(optGalAMPM, index, &frmLogin::optGalAMPM_Click); }
void frmLogin::optAMPM_Click(int index) { ApplyTimeHalf(optAMPM, txtBTime, index); }
void frmLogin::optBoyAMPM_Click(int index) { ApplyTimeHalf(optBoyAMPM, txtBoyTime, index); }
void frmLogin::optGalAMPM_Click(int index) { ApplyTimeHalf(optGalAMPM, txtGalTime, index); }

void frmLogin::txtBTime_LostFocus() { SelectAMPM(EntryRules::IsPM(txtBTime->displayText()) ? 1 : 0); }
void frmLogin::txtBoyTime_LostFocus() { SelectBoyAMPM(EntryRules::IsPM(txtBoyTime->displayText()) ? 1 : 0); }
void frmLogin::txtGalTime_LostFocus() { SelectGalAMPM(EntryRules::IsPM(txtGalTime->displayText()) ? 1 : 0); }

// ---- Language ----

void frmLogin::FillLanguageList() {
  cmbLangu->clear();
  try {
    if (!langs_) {
      // The user's copy, whose marks the start-up has just written.
      langs_.emplace(Database::Open(ProgramFolder::FindFile(UserDataFolder::PathOf(UserDataFolder::LanguageListParts()))));
    }
    cmbLangu->addItems(LanguageList::IncludedNames(*langs_));
  } catch (const DatabaseError& error) {
    qCWarning(lcEntry, "the language list could not be read: %s", error.what());
  }
}

void frmLogin::SelectLanguage(int index) {
  {
    const QSignalBlocker quiet(cmbLangu);
    cmbLangu->setCurrentIndex(index);
  }
  cmbLangu_Click();
}

void frmLogin::cmbLangu_Click() {
  AppState& state = AppState::Current();
  // Each step is taken even when the one before it failed.
  try {
    if (langs_) {
      Recordset rows = LanguageList::RowsNamed(*langs_, cmbLangu->currentText());
      LanguageList::ApplyLanguageRow(rows, {&state.Style().Fonts, &state.LanguageFolder, &state.Extended});
    }
  } catch (const DatabaseError& error) {
    qCWarning(lcEntry, "the language %s could not be read: %s", qPrintable(cmbLangu->currentText()), error.what());
  }
  AppIni().WriteIniString(QStringLiteral("SelLang"), QString::number(cmbLangu->currentIndex()));
  try {
    if (std::unique_ptr<Database> texts = Functions::OpenLanguageDatabase(state.LanguageFolder, state.Messages())) {
      // A chart keeps a handle on the text database it was given: none may outlive it.
      const bool charts = state.CurrentChart || state.BoyChart || state.GirlChart || state.VarshaChart;
      state.ReleaseCharts();
      state.VarshaChart.reset();
      state.TextDatabase = std::move(texts);
      if (charts) CreateEngines();
    }
  } catch (const DatabaseError& error) {
    qCWarning(lcEntry, "the texts of %s could not be opened: %s", qPrintable(state.LanguageFolder), error.what());
  }
}

// ---- Fields ----

void frmLogin::ResetEntryFields() {
  for (QLineEdit* f : {txtBDate, txtBoyDate, txtGalDate}) f->setText(EntryRules::EmptyDate());
  for (QLineEdit* f : {txtBTime, txtBoyTime, txtGalTime}) f->setText(EntryRules::EmptyTime());
  for (PlaceColumn* column : columns_) {
    // Before the columns are made, the boxes are only laid out.
    if (!column) continue;
    column->Empty();
  }
}

void frmLogin::WriteTimeCorrection(QComboBox* list, QLineEdit* field) {
  if (const std::optional<QString> text = EntryRules::TimeCorrectionText(list->currentIndex())) field->setText(*text);
}

void frmLogin::SelectTimeCorrection(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  if (list == cmbTimeCorr) cmbTimeCorr_Click();
  if (list == cmbBoyTCorr) cmbBoyTCorr_Click();
  if (list == cmbGalTCorr) cmbGalTCorr_Click();
}

void frmLogin::cmbTimeCorr_Click() { WriteTimeCorrection(cmbTimeCorr, txtTimeCorr); }
void frmLogin::cmbBoyTCorr_Click() { WriteTimeCorrection(cmbBoyTCorr, txtBoyTCorr); }
void frmLogin::cmbGalTCorr_Click() { WriteTimeCorrection(cmbGalTCorr, txtGalTCorr); }

namespace {

// Tells once of the user's next key or click in the window, then stops watching.
class NextInputOfWindow : public QObject {
 public:
  NextInputOfWindow(QWidget* window, std::function<void()> told)
      : QObject(window), window_(window), told_(std::move(told)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !window_ || widget->window() != window_->window()) return false;
    qApp->removeEventFilter(this);
    const std::function<void()> told = std::move(told_);
    deleteLater();
    told();
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> told_;
};

}  // namespace

void frmLogin::WordStays() {
  if (nextInput_) return;
  nextInput_ = new NextInputOfWindow(this, [this] { nextInput_.clear(); });
}

void frmLogin::OpenAtTyped(QComboBox* list) {
  const QString typed = NameRule::PlaceFolded(list->currentText());
  if (typed.isEmpty()) return;
  // An entry shown as it is listed is where the list opens already.
  if (list->currentIndex() >= 0 && list->itemText(list->currentIndex()) == list->currentText()) return;
  for (int i = 0; i < list->count(); ++i) {
    if (!NameRule::PlaceFolded(list->itemText(i)).startsWith(typed)) continue;
    // The drop-down's own current entry, which the list scrolls to as it opens: the box's
    // text and entry stay as typed until an entry is picked.
    list->view()->setCurrentIndex(list->model()->index(i, list->modelColumn()));
    return;
  }
}

void frmLogin::PostHint(int hint) {
  if (!hints_) hints_.emplace();
  hints_->PostHints(hint - 100, lblHints);
}

void frmLogin::TellDone(const QString& text) {
  lblHints->setText(text);
  WordStays();
  if (mdiMother* main = Main()) main->ShowNote(text);
}

void frmLogin::Warn(const EntryRules::Warning& warning) { ShowFailure(warning.title, warning.text); }

bool frmLogin::CheckField(QLineEdit* field, bool passes, const EntryRules::Warning& warning) {
  if (passes) return true;
  if (!refusal_) {
    refusal_ = Refusal{field, warning};
    // The warning waits until the focus change under way is over.
    QTimer::singleShot(0, this, &frmLogin::ShowFieldRefusal);
  }
  refocusing_ = true;
  field->setFocus(Qt::OtherFocusReason);
  refocusing_ = false;
  field->selectAll();
  return false;
}

void frmLogin::ShowFieldRefusal() {
  if (!refusal_) return;
  const Refusal refusal = *refusal_;
  Warn(refusal.warning);
  refusal_.reset();
  refusal.field->setFocus(Qt::OtherFocusReason);
  refusal.field->selectAll();
}

bool frmLogin::txtBDate_Validate() {
  return CheckField(txtBDate, EntryRules::DateFieldPasses(txtBDate->displayText()),
                    EntryRules::DateWarning(txtBDate->displayText(), false));
}

bool frmLogin::txtBTime_Validate() {
  return CheckField(txtBTime, EntryRules::TimePasses(txtBTime->displayText()),
                    EntryRules::TimeWarning(txtBTime->displayText()));
}

bool frmLogin::txtGMT_Validate() {
  return CheckField(txtGMT, EntryRules::GmtFieldPasses(txtGMT->displayText()),
                    EntryRules::GmtWarning(txtGMT->displayText()));
}

bool frmLogin::txtLati_Validate() {
  return CheckField(txtLati, EntryRules::LatitudePasses(txtLati->displayText()),
                    EntryRules::LatitudeWarning(txtLati->displayText()));
}

bool frmLogin::txtLongi_Validate() {
  return CheckField(txtLongi, EntryRules::LongitudeFieldPasses(txtLongi->displayText()),
                    EntryRules::LongitudeFieldWarning(txtLongi->displayText()));
}

void frmLogin::FieldEntered(QWidget* field, bool hint) {
  focused_ = field;
  // The couple's look-up lists select their text as they take the focus, except the girl's name.
  auto* list = qobject_cast<QComboBox*>(field);
  const bool selecting = list == cmbBoyName || list == cmbBoyPlace || list == cmbGalPlace || list == cmbBoyCountry ||
                         list == cmbGalCountry;
  auto* line = selecting ? list->lineEdit() : qobject_cast<QLineEdit*>(field);
  if (line && (selecting || !line->parentWidget()->inherits("QComboBox"))) {
    line->selectAll();
    // A click places the cursor after the focus came in; the selection is made again then.
    QTimer::singleShot(0, line, [line] {
      if (line->hasFocus()) line->selectAll();
    });
  }
  // The hint line keeps what it says when the focus only comes back with the window, such as
  // a look-up that ran again or was dropped as the window came back.
  if (hint) PostHintOf(field);
}

void frmLogin::PostHintOf(QWidget* control) {
  // Every control the keyboard stops at has its hint, so the line always speaks of the one
  // with the focus. The string table's hints first; the rest are the screen's own.
  static const QHash<QString, int> kTableHints = {
      {QStringLiteral("cmbPerson"), 101},   {QStringLiteral("optMF(0)"), 102},      {QStringLiteral("optMF(1)"), 103},
      {QStringLiteral("txtBDate"), 104},    {QStringLiteral("txtBoyDate"), 104},    {QStringLiteral("txtGalDate"), 104},
      {QStringLiteral("Save"), 105},        {QStringLiteral("Delete"), 106},        {QStringLiteral("txtBTime"), 107},
      {QStringLiteral("txtBoyTime"), 107},  {QStringLiteral("txtGalTime"), 107},    {QStringLiteral("optAMPM(0)"), 108},
      {QStringLiteral("optBoyAMPM(0)"), 108}, {QStringLiteral("optGalAMPM(0)"), 108}, {QStringLiteral("optAMPM(1)"), 109},
      {QStringLiteral("optBoyAMPM(1)"), 109}, {QStringLiteral("optGalAMPM(1)"), 109}, {QStringLiteral("cmbCountry"), 110},
      {QStringLiteral("cmbBoyCountry"), 110}, {QStringLiteral("cmbGalCountry"), 110}, {QStringLiteral("txtGMT"), 111},
      {QStringLiteral("txtBoyGMT"), 111},   {QStringLiteral("txtGalGMT"), 111},     {QStringLiteral("cmbCity"), 112},
      {QStringLiteral("cmbBoyPlace"), 112}, {QStringLiteral("cmbGalPlace"), 112},   {QStringLiteral("txtLati"), 113},
      {QStringLiteral("txtBoyLatti"), 113}, {QStringLiteral("txtGalLatti"), 113},   {QStringLiteral("txtLongi"), 114},
      {QStringLiteral("txtBoyLongi"), 114}, {QStringLiteral("txtGalLongi"), 114},   {QStringLiteral("cmbLangu"), 115},
      {QStringLiteral("cmdOptions"), 116},  {QStringLiteral("cmdAdHorCity"), 121},  {QStringLiteral("SaveFile"), 122},
      {QStringLiteral("GetFile"), 123},     {QStringLiteral("SaveDB"), 124},        {QStringLiteral("GetDB"), 125}};
  if (nextInput_) return;
  static const QString north = QStringLiteral("Type N for a place north of the equator, S for one south of it.");
  static const QString east = QStringLiteral("Type E for a place east of Greenwich, W for one west of it.");
  static const QString correctionList = QStringLiteral(
      "If the clocks were put forward at the time of birth (daylight saving, summer or war time), choose so here; "
      "with Custom you type the correction beside the list.");
  static const QString correction = QStringLiteral(
      "The correction to the clock time of birth: a sign, the hours and the minutes, such as -01.00 for clocks "
      "put forward by an hour.");
  static const QHash<QString, QString> kOwnHints = {
      {QStringLiteral("cmdHoroscope"), QStringLiteral("Horoscope: the birth chart of one person and its readings.")},
      {QStringLiteral("cmdMatch"), QStringLiteral("Marriage: the charts of a man and a woman, compared for marriage.")},
      {QStringLiteral("cmdVarshaphala"),
       QStringLiteral("Varshaphala: the annual chart of one person, for the year you choose after Generate.")},
      {QStringLiteral("cmdNowCast"), QStringLiteral("Cast the chart for the present moment at the place shown.")},
      {QStringLiteral("cmbBoyName"), QStringLiteral("Enter the man's name, or choose a stored man from the list.")},
      {QStringLiteral("cmbGalName"), QStringLiteral("Enter the woman's name, or choose a stored woman from the list.")},
      {QStringLiteral("TextNS"), north},
      {QStringLiteral("txtBoyNS"), north},
      {QStringLiteral("txtGalNS"), north},
      {QStringLiteral("TextEW"), east},
      {QStringLiteral("txtBoyEW"), east},
      {QStringLiteral("txtGalEW"), east},
      {QStringLiteral("cmbTimeCorr"), correctionList},
      {QStringLiteral("cmbBoyTCorr"), correctionList},
      {QStringLiteral("cmbGalTCorr"), correctionList},
      {QStringLiteral("txtTimeCorr"), correction},
      {QStringLiteral("txtBoyTCorr"), correction},
      {QStringLiteral("txtGalTCorr"), correction},
      {QStringLiteral("cmdGenerate"), QStringLiteral("Cast the charts from the details above and open the report.")}};
  // A list's line speaks for its list, a toolbar button for its command.
  QString name = control->objectName();
  if (control->parentWidget() && control->parentWidget()->inherits("QComboBox")) {
    name = control->parentWidget()->objectName();
  } else if (auto* button = qobject_cast<QToolButton*>(control); button && button->defaultAction()) {
    name = button->defaultAction()->objectName();
  }
  if (const int hint = kTableHints.value(name)) {
    PostHint(hint);
  } else if (const QString own = kOwnHints.value(name); !own.isEmpty()) {
    lblHints->setText(own);
  }
}

void frmLogin::FieldLeft(QWidget* field) {
  // A field is checked as it is left only when the user changed it: a Tab through a field
  // that was filled by the program, or left empty, moves on, and Generate checks it.
  auto* line = qobject_cast<QLineEdit*>(field);
  const bool changed = line && line->isModified();
  if (field == txtBDate) {
    if (changed) txtBDate_Validate();
  } else if (field == txtBTime) {
    if (changed ? txtBTime_Validate() : EntryRules::TimePasses(txtBTime->displayText())) txtBTime_LostFocus();
  } else if (field == txtGMT) {
    if (changed) txtGMT_Validate();
  } else if (field == txtLati) {
    if (changed) txtLati_Validate();
  } else if (field == txtLongi) {
    if (changed) txtLongi_Validate();
  } else if (field == txtBoyTime) {
    txtBoyTime_LostFocus();
  } else if (field == txtGalTime) {
    txtGalTime_LostFocus();
  }
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Show:
      // A place list's drop-down, as it opens.
      for (QComboBox* list : {cmbCity, cmbBoyPlace, cmbGalPlace}) {
        if (watched == list->view()->parentWidget()) OpenAtTyped(list);
      }
      break;
    case QEvent::FocusIn: {
      // Tab stops once at a pair or group of option buttons, at whichever it reaches first:
      // the keyboard goes on to the one chosen, as the arrow keys start from it.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      auto* option = qobject_cast<QRadioButton*>(watched);
      if (option && !option->isChecked() && option->group() && option->group()->checkedButton() &&
          (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        option->group()->checkedButton()->setFocus(reason);
        return false;
      }
      // The focus coming back with the window to the field it left with it is no new field.
      if (widget) FieldEntered(widget, reason != Qt::ActiveWindowFocusReason || widget != leftWithWindow_);
      leftWithWindow_ = nullptr;
      break;
    }
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason) leftWithWindow_ = widget;
      // Only a move to another control of the screen leaves a field; a message box or a
      // list's drop-down taking the keyboard does not.
      if (widget && widget == focused_ && !refocusing_ && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason) {
        focused_ = nullptr;
        FieldLeft(widget);
      }
      break;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (auto* option = qobject_cast<QRadioButton*>(watched);
          option && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
          !(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (LeaveOptionGroup(option, forward)) return true;
        break;
      }
      if (auto* tool = qobject_cast<QToolButton*>(watched); tool && tool->parentWidget() == tbTools) {
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
          tool->click();
          return true;
        }
        break;
      }
      if (const ListHandlers* handlers = HandlersOf(watched)) {
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier) {
          StepFromShown(watched);
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          // The list's own Enter would pick a matching entry; the look-up's Enter replaces it.
          if (handlers->enter) (this->*handlers->enter)();
          return true;
        }
        break;
      }
      if (watched == cmbLangu) {
        // The language is picked from the list, never typed.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
        break;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool frmLogin::LeaveOptionGroup(QRadioButton* option, bool forward) {
  if (!option->group()) return false;
  // Qt's next stop from a button of a group may be another button of it, which hands the
  // keyboard back to the one chosen (FocusIn above): Tab would stay in the group for ever. So
  // Tab goes on from the group's last button in the screen's order, Shift+Tab from its first.
  const QList<QAbstractButton*> group = option->group()->buttons();
  const auto inGroup = [&group](QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && group.contains(button);
  };
  const qsizetype count = tabChain_.size();
  qsizetype at = -1;
  for (qsizetype i = 0; i < count; ++i) {
    if (inGroup(tabChain_[i]) && (forward || at < 0)) at = i;
  }
  if (at < 0) return false;
  const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  for (qsizetype step = 1; step < count; ++step) {
    QWidget* next = tabChain_[((at + (forward ? step : -step)) % count + count) % count];
    if (inGroup(next) || !next->isVisible() || !next->isEnabled()) continue;
    // Another group is entered at its chosen button.
    if (auto* other = qobject_cast<QRadioButton*>(next); other && other->group()) {
      QAbstractButton* chosen = other->group()->checkedButton();
      (chosen ? chosen : other)->setFocus(reason);
      return true;
    }
    if (!(next->focusPolicy() & Qt::TabFocus)) continue;
    next->setFocus(reason);
    return true;
  }
  return false;
}

void frmLogin::StepFromShown(QObject* listOrLine) {
  auto* list = qobject_cast<QComboBox*>(listOrLine);
  if (!list && listOrLine) list = qobject_cast<QComboBox*>(listOrLine->parent());
  if (list != cmbCountry && list != cmbBoyCountry && list != cmbGalCountry) return;
  // The arrow keys step from the entry the box shows, not from one picked before and typed
  // over since: that entry, else the one of its name in another letter case, else from before
  // the first.
  const QString shown = list->currentText();
  if (list->currentIndex() >= 0 && list->itemText(list->currentIndex()) == shown) return;
  int index = list->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) index = list->findText(shown, Qt::MatchFixedString);
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(index);
}

// ---- Generate ----

frmLogin::PersonControls frmLogin::Single() {
  return {cmbPerson, &optMF,    txtBDate, txtBTime, &optAMPM, cmbCity,     cmbCountry,
          txtGMT,    txtLati,   TextNS,   txtLongi, TextEW,   cmbTimeCorr, txtTimeCorr};
}

frmLogin::PersonControls frmLogin::Boy() {
  return {cmbBoyName, nullptr,     txtBoyDate, txtBoyTime,  &optBoyAMPM, cmbBoyPlace, cmbBoyCountry,
          txtBoyGMT,  txtBoyLatti, txtBoyNS,   txtBoyLongi, txtBoyEW,    cmbBoyTCorr, txtBoyTCorr};
}

frmLogin::PersonControls frmLogin::Gal() {
  return {cmbGalName, nullptr,     txtGalDate, txtGalTime,  &optGalAMPM, cmbGalPlace, cmbGalCountry,
          txtGalGMT,  txtGalLatti, txtGalNS,   txtGalLongi, txtGalEW,    cmbGalTCorr, txtGalTCorr};
}

QList<frmLogin::PersonControls> frmLogin::PersonsOfMode() {
  if (AppState::Current().ReportMode == 2) return {Boy(), Gal()};
  return {Single()};
}

EntryRules::BirthEntry frmLogin::EntryOf(const PersonControls& p, bool male) const {
  EntryRules::BirthEntry e;
  e.name = p.name->currentText();
  e.male = p.sex ? (*p.sex)[0]->isChecked() : male;
  e.date = p.date->displayText();
  e.time = p.time->displayText();
  e.am = (*p.ampm)[0]->isChecked();
  e.place = p.place->currentText();
  e.country = p.country->currentText();
  e.gmt = p.gmt->displayText();
  e.latitude = p.latitude->displayText();
  e.longitude = p.longitude->displayText();
  // A side another program stored in small letters is stored and cast as a capital.
  e.ns = SideLetter::Shown(p.ns->text(), SideLetter::Axis::NorthSouth);
  e.ew = SideLetter::Shown(p.ew->text(), SideLetter::Axis::EastWest);
  e.timeCorrection = p.timeCorr->displayText();
  e.timeCorrectionIndex = p.timeCorrList->currentIndex();
  return e;
}

bool frmLogin::ValidateEntry() { return ValidatePersons(PersonsOfMode()); }

bool frmLogin::ValidatePersons(const QList<PersonControls>& shown) {
  QList<EntryRules::PersonTexts> persons;
  for (const PersonControls& p : shown) {
    persons << EntryRules::PersonTexts{p.date->displayText(), p.time->displayText(), p.latitude->displayText(),
                                       p.longitude->displayText()};
  }
  const QList<EntryRules::Group> failing = EntryRules::FailingGroups(persons);
  for (EntryRules::Group group : failing) Warn(EntryRules::GroupWarning(group, persons));
  return failing.isEmpty();
}

bool frmLogin::OffsetsPass(const QList<PersonControls>& persons) {
  for (const PersonControls& p : persons) {
    if (!EntryRules::GmtFieldPasses(p.gmt->displayText())) {
      Warn(EntryRules::GmtWarning(p.gmt->displayText()));
      return false;
    }
  }
  for (const PersonControls& p : persons) {
    if (!EntryRules::TimeCorrectionHours(p.timeCorr->displayText())) {
      Warn(EntryRules::TimeCorrectionWarning(p.timeCorr->displayText()));
      return false;
    }
  }
  return true;
}

bool frmLogin::EntryPasses(const QList<PersonControls>& persons) {
  // The whole-entry check, then the GMT differences and time corrections: the couple's
  // fields are not checked as they are left, and a stored value may be anything.
  return ValidatePersons(persons) && OffsetsPass(persons);
}

bool frmLogin::BirthsPass(const QList<PersonControls>& persons, const QString& title) {
  if (!EntryPasses(persons)) return false;
  for (const PersonControls& p : persons) {
    if (!CoordinatesGiven(p, title)) return false;
  }
  return true;
}

bool frmLogin::CoordinatesGiven(const PersonControls& p, const QString& title) {
  const EntryRules::Whose whose = p.name == cmbBoyName   ? EntryRules::Whose::Man
                                  : p.name == cmbGalName ? EntryRules::Whose::Woman
                                                         : EntryRules::Whose::Person;
  const std::optional<PlaceColumn::Refused> refused =
      ColumnOf(p)->Refusal(title, whose, Store(), AppState::Current().MainAtlas());
  if (!refused) return true;
  Warn(refused->warning);
  refused->focus->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(refused->focus)) line->selectAll();
  return false;
}

void frmLogin::CreateEngines() {
  AppState& state = AppState::Current();
  state.NewReportRun();
  state.ReleaseCharts();
  state.VarshaChart.reset();
  auto make = [&state] {
    auto chart = std::make_shared<clsPlanets>(state.Settings(), state.Messages());
    chart->setTextDB(state.TextDatabase.get(), state.MainDatabase());
    return chart;
  };
  if (state.ReportMode == 2) {
    state.BoyChart = make();
    state.GirlChart = make();
  } else {
    state.CurrentChart = make();
  }
}

void frmLogin::SetYearSelectorShown(bool shown) {
  mdiMother* main = Main();
  if (!main) return;
  SetToolbarWidgetShown(main->tbMain, main->cmbYear, shown);
  SetToolbarWidgetShown(main->tbMain, main->udYear, shown);
}

void frmLogin::PlaceNameBar() {
  // The toolbar lays the bar out after the topic combo, or after the year selector when it
  // shows, and stretches it to the window's edge.
  if (mdiMother* main = Main()) SetToolbarWidgetShown(main->tbMain, main->picNameBack, true);
}

bool frmLogin::GenerateHoroscope() {
  AppState& state = AppState::Current();
  SetYearSelectorShown(false);
  PlaceNameBar();
  CreateEngines();
  EntryRules::CopyToPerson(EntryOf(Single(), true), state.CurrentChart->Person());
  state.CurrentChart->Calculate();
  return true;
}

bool frmLogin::GenerateMatch() {
  AppState& state = AppState::Current();
  SetYearSelectorShown(false);
  PlaceNameBar();
  CreateEngines();
  EntryRules::CopyToPerson(EntryOf(Boy(), true), state.BoyChart->Person());
  EntryRules::CopyToPerson(EntryOf(Gal(), false), state.GirlChart->Person());
  state.BoyChart->Calculate();
  state.GirlChart->Calculate();
  return true;
}

void frmLogin::FillYearList(QDate birth) {
  const int birthYear = birth.year();
  mdiMother* main = Main();
  if (!main) return;
  {
    // The navigation casts an annual chart whenever a year is chosen: only the final choice
    // below may reach it.
    const QSignalBlocker quiet(main->cmbYear);
    main->cmbYear->clear();
    // Only the years whose return the ephemeris files cover: a birth late in the accepted
    // range has fewer than a hundred.
    int lastYear = birthYear + EntryRules::kYearCount - 1;
    const std::shared_ptr<clsPlanets>& chart = AppState::Current().CurrentChart;
    if (chart && chart->ZoneTime()) lastYear = AnnualChart::LastCoveredYear(chart->ZoneTime()->DateTime());
    const QStringList years = EntryRules::YearList(birthYear, lastYear);
    main->cmbYear->addItems(years);
    main->cmbYear->setCurrentIndex(
        EntryRules::FirstYearItem(birth, clock_().date(), static_cast<int>(years.size())));
  }
  if (TopicNavigation* navigation = AppState::Current().Navigation) navigation->YearChosen();
}

bool frmLogin::GenerateVarshaphala() {
  AppState& state = AppState::Current();
  CreateEngines();
  EntryRules::CopyToPerson(EntryOf(Single(), true), state.CurrentChart->Person());
  SetYearSelectorShown(true);
  PlaceNameBar();
  state.CurrentChart->Calculate();
  // The years count from the date the chart was cast for, which the time correction may
  // have moved across a new year.
  const std::optional<ChartMoment>& zone = state.CurrentChart->ZoneTime();
  const clsPerson& person = state.CurrentChart->Person();
  FillYearList(zone ? QDate(zone->year, zone->month, zone->day)
                    : QDate(person.YearValue(), person.MonthValue(), person.DayValue()));
  return true;
}

void frmLogin::HideEntry() {
  hide();
  if (auto* holder = qobject_cast<QMdiSubWindow*>(parentWidget())) holder->hide();
}

void frmLogin::SetToolbarStates() {
  mdiMother* main = Main();
  if (!main) return;
  auto set = [main](const char* key, bool enabled, const QString& tip) {
    QAction* button = main->ToolbarButton(QString::fromLatin1(key));
    if (!button) return;
    button->setEnabled(enabled);
    if (!tip.isEmpty()) button->setToolTip(tip);
  };
  const bool english = cmbLangu->currentText() == QLatin1String("English");
  const QString onlyEnglish = QStringLiteral("Valid Only in English Language");
  set("HTML", english, english ? QStringLiteral("Export HTML") : onlyEnglish);
  set("Email", english, english ? QStringLiteral("Send Horoscope By Email.") : onlyEnglish);
  const bool horoscope = AppState::Current().ReportMode == 1;
  const QString onlyHoroscope = QStringLiteral("Valid Only in Horoscope Mode.");
  set("Transits", horoscope, horoscope ? QStringLiteral("Visual Transits.") : onlyHoroscope);
  set("Reckoner", horoscope, horoscope ? QStringLiteral("Kundli Viewer.") : onlyHoroscope);
  set("TransDivider", horoscope, QString());
}

bool frmLogin::cmdGenerate_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  // Nothing changes, no chart included, until every field of the mode passes and every
  // place has its own coordinates.
  LookUpsFollow();
  if (!BirthsPass(PersonsOfMode(), QStringLiteral("Chart Not Cast"))) return false;
  AppState& state = AppState::Current();
  try {
    switch (state.ReportMode) {
      case 1: GenerateHoroscope(); break;
      case 2: GenerateMatch(); break;
      case 4: GenerateVarshaphala(); break;
      default: return false;
    }
  } catch (const std::exception& error) {
    ShowFailure(QStringLiteral("Chart Not Cast"),
                QStringLiteral("The chart could not be cast from these details.\n") + QString::fromUtf8(error.what()));
    return false;
  }

  HideEntry();
  mdiMother* main = Main();
  if (!main) return true;
  if (state.ReportMode == 2) {
    main->lblNameBar->setText(cmbBoyName->currentText() + QStringLiteral(" & ") + cmbGalName->currentText());
  } else {
    main->lblNameBar->setText(cmbPerson->currentText());
  }
  UserSettings user = state.User();
  if (user.BotBar()) main->bBar->setVisible(true);
  if (user.ToolBar()) {
    main->tbMain->setVisible(true);
    SetToolbarStates();
  }
  if (user.TopicListVis() && main->PaneWidth() <= TopicPane::kClosedWidth) main->ToggleSideList();
  main->bBar->SetSelectedItem(0);
  modNavigate::StartNavigation();
  return true;
}

void frmLogin::cmdNowCast_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  // Made over the entry they were kept for, before the date and time change it.
  LookUpsFollow();
  FieldsEdited();
  const QDateTime now = clock_();
  txtBDate->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
  txtBTime->setText(now.time().toString(QStringLiteral("HH.mm")));
  SelectAMPM(now.time().hour() >= 12 ? 1 : 0);
  // The present moment is the command's own entry, not the user's change: a look-up still kept
  // for a held file goes on over the entry as it now stands.
  heldLookups_->TakeShownAsKept();
  cmdGenerate_Click();
}
