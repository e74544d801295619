// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmEditLongLat.h"

#include <algorithm>
#include <utility>

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "engine/SideLetter.h"
#include "engine/config/UserSettings.h"
#include "engine/config/clsIni.h"
#include "engine/config/YourDetails.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "persons/EntryRules.h"
#include "persons/NameMatch.h"
#include "persons/NameRule.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"
#include "settings/CountryNameCompleter.h"
#include "settings/CustomAyanamsha.h"
#include "settings/PagedNameModel.h"
#include "shell/Emblem.h"
#include "shell/HeldFileLookup.h"

namespace {

// The busy pointer while a list fills or a table is searched.
class BusyPointer {
 public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

constexpr int kDetailsLength = 254;

// A box that lists `entries`.
QComboBox* LookupBox(QAbstractItemModel* entries) {
  auto* box = new QComboBox;
  // The entries come first: the line edit's completer and the drop-down are then made over
  // them, rather than over a list of the box's own that each would leave for them.
  box->setModel(entries);
  box->setEditable(true);
  // A typed name is a name to save, never a new list entry.
  box->setInsertPolicy(QComboBox::NoInsert);
  // The box's own look-up of a typed name, when it loses the focus, would pick an entry by
  // Qt's rule and write its name over what was typed, even while the name is being edited:
  // the window looks a name up itself, and only where the page shows what it stores.
  QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
  // The completer goes with the box, not with its line edit, which deletes a completer of its
  // own when it is taken away (see Completing).
  if (QCompleter* completer = box->completer()) completer->setParent(box);
  box->setMaxVisibleItems(20);
  box->setMinimumContentsLength(24);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The atlas lists thousands of places, all of one height: the drop-down lays them out
  // without measuring each.
  if (auto* view = qobject_cast<QListView*>(box->view())) view->setUniformItemSizes(true);
  return box;
}

// A country box lists the countries of `entries`, and completes and finds names by the rule
// country names compare by; frmEditLongLat::ChooseTypedCountry looks a typed name up.
QComboBox* CountryBox(CountryListModel* entries) {
  QComboBox* box = LookupBox(entries);
  QCompleter* own = box->completer();
  new CountryNameCompleter(box);
  delete own;
  return box;
}

// Whether the box completes what is typed with the rest of a listed name. Under Add or Modify
// a name box holds the name to save, and a completion would save another: "Papua" would go in
// as "Papua New Guinea", "Newtown" as "Newtown (New South Wales)". Its completer is taken from
// it then, and given back when the page only shows.
void Completing(QComboBox* box, bool on) {
  auto* completer = box->findChild<QCompleter*>(QString(), Qt::FindDirectChildrenOnly);
  QLineEdit* edit = box->lineEdit();
  if (!completer || on == (edit->completer() == completer)) return;
  edit->setCompleter(on ? completer : nullptr);
  if (on) completer->setWidget(box);
}

QLineEdit* MaskedBox(const QString& mask, int width) {
  auto* box = new QLineEdit;
  box->setInputMask(mask);
  box->setFixedWidth(width);
  return box;
}

QPushButton* Button(const QString& caption) {
  auto* button = new QPushButton(caption);
  // Enter in a look-up box must not press a button.
  button->setAutoDefault(false);
  return button;
}

// The pictures beside the country and details commands: a globe and an address card, in
// the colours of the program's emblem.
QPixmap DrawPicture(bool globe, qreal scale) {
  const int size = 72;
  QPixmap picture(QSize(size, size) * scale);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor band = EmblemBand();
  const QColor gold(214, 168, 56);
  if (globe) {
    const QRectF ball(6, 6, 60, 60);
    p.setPen(QPen(band, 2.5));
    p.setBrush(QColor(226, 234, 248));
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(band, 1.5));
    p.drawEllipse(QRectF(21, 6, 30, 60));
    p.drawLine(QPointF(36, 6), QPointF(36, 66));
    for (double y : {21.0, 36.0, 51.0}) {
      const double half = std::sqrt(30.0 * 30.0 - (y - 36.0) * (y - 36.0));
      p.drawLine(QPointF(36 - half, y), QPointF(36 + half, y));
    }
    p.setPen(QPen(gold, 3));
    p.drawArc(ball.adjusted(-3, -3, 3, 3), 30 * 16, 60 * 16);
  } else {
    p.setPen(QPen(band, 2.5));
    p.setBrush(QColor(226, 234, 248));
    p.drawRoundedRect(QRectF(4, 14, 64, 44), 5, 5);
    p.setBrush(band);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(12, 22, 16, 16));
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(9, 38, 22, 14), 7, 7);
    p.drawPath(shoulders);
    p.setPen(QPen(band, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (double y : {26.0, 34.0, 42.0}) p.drawLine(QPointF(36, y), QPointF(y == 26.0 ? 60 : 56, y));
    p.setPen(QPen(gold, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 50), QPointF(50, 50));
  }
  return picture;
}

// Each picture is drawn once for each scale of screen, not at every opening of the window.
QPixmap Picture(bool globe, qreal scale) {
  const QString key =
      QStringLiteral("Options/%1@%2").arg(globe ? QStringLiteral("globe") : QStringLiteral("card")).arg(scale);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = DrawPicture(globe, scale);
    QPixmapCache::insert(key, picture);
  }
  return picture;
}

}  // namespace

frmEditLongLat::frmEditLongLat(SettingsStore& settings, Atlas& atlas, MessageSink& messages, QWidget* parent)
    : QDialog(parent), settings_(settings), atlas_(&atlas), messages_(messages, this) {
  setWindowTitle(QStringLiteral("Options"));

  EditTab = new QTabWidget;
  // Both country boxes list the one list: it is read, and its names folded, once for both.
  // The tab control's pages, which hold the boxes, go before it.
  countries_ = new CountryListModel(EditTab);
  auto* cityPage = new QWidget;
  auto* countryPage = new QWidget;
  auto* calculationPage = new QWidget;
  auto* detailsPage = new QWidget;
  BuildCityTab(cityPage);
  BuildCountryTab(countryPage);
  BuildCalculationTab(calculationPage);
  BuildDetailsTab(detailsPage);
  EditTab->addTab(cityPage, QStringLiteral("C&ity..."));
  EditTab->addTab(countryPage, QStringLiteral("Co&untry..."));
  EditTab->addTab(calculationPage, QStringLiteral("Ayanamsh && &Rahu's Motion"));
  EditTab->addTab(detailsPage, QStringLiteral("&Your Details"));

  cmdClose = Button(QStringLiteral("&Close"));
  lblHeld = new HintLine(kHeldLines, false);
  lblHeld->setObjectName(QStringLiteral("lblHeld"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblHeld, 1);
  bottom->addWidget(cmdClose, 0, Qt::AlignBottom);
  auto* main = new QVBoxLayout(this);
  main->addWidget(EditTab);
  main->addLayout(bottom);
  main->setSizeConstraint(QLayout::SetFixedSize);

  lookups_ = new HeldFileLookup(
      this,
      [this](const QString& file) { ShowHeld(HeldWords(file)); },
      [this] {
        // Only the word of the hold, or of a file that could not be read, goes with it: what
        // became of a kept look-up stays.
        lblHeld->setText(told_ ? toldWord_ : QString());
        lookUpFailure_.Passed();
      });
  LoadSettings();
  // A freshly loaded window stands on the calculation page.
  EditTab->setCurrentIndex(2);

  // The word of what became of a kept look-up goes at the user's next key on either page,
  // before that key's own look-up says anything.
  for (QWidget* page : {cityPage, countryPage}) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
      connect(edit, &QLineEdit::textEdited, this, [this] {
        if (!told_) return;
        told_ = false;
        lblHeld->clear();
      });
    }
  }
  connect(EditTab, &QTabWidget::currentChanged, this, [this] { EditTab_Click(); });
  connect(cmbCityList, &QComboBox::activated, this, [this] { cmbCityList_Click(); });
  connect(cmbCityList->lineEdit(), &QLineEdit::textEdited, this, [this] { CityTyped(); });
  connect(cmbCityList->lineEdit(), &QLineEdit::returnPressed, this, [this] { ChooseTypedCity(true, false); });
  connect(cmbCityList->lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseTypedCity(false, false); });
  connect(cbocCountry->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { ChooseTypedCountry(cbocCountry, false); });
  connect(cboCNTRY->lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseTypedCountry(cboCNTRY, false); });
  connect(cbocCountry, &QComboBox::editTextChanged, this, [this] { cbocCountry_Change(); });
  connect(txtCitGMT, &QLineEdit::textEdited, this, [this] { zoneTyped_ = true; });
  connect(cbocCountry, &QComboBox::activated, this, [this] { cbocCountry_Change(); });
  connect(cboCNTRY, &QComboBox::activated, this, [this] { cboCNTRY_Click(); });
  // Any key on the City and Country pages fills lists that met the file held, once it is free.
  for (QWidget* page : {cityPage, countryPage}) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
      connect(edit, &QLineEdit::textEdited, this, [this] { ListsFollow(); });
    }
  }
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditLongLat::cmdAdd_Click);
  connect(cmdChange, &QPushButton::clicked, this, &frmEditLongLat::cmdChange_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditLongLat::cmdSave_Click);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditLongLat::cmdDelete_Click);
  connect(cmdCAdd, &QPushButton::clicked, this, &frmEditLongLat::cmdCAdd_Click);
  connect(cmdCModify, &QPushButton::clicked, this, &frmEditLongLat::cmdCModify_Click);
  connect(cmdCSave, &QPushButton::clicked, this, &frmEditLongLat::cmdCSave_Click);
  connect(cmdCDel, &QPushButton::clicked, this, &frmEditLongLat::cmdCDel_Click);
  connect(cmdSaveAyanKundStyle, &QPushButton::clicked, this, &frmEditLongLat::cmdSaveAyanKundStyle_Click);
  connect(cmdSaveYourDet, &QPushButton::clicked, this, &frmEditLongLat::cmdSaveYourDet_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  // A write made anywhere, this window's own too, comes back as Changed once committed.
  connect(atlas_, &Atlas::Changed, this, &frmEditLongLat::AtlasChanged);
  connect(atlas_, &Atlas::CountryRenamed, this, &frmEditLongLat::CountryRenamed);
  connect(atlas_, &QObject::destroyed, this, &frmEditLongLat::AtlasGone);
}

frmEditLongLat::~frmEditLongLat() {
  // The base classes hide the window and take the focus from its boxes, which ends their edits
  // and emits what the handlers above listen to; by then this is no longer a whole
  // frmEditLongLat, so no child's signal may reach it any more.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void frmEditLongLat::BuildCityTab(QWidget* page) {
  lblCity = new QLabel(QStringLiteral("Ci&ty"));
  // Some 3,900 names stand in more than one country: each entry shows its country.
  cityNames_ = new PagedNameModel(*atlas_);
  cmbCityList = LookupBox(cityNames_);
  cityNames_->setParent(cmbCityList);
  lblLat = new QLabel(QStringLiteral("&Latitude"));
  txtLat = MaskedBox(QStringLiteral("999:99;_"), 70);
  lblLong = new QLabel(QStringLiteral("Lon&gitude"));
  txtLong = MaskedBox(QStringLiteral("999:99;_"), 70);
  optNorth = new QRadioButton(QStringLiteral("&North"));
  optSouth = new QRadioButton(QStringLiteral("&South"));
  optEast = new QRadioButton(QStringLiteral("&East"));
  optWest = new QRadioButton(QStringLiteral("&West"));
  lblCountry = new QLabel(QStringLiteral("C&ountry"));
  cbocCountry = CountryBox(countries_);
  lblCitGMT = new QLabel(QStringLiteral("Time Zone"));
  txtCitGMT = MaskedBox(QStringLiteral("X99.99;_"), 70);
  cmdAdd = Button(QStringLiteral("&Add"));
  cmdChange = Button(QStringLiteral("&Modify"));
  cmdSave = Button(QStringLiteral("Sa&ve"));
  cmdDelete = Button(QStringLiteral("&Delete"));
  lblCity->setBuddy(cmbCityList);
  lblLat->setBuddy(txtLat);
  lblLong->setBuddy(txtLong);
  lblCountry->setBuddy(cbocCountry);

  // Each pair is a group of its own, so the two pairs never untick each other. Neither ticks a
  // side until a city shows its own: a page left empty (no city listed, a file that could not
  // be read) shows no place, so no hemisphere of one either.
  auto* northSouth = new QButtonGroup(page);
  northSouth->addButton(optNorth);
  northSouth->addButton(optSouth);
  auto* eastWest = new QButtonGroup(page);
  eastWest->addButton(optEast);
  eastWest->addButton(optWest);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);
  grid->addWidget(lblCity, 0, 0);
  grid->addWidget(cmbCityList, 0, 1, 1, 4);
  grid->addWidget(lblLat, 1, 0);
  grid->addWidget(txtLat, 1, 1);
  grid->addWidget(optNorth, 1, 2);
  grid->addWidget(optSouth, 1, 3);
  grid->addWidget(lblLong, 2, 0);
  grid->addWidget(txtLong, 2, 1);
  grid->addWidget(optEast, 2, 2);
  grid->addWidget(optWest, 2, 3);
  grid->addWidget(lblCountry, 3, 0);
  grid->addWidget(cbocCountry, 3, 1, 1, 4);
  grid->addWidget(lblCitGMT, 4, 0);
  grid->addWidget(txtCitGMT, 4, 1);
  grid->setColumnStretch(4, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdAdd, cmdChange, cmdSave, cmdDelete}) buttons->addWidget(b);
  buttons->addStretch();

  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 16, 16, 12);
  column->addLayout(grid);
  column->addStretch();
  column->addLayout(buttons);

  SetCityMode(EditMode::None);
}

void frmEditLongLat::BuildCountryTab(QWidget* page) {
  lblCNTRY = new QLabel(QStringLiteral("C&ountry"));
  cboCNTRY = CountryBox(countries_);
  lblGMTDiff = new QLabel(QStringLiteral("&Time Zone (Difference From GMT)"));
  txtGMTDiff = MaskedBox(QStringLiteral("X99.99;_"), 70);
  cmdCAdd = Button(QStringLiteral("&Add"));
  cmdCModify = Button(QStringLiteral("&Modify"));
  cmdCSave = Button(QStringLiteral("Sa&ve"));
  cmdCDel = Button(QStringLiteral("&Delete"));
  picCountry = new QLabel;
  picCountry->setPixmap(Picture(true, devicePixelRatioF()));
  lblCNTRY->setBuddy(cboCNTRY);
  lblGMTDiff->setBuddy(txtGMTDiff);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);
  grid->addWidget(lblCNTRY, 0, 0);
  grid->addWidget(cboCNTRY, 0, 1, 1, 2);
  grid->addWidget(lblGMTDiff, 1, 0);
  grid->addWidget(txtGMTDiff, 1, 1);
  grid->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdCAdd, cmdCModify, cmdCSave, cmdCDel}) buttons->addWidget(b, 0, Qt::AlignBottom);
  buttons->addStretch();
  buttons->addWidget(picCountry, 0, Qt::AlignBottom);

  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 16, 16, 12);
  column->addLayout(grid);
  column->addStretch();
  column->addLayout(buttons);

  SetCountryMode(EditMode::None);
}

void frmEditLongLat::BuildCalculationTab(QWidget* page) {
  fraAyanamsh = new QGroupBox(QStringLiteral("Ayanamsh"));
  optLahiri = new QRadioButton(QStringLiteral("&N C Lahiri (Default)"));
  optRaman = new QRadioButton(QStringLiteral("&B V Raman"));
  optKP = new QRadioButton(QStringLiteral("&Krishnamurthy(KP)"));
  optSayan = new QRadioButton(QStringLiteral("&Sayan (Without Ayanamsh)"));
  optCustom = new QRadioButton(QStringLiteral("Custom Ayanamsh"));
  optVakya = new QRadioButton(QStringLiteral("Surya Siddhanta (&Vakya Panchang)"));
  txtCustAyan = CustomAyanamsha::NewBox();
  ayanamsha_ = new QButtonGroup(this);
  ayanamsha_->addButton(optLahiri, 1);
  ayanamsha_->addButton(optRaman, 2);
  ayanamsha_->addButton(optKP, 3);
  ayanamsha_->addButton(optSayan, 12);
  ayanamsha_->addButton(optCustom, CustomAyanamsha::kAyanType);
  ayanamsha_->addButton(optVakya, 15);
  auto* ayanamsha = new QGridLayout(fraAyanamsh);
  ayanamsha->addWidget(optLahiri, 0, 0, 1, 2);
  ayanamsha->addWidget(optRaman, 1, 0, 1, 2);
  ayanamsha->addWidget(optKP, 2, 0, 1, 2);
  ayanamsha->addWidget(optSayan, 3, 0, 1, 2);
  ayanamsha->addWidget(optCustom, 4, 0);
  ayanamsha->addWidget(txtCustAyan, 4, 1, Qt::AlignLeft);
  ayanamsha->addWidget(optVakya, 5, 0, 1, 2);
  ayanamsha->setColumnStretch(1, 1);

  fraRahu = new QGroupBox(QStringLiteral("Rahu/Ketu's Motion"));
  optRahuMean = new QRadioButton(QStringLiteral("Mean Position (Default)"));
  optRahuTrue = new QRadioButton(QStringLiteral("True Position"));
  nodes_ = new QButtonGroup(this);
  nodes_->addButton(optRahuMean, 1);
  nodes_->addButton(optRahuTrue, 2);
  auto* nodes = new QVBoxLayout(fraRahu);
  nodes->addWidget(optRahuMean);
  nodes->addWidget(optRahuTrue);
  nodes->addStretch();
  optRahuMean->setChecked(true);

  frmOptCalcMethod = new QGroupBox(QStringLiteral("Calculation Method"));
  auto* method = new QVBoxLayout(frmOptCalcMethod);
  method->addWidget(new QRadioButton(QStringLiteral("Modern Ephemeris")));
  method->addWidget(new QRadioButton(QStringLiteral("Vakya Panchang/Surya Siddhanta")));

  cmdSaveAyanKundStyle = Button(QStringLiteral("&OK"));

  auto* frames = new QHBoxLayout;
  frames->addWidget(fraAyanamsh, 3);
  auto* right = new QVBoxLayout;
  right->addWidget(fraRahu);
  right->addWidget(frmOptCalcMethod);
  right->addStretch();
  frames->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveAyanKundStyle);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 16, 16, 12);
  column->addLayout(frames);
  column->addStretch();
  column->addLayout(buttons);

  // The calculation follows the ayanamsha (Vakya computes by the Surya Siddhanta), so the
  // method is not a choice of its own.
  frmOptCalcMethod->hide();
}

void frmEditLongLat::BuildDetailsTab(QWidget* page) {
  lblDetailsHead = new QLabel(QStringLiteral("Your Details"));
  QFont heading = lblDetailsHead->font();
  heading.setBold(true);
  heading.setPointSizeF(heading.pointSizeF() * 1.3);
  lblDetailsHead->setFont(heading);
  lblName = new QLabel(QStringLiteral("Name:"));
  txtName = new QLineEdit;
  lblAddress = new QLabel(QStringLiteral("Address or other details:"));
  txtAddress = new QLineEdit;
  // What GENDAT.INI keeps of a value: a longer text could not be read back whole.
  txtName->setMaxLength(kDetailsLength);
  txtAddress->setMaxLength(kDetailsLength);
  lblName->setBuddy(txtName);
  lblAddress->setBuddy(txtAddress);
  picDetails = new QLabel;
  picDetails->setPixmap(Picture(false, devicePixelRatioF()));
  cmdSaveYourDet = Button(QStringLiteral("Save Details"));

  auto* fields = new QVBoxLayout;
  fields->setSpacing(6);
  fields->addWidget(lblDetailsHead);
  fields->addSpacing(8);
  fields->addWidget(lblName);
  fields->addWidget(txtName);
  fields->addSpacing(4);
  fields->addWidget(lblAddress);
  fields->addWidget(txtAddress);
  auto* row = new QHBoxLayout;
  row->addWidget(picDetails, 0, Qt::AlignTop);
  row->addSpacing(12);
  row->addLayout(fields, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveYourDet);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 16, 16, 12);
  column->addLayout(row);
  column->addStretch();
  column->addLayout(buttons);
}

void frmEditLongLat::LoadSettings() {
  txtName->setText(YourDetails::Name());
  txtAddress->setText(YourDetails::Address());
  const UserSettings user(settings_);
  // A stored value no option stands for leaves the frame clear, so that "&OK" cannot
  // replace it unasked.
  if (QAbstractButton* ayanamsha = ayanamsha_->button(user.AyanType())) ayanamsha->setChecked(true);
  if (user.RahuKetuMode() == 2) optRahuTrue->setChecked(true);
  txtCustAyan->setText(user.CustAyan());
}

// ---- The lists ----

std::optional<qint64> frmEditLongLat::KeyOf(const QComboBox* list, int index) const {
  if (index < 0 || index >= list->count()) return std::nullopt;
  return list->itemData(index).toLongLong();
}

void frmEditLongLat::FillCountryLists() {
  if (!atlas_) return;
  // Read whole before a list is touched: a read that fails leaves them as they were.
  const QList<Atlas::Country> countries = atlas_->Countries();
  // The country box of the City page keeps what it shows.
  const QString shown = cbocCountry->currentText();
  const QSignalBlocker blockCity(cbocCountry);
  const QSignalBlocker blockCountry(cboCNTRY);
  countries_->SetCountries(countries);
  cbocCountry->setCurrentIndex(-1);
  cbocCountry->setEditText(shown);
  cboCNTRY->setCurrentIndex(-1);
}

void frmEditLongLat::FillCityList() {
  const QSignalBlocker block(cmbCityList);
  // The atlas lists well over a hundred thousand places: the list counts them and reads
  // their names a page at a time, as they are shown.
  cityNames_->Reset();
  cmbCityList->setCurrentIndex(-1);
}

bool frmEditLongLat::LoadLists() {
  if (listsLoaded_ || !atlas_) return listsLoaded_;
  BusyPointer busy;
  // What is typed while the file is held stays: the fills below empty the boxes they fill.
  const QString city = cmbCityList->currentText();
  const QString country = cboCNTRY->currentText();
  const bool read = LookUp(LookUpOf::Lists, QStringLiteral("The places and countries could not be read."),
                           [this] { ListsFollow(); }, [this] {
                             FillCountryLists();
                             FillCityList();
                           });
  for (const auto& [box, text] : {std::pair{cmbCityList, city}, std::pair{cboCNTRY, country}}) {
    const QSignalBlocker block(box);
    if (box->currentText() != text) box->setEditText(text);
  }
  if (!read) {
    if (lookups_->Holds(SlotOf(LookUpOf::Lists))) {
      ShowHeld(QStringLiteral("Another program is using %1 just now, so the places and countries are not "
                                      "listed yet. What you type is kept, and the lists fill once the file is "
                                      "free: when you next type a name or press Enter, or when you come back to "
                                      "this window.")
                           .arg(QFileInfo(atlas_->File().Path()).fileName()));
    }
    return false;
  }
  listsLoaded_ = true;
  return true;
}

void frmEditLongLat::ListsFollow() {
  if (!listsWanted_ || listsLoaded_ || !LoadLists()) return;
  if (cityMode_ == EditMode::None && cmbCityList->currentText().isEmpty()) SelectCity(0);
  if (countryMode_ == EditMode::None && cboCNTRY->currentText().isEmpty()) SelectCountry(0);
}

void frmEditLongLat::AtlasChanged() {
  if (!listsLoaded_ || !atlas_) return;
  // Each box keeps its text: a name being typed, or the one shown.
  const QString city = cmbCityList->currentText();
  const QString country = cboCNTRY->currentText();
  const QString cityCountry = cbocCountry->currentText();
  // Read as the lists are, without waiting: a held file is tried again at the next key or
  // activation, and the lists stay as they were until then.
  LookUp(LookUpOf::ListsAgain, QStringLiteral("The places and countries could not be read."),
         [this] { AtlasChanged(); }, [this] {
           FillCountryLists();
           FillCityList();
         });
  {
    const QSignalBlocker block(cmbCityList);
    const int index = chosenCity_ ? cityNames_->IndexOfKey(*chosenCity_) : -1;
    cmbCityList->setCurrentIndex(index);
    // The place chosen is gone: nothing is chosen until the user chooses again.
    if (index < 0) chosenCity_.reset();
    cmbCityList->setEditText(city);
  }
  {
    const QSignalBlocker block(cboCNTRY);
    const int index = chosenCountry_ ? cboCNTRY->findData(*chosenCountry_) : -1;
    cboCNTRY->setCurrentIndex(index);
    if (index < 0) chosenCountry_.reset();
    cboCNTRY->setEditText(country);
  }
  const QSignalBlocker block(cbocCountry);
  cbocCountry->setEditText(cityCountry);
}

void frmEditLongLat::CountryRenamed(const QString& from, const QString& to) {
  // Each box stands for the row it shows: the one renamed shows its new name, whatever page or
  // mode it is in, so that no Save names a country that is no longer listed.
  const QString folded = NameRule::PlaceFolded(from);
  for (QComboBox* box : {cbocCountry, cboCNTRY}) {
    if (NameRule::PlaceFolded(box->currentText()) != folded) continue;
    const QSignalBlocker block(box);
    box->setEditText(to);
    // The row chosen is shown by its new name now.
    if (box == cbocCountry && shownCity_.country == from) shownCity_.country = to;
    if (box == cboCNTRY && shownCountry_.name == from) shownCountry_.name = to;
  }
}

void frmEditLongLat::AtlasGone() {
  // The program dropped the atlas with its database: nothing is left to list or write, and the
  // pages that would are shut.
  for (int tab : {0, 1}) EditTab->setTabEnabled(tab, false);
  listsLoaded_ = false;
  chosenCity_.reset();
  chosenCountry_.reset();
  SetCityMode(EditMode::None);
  SetCountryMode(EditMode::None);
  {
    const QSignalBlocker blockCity(cbocCountry);
    const QSignalBlocker blockCountry(cboCNTRY);
    countries_->SetCountries({});
  }
  const QSignalBlocker block(cmbCityList);
  cityNames_->Reset();
}

void frmEditLongLat::SelectCity(int index) {
  {
    const QSignalBlocker block(cmbCityList);
    cmbCityList->setCurrentIndex(index < cmbCityList->count() ? index : cmbCityList->count() - 1);
  }
  cmbCityList_Click();
}

void frmEditLongLat::SelectCountry(int index) {
  {
    const QSignalBlocker block(cboCNTRY);
    cboCNTRY->setCurrentIndex(index < cboCNTRY->count() ? index : cboCNTRY->count() - 1);
  }
  ShowCountry();
}

void frmEditLongLat::EditTab_Click() {
  const int tab = EditTab->currentIndex();
  if ((tab != 0 && tab != 1) || !atlas_) return;
  BusyPointer busy;
  listsWanted_ = true;
  // Both lists go back to their first entry, and an Add or Modify left pending on either
  // page ends unsaved: its Save would otherwise store the first entry's values.
  SetCityMode(EditMode::None);
  SetCountryMode(EditMode::None);
  if (!LoadLists()) return;
  SelectCity(0);
  SelectCountry(0);
}

void frmEditLongLat::cmbCityList_Click() {
  if (!atlas_) return;
  const std::optional<qint64> key = KeyOf(cmbCityList, cmbCityList->currentIndex());
  std::optional<Atlas::Place> place;
  // A city that could not be read is not the one chosen: Modify would store the boxes, which
  // still show the city before it.
  if (!LookUp(LookUpOf::City, QStringLiteral("The city could not be read."), [this] { cmbCityList_Click(); },
              [&] { if (key) place = atlas_->PlaceAt(*key); })) {
    return;
  }
  chosenCity_ = key;
  shownCity_ = {};
  shownZone_ = {};
  if (!place) {
    // No city to show (an empty table): the boxes stand empty.
    ShowNoCity();
    return;
  }
  shownCity_ = {place->key, place->name, place->countryName};
  txtLat->setText(EntryRules::CoordinateText(place->latitude));
  txtLong->setText(EntryRules::CoordinateText(place->longitude));
  // A letter another program stored in either case is its side; one that names no side ticks
  // neither button, so that a Save asks for it rather than writing North or East unseen.
  TickSide(optNorth, optSouth, SideLetter::Read(place->ns, SideLetter::Axis::NorthSouth), QStringLiteral("S"));
  TickSide(optEast, optWest, SideLetter::Read(place->ew, SideLetter::Axis::EastWest), QStringLiteral("W"));
  // The country row that owns the place, chosen in the box, without its zone: a country may
  // span zones, and the place's own stands in the box.
  {
    const QSignalBlocker block(cbocCountry);
    const int country = place->country ? cbocCountry->findData(place->country) : -1;
    if (country >= 0) cbocCountry->setCurrentIndex(country);
    cbocCountry->setEditText(place->countryName);
  }
  txtCitGMT->setText(place->zone);
  shownZone_ = {place->country, place->zone};
}

void frmEditLongLat::TickSide(QRadioButton* first, QRadioButton* second, const std::optional<QString>& side,
                              const QString& secondLetter) {
  if (side) {
    (*side == secondLetter ? second : first)->setChecked(true);
    return;
  }
  // No side is ticked: a button group that takes one tick leaves none only while it takes any.
  QButtonGroup* group = first->group();
  group->setExclusive(false);
  first->setChecked(false);
  second->setChecked(false);
  group->setExclusive(true);
}

void frmEditLongLat::ShowNoCity() {
  txtLat->clear();
  txtLong->clear();
  TickSide(optNorth, optSouth, std::nullopt, QString());
  TickSide(optEast, optWest, std::nullopt, QString());
  {
    const QSignalBlocker block(cbocCountry);
    cbocCountry->setCurrentIndex(-1);
    cbocCountry->setEditText(QString());
  }
  txtCitGMT->clear();
}

void frmEditLongLat::ChooseNoCity() {
  {
    const QString typed = cmbCityList->currentText();
    const QSignalBlocker block(cmbCityList);
    cmbCityList->setCurrentIndex(-1);
    cmbCityList->setEditText(typed);
  }
  chosenCity_.reset();
  shownCity_ = {};
  shownZone_ = {};
  ShowNoCity();
}

void frmEditLongLat::ChooseNoCountry() {
  {
    const QString typed = cboCNTRY->currentText();
    const QSignalBlocker block(cboCNTRY);
    cboCNTRY->setCurrentIndex(-1);
    cboCNTRY->setEditText(typed);
  }
  chosenCountry_.reset();
  shownCountry_ = {};
  txtGMTDiff->clear();
}

QString frmEditLongLat::UnlistedCityWords(const QString& typed, const QList<Atlas::PlaceName>& listedAs) {
  const QString name = typed.trimmed();
  if (listedAs.isEmpty()) {
    return QStringLiteral("No city is listed as '%1', so none is shown and Modify or Delete acts on none. Please "
                          "choose a city from the list, or press Add to add this one.")
        .arg(name);
  }
  // A few of them are enough to show where the name is listed.
  constexpr qsizetype kNamed = 3;
  QStringList places;
  for (const Atlas::PlaceName& place : listedAs.mid(0, kNamed)) {
    places << (place.country.isEmpty() ? place.name : QStringLiteral("%1 (%2)").arg(place.name, place.country));
  }
  QString listed = places.join(QStringLiteral(", "));
  if (listedAs.size() > kNamed) listed += QStringLiteral(" and %1 more").arg(listedAs.size() - kNamed);
  return QStringLiteral("%1: listed as %2. No city bears this name itself, so none is shown and Modify or Delete "
                        "acts on none: please choose the city from the list by its listed name.")
      .arg(name, listed);
}

QString frmEditLongLat::UnlistedCountryWords(const QString& typed) {
  const QString name = typed.trimmed();
  const QStringList now = NameMatch::Successors(name);
  if (!now.isEmpty()) {
    return QStringLiteral("%1 is now several countries: %2. No country is chosen, so Modify or Delete acts on none: "
                          "please choose the one you mean from the list.")
        .arg(name, now.join(QStringLiteral(", ")));
  }
  return QStringLiteral("No country is listed as '%1', so none is chosen and Modify or Delete acts on none. Please "
                        "choose a country from the list, or press Add to add this one.")
      .arg(name);
}

bool frmEditLongLat::ConfirmSecondPlace(const Atlas::PlaceFields& fields, const Atlas::Place& near) {
  const QString typed = NameRule::Stored(fields.name);
  const QString where = near.countryName.isEmpty() ? near.name : QStringLiteral("%1, %2").arg(near.name, near.countryName);
  return messages_.Show({QStringLiteral("Place Already Listed?"),
                         QStringLiteral("%1 is listed within a few km of these coordinates, and '%2' may be another "
                                        "name or spelling of it.\nAdd %2 as a second place all the same?")
                             .arg(where, typed),
                         MessageSink::Icon::Question, MessageSink::Buttons::YesNo}) == MessageSink::Choice::Yes;
}

void frmEditLongLat::cbocCountry_Change() {
  // While the page only shows a city, the zone box holds the city's own; under Add or Modify
  // a zone the user typed stands, whatever country is named.
  if (!atlas_ || cityMode_ == EditMode::None || zoneTyped_) return;
  severalZones_.clear();
  // A look-up runs at every keystroke: a failure other than a held file is left to the Save,
  // which reports what is wrong.
  std::optional<Atlas::Country> country;
  QStringList zones;
  const bool read = LookUp(LookUpOf::CityCountry, QString(), [this] { cbocCountry_Change(); }, [&] {
    const std::optional<qint64> key = CountryMeant(cbocCountry);
    country = key ? atlas_->CountryAt(*key) : std::nullopt;
    if (country) zones = atlas_->ZonesOf(country->key);
  });
  std::sort(zones.begin(), zones.end(), [](const QString& a, const QString& b) {
    return EntryRules::GmtHours(a).value_or(0) < EntryRules::GmtHours(b).value_or(0);
  });
  // Modify keeps the city's own zone while its country is named, read or not: as the page
  // showed it, letter for letter.
  const bool own = cityMode_ == EditMode::Modify && shownZone_.country != 0 &&
                   (read ? country && country->key == shownZone_.country
                         : cbocCountry->currentText() == shownCity_.country);
  if (own) {
    txtCitGMT->setText(shownZone_.zone);
    return;
  }
  // The country could not be read: the zone shown, written for another, is no zone of this one.
  if (!read) {
    txtCitGMT->clear();
    return;
  }
  // A name no country bears (one being typed) changes nothing: Save refuses it whatever the zone.
  if (!country) return;
  // A country whose places lie in several zones has none that is sure to be the place's: the
  // box stands empty until one is typed.
  if (zones.size() > 1) {
    txtCitGMT->clear();
    severalZones_ = {country->name, zones};
    return;
  }
  txtCitGMT->setText(country->zone);
}

void frmEditLongLat::CityTyped() {
  if (!atlas_ || cityMode_ != EditMode::None) return;
  LookUp(LookUpOf::CityTyped, QString(), [this] { CityTyped(); }, [this] { atlas_->Refresh(); });
}

void frmEditLongLat::cboCNTRY_Click() {
  // Under Add or Modify the page keeps the row it began with: an entry picked from the list
  // only puts its name in the box, for Save to judge like a name typed.
  if (countryMode_ != EditMode::None) return;
  ShowCountry();
}

void frmEditLongLat::ChooseTypedCountry(QComboBox* box, bool kept) {
  // Under Add or Modify the Country page's box holds the name to save.
  if (box == cboCNTRY && countryMode_ != EditMode::None) return;
  if (box->currentText().trimmed().isEmpty() || !atlas_) return;
  std::optional<qint64> key;
  if (!LookUp(box == cboCNTRY ? LookUpOf::CountryNamed : LookUpOf::CityCountryNamed,
              QStringLiteral("The countries could not be read."), [this, box] { ChooseTypedCountry(box, true); },
              [&] { key = CountryMeant(box); })) {
    return;
  }
  // Lists that met the file held fill first: the entry is chosen from them.
  ListsFollow();
  if (box == cboCNTRY && !key) {
    // The zone of the country shown before is not the name's: Modify and Delete would act on
    // that row under a name the user never gave it.
    ChooseNoCountry();
    if (kept) {
      TellUnlisted(QStringLiteral("country"), box->currentText());
    } else {
      Tell(UnlistedCountryWords(box->currentText()));
    }
    return;
  }
  if (kept && !key) TellUnlisted(QStringLiteral("country"), box->currentText());
  const int index = key ? box->findData(*key) : -1;
  if (index >= 0 && (index != box->currentIndex() || box->currentText() != box->itemText(index))) {
    if (box == cboCNTRY) {
      SelectCountry(index);
    } else {
      box->setCurrentIndex(index);
    }
  }
  // The city's zone follows the country named, also when this look-up was kept for the file in
  // place of the one made as it was typed.
  if (box == cbocCountry) cbocCountry_Change();
}

std::optional<qint64> frmEditLongLat::CountryShown(const QComboBox* box) const {
  const QString text = box->currentText();
  const auto shows = [&](int index) { return index >= 0 && box->itemText(index) == text; };
  int index = box->currentIndex();
  if (!shows(index)) index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!shows(index)) return std::nullopt;
  return KeyOf(box, index);
}

std::optional<qint64> frmEditLongLat::CountryMeant(const QComboBox* box) const {
  if (const std::optional<qint64> key = CountryShown(box)) return key;
  if (!atlas_) return std::nullopt;
  const std::optional<Atlas::Country> named = atlas_->CountryNamed(box->currentText());
  if (!named) return std::nullopt;
  return named->key;
}

void frmEditLongLat::ShowCountry() {
  const std::optional<qint64> key = KeyOf(cboCNTRY, cboCNTRY->currentIndex());
  if (!key || !atlas_) {
    chosenCountry_ = key;
    shownCountry_ = {};
    txtGMTDiff->clear();
    return;
  }
  // A country that could not be read is not the one chosen, as for a city.
  std::optional<Atlas::Country> country;
  if (!LookUp(LookUpOf::Country, QStringLiteral("The country could not be read."), [this] { ShowCountry(); },
              [&] { country = atlas_->CountryAt(*key); })) {
    return;
  }
  chosenCountry_ = key;
  shownCountry_ = country ? Atlas::Chosen{country->key, country->name, QString()} : Atlas::Chosen{};
  txtGMTDiff->setText(country ? country->zone : QString());
}

// ---- City commands ----

void frmEditLongLat::SetCityMode(EditMode mode) {
  cityMode_ = mode;
  // Everything Save stores of a city but its name is locked while the page only shows it: a
  // hemisphere or country changed by a stray key or click would be stored by the next Modify
  // and Save with the rest. The name box stays open, for choosing a city and naming the one
  // to delete.
  const bool editing = mode != EditMode::None;
  zoneTyped_ = false;
  severalZones_.clear();
  Completing(cmbCityList, !editing);
  for (QWidget* field : std::initializer_list<QWidget*>{txtLat, txtLong, optNorth, optSouth, optEast, optWest,
                                                         cbocCountry, txtCitGMT, cmdSave}) {
    field->setEnabled(editing);
  }
}

void frmEditLongLat::cmdAdd_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  // A name typed is the new place's and stays; the name of the city shown is another place's.
  const int current = cmbCityList->currentIndex();
  const QString typed = cmbCityList->currentText();
  const bool shown = current >= 0 && cmbCityList->itemText(current) == typed;
  SetCityMode(EditMode::Add);
  cmbCityList->setEditText(shown ? QString() : typed);
  txtLat->setText(QStringLiteral("000:00"));
  txtLong->setText(QStringLiteral("000:00"));
  optNorth->setChecked(true);
  optEast->setChecked(true);
  // A new place starts from the zone of the country named where it has one; the zone of the
  // city shown before is not its.
  txtCitGMT->clear();
  cbocCountry_Change();
  cmbCityList->setFocus();
}

void frmEditLongLat::cmdChange_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (!chosenCity_) {
    Refuse(cmbCityList, QStringLiteral("No City Chosen"), QStringLiteral("Please choose the city to modify from the City list."));
    return;
  }
  // Modify starts from the city as stored: a name typed while the page only showed it would
  // otherwise be saved as a rename the user never saw begin. Its place in the list is read
  // without waiting; while another program holds the file the page stays as it is, and
  // Modify is pressed again once it is free.
  std::optional<qint64> position;
  if (!LookUp(LookUpOf::Modify, QStringLiteral("The city could not be read."), nullptr,
              [&] { position = atlas_ ? atlas_->PositionOf(*chosenCity_) : std::nullopt; })) {
    if (lookups_->Holds(SlotOf(LookUpOf::Modify))) {
      // A command is never made unasked.
      lookups_->Forget(SlotOf(LookUpOf::Modify));
      told_ = false;
      lblHeld->setText(QStringLiteral("Another program is using %1 just now, so the city could not be read for "
                                      "Modify: the page is left as it was. Please press Modify again once the file "
                                      "is free.")
                           .arg(QFileInfo(atlas_->File().Path()).fileName()));
    }
    return;
  }
  ShowChosenCity();
  SetCityMode(EditMode::Modify);
  txtLat->setFocus();
}

void frmEditLongLat::ShowChosenCity() {
  const int index = chosenCity_ ? cityNames_->IndexOfKey(*chosenCity_) : -1;
  SelectCity(index);
  // The row as read just now: the list may not yet have heard of a rename another program
  // made, and a Save would write its old name back over it.
  const bool read = chosenCity_ && shownCity_.key == *chosenCity_;
  cmbCityList->setEditText(index < 0 ? QString() : read ? shownCity_.name : cmbCityList->itemText(index));
}

void frmEditLongLat::ChooseTypedCity(bool offerChoice, bool kept) {
  // Under Add or Modify the box holds the name to save.
  if (cityMode_ != EditMode::None || !atlas_) return;
  const QString typed = cmbCityList->currentText().trimmed();
  const int current = cmbCityList->currentIndex();
  const bool shown = current >= 0 && cmbCityList->itemText(current).compare(typed, Qt::CaseInsensitive) == 0;
  // Return on the name of the city shown still offers its namesakes elsewhere.
  if (typed.isEmpty() || (shown && !offerChoice)) return;
  struct Place {
    qint64 key;
    QString shown;
  };
  QList<Place> places;
  Atlas::PlacesCalled called;
  if (!LookUp(LookUpOf::CityNamed, QStringLiteral("The cities could not be read."),
              [this, offerChoice] { ChooseTypedCity(offerChoice, true); },
              [&] { called = atlas_->PlacesCalledBy(typed); })) {
    return;
  }
  for (const Atlas::PlaceName& place : called.own) {
    places.append({place.key, PagedListModel::ShownName(place.name, place.country)});
  }
  ListsFollow();
  if (places.isEmpty()) {
    // The values of the city shown before are not the name's: a Modify, Save or Delete would
    // act on that row under a name the user never gave it.
    ChooseNoCity();
    if (kept) {
      TellUnlisted(QStringLiteral("city"), typed);
    } else {
      Tell(UnlistedCityWords(typed, called.listedAs));
    }
    return;
  }
  if (places.size() == 1) {
    if (!shown) SelectCity(cityNames_->IndexOfKey(places[0].key));
    return;
  }
  // A name that stands in several countries is not taken for any one of them: the user
  // picks the country from a list under the box.
  if (places.size() < 2 || !offerChoice) return;
  // Until the user picks, the page shows no place's values beside the name typed: those of the
  // city shown before are not the name's, and a choice left unmade leaves them empty.
  if (!shown) ChooseNoCity();
  auto* choices = new QMenu(this);
  choices->setObjectName(QStringLiteral("cityChoices"));
  choices->setAttribute(Qt::WA_DeleteOnClose);
  for (const Place& place : places) {
    QString caption = place.shown;
    choices->addAction(caption.replace(u'&', QStringLiteral("&&")), this,
                       [this, key = place.key] { SelectCity(cityNames_->IndexOfKey(key)); });
  }
  choices->popup(cmbCityList->mapToGlobal(QPoint(0, cmbCityList->height())));
}

QString frmEditLongLat::HeldWords(const QString& fileName) {
  return QStringLiteral("Another program is using %1 just now, so nothing was looked up. What you type is kept, and "
                        "the look-up follows once the file is free.")
      .arg(fileName);
}

void frmEditLongLat::ShowHeld(const QString& words) {
  if (!told_ || !atlas_) {
    lblHeld->setText(words);
    return;
  }
  // After the word of a kept look-up, the hold in one line: both have their room.
  lblHeld->setText(toldWord_ + u'\n' +
                   QStringLiteral("%1 is still in use by another program.").arg(QFileInfo(atlas_->File().Path()).fileName()));
}

void frmEditLongLat::Tell(const QString& word) {
  toldWord_ = word;
  told_ = true;
  lblHeld->setText(word);
}

void frmEditLongLat::TellUnlisted(const QString& kind, const QString& name) {
  Tell(QStringLiteral("Another program was using %1 when you chose the %2 '%3', so it was looked up once the file "
                      "was free: no %2 of that name is listed, so none was chosen.")
           .arg(QFileInfo(atlas_->File().Path()).fileName(), kind, name.trimmed()));
}

void frmEditLongLat::Refuse(QWidget* field, const QString& title, const QString& text) {
  messages_.Show({title, text, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
  if (field && field->isEnabled()) field->setFocus();
}

void frmEditLongLat::Refuse(const Atlas::Refused& refusal, bool cityPage) {
  using Field = Atlas::Refused::Field;
  using Reason = Atlas::Refused::Reason;
  const QString kind = cityPage ? QStringLiteral("City") : QStringLiteral("Country");
  QWidget* field = nullptr;
  switch (refusal.field) {
    case Field::Name: field = cityPage ? static_cast<QWidget*>(cmbCityList) : cboCNTRY; break;
    case Field::Country: field = cbocCountry; break;
    case Field::Latitude: field = txtLat; break;
    case Field::Longitude: field = txtLong; break;
    case Field::Zone: field = cityPage ? txtCitGMT : txtGMTDiff; break;
    case Field::NorthSouth: field = optNorth; break;
    case Field::EastWest: field = optEast; break;
    case Field::None: break;
  }
  // Titled by why nothing was written, and by the field where a value was refused.
  QString title = refusal.title;
  switch (refusal.reason) {
    case Reason::Invalid:
      switch (refusal.field) {
        case Field::Name: title = QStringLiteral("Invalid %1").arg(kind); break;
        case Field::Country: title = QStringLiteral("Country Not Found"); break;
        case Field::Latitude: title = QStringLiteral("Invalid Latitude"); break;
        case Field::Longitude: title = QStringLiteral("Invalid Longitude"); break;
        case Field::Zone: title = QStringLiteral("Invalid GMT"); break;
        case Field::NorthSouth:
        case Field::EastWest: title = QStringLiteral("No Side Chosen"); break;
        case Field::None: break;
      }
      break;
    case Reason::Listed: title = QStringLiteral("%1 Already Listed").arg(refusal.field == Field::Country ? QStringLiteral("Country") : kind); break;
    case Reason::NotListed: title = QStringLiteral("Country Not Found"); break;
    case Reason::InUse: title = QStringLiteral("Country In Use"); break;
    case Reason::Gone:
      title = refusal.field == Field::Country ? QStringLiteral("Country Not Found")
                                              : QStringLiteral("%1 No Longer Listed").arg(kind);
      break;
    case Reason::ReadOnly: title = QStringLiteral("Atlas Is Read-Only"); break;
    case Reason::Busy: title = QStringLiteral("Atlas In Use"); break;
    case Reason::DiskFull: title = QStringLiteral("Disk Full"); break;
    // Any other failure is titled by the command it stopped, as the atlas words it ("Place Not
    // Saved"): the text says what became of the file.
    case Reason::Failed: break;
  }
  // The file's own failure, told by the command: nothing the look-ups met is left to tell.
  if (refusal.reason == Reason::Failed || refusal.reason == Reason::ReadOnly || refusal.reason == Reason::DiskFull) {
    lookUpFailure_.ToldByCommand();
  }
  Refuse(field, title, refusal.text);
}

void frmEditLongLat::RefuseUnlisted(QComboBox* list, const QString& kind, const QString& name, const QString& where) {
  const QString lower = kind.toLower();
  const QString choose = QStringLiteral("Please choose the %1 to delete from the %2 list.").arg(lower, kind);
  if (name.isEmpty()) {
    Refuse(list, QStringLiteral("No %1 Chosen").arg(kind), choose);
    return;
  }
  Refuse(list, QStringLiteral("%1 Not Found").arg(kind),
         QStringLiteral("The %1 '%2' is not listed%3, so nothing was deleted. ").arg(lower, name, where) + choose);
}

QStringList frmEditLongLat::PageShown(bool cityPage) const {
  const auto on = [](const QAbstractButton* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
  if (!cityPage) {
    return {cboCNTRY->currentText(), txtGMTDiff->text(), QString::number(static_cast<int>(countryMode_))};
  }
  return {cmbCityList->currentText(), txtLat->text(), txtLong->text(), on(optNorth), on(optEast),
          cbocCountry->currentText(), txtCitGMT->text(), QString::number(static_cast<int>(cityMode_))};
}

int frmEditLongLat::SlotOf(LookUpOf what) {
  switch (what) {
    case LookUpOf::City:
    case LookUpOf::CityTyped:
    case LookUpOf::CityNamed:
    case LookUpOf::CityCountry:
    case LookUpOf::CityCountryNamed: return 0;
    case LookUpOf::Country:
    case LookUpOf::CountryNamed: return 1;
    case LookUpOf::Modify: return 2;
    case LookUpOf::Lists: return 3;
    case LookUpOf::ListsAgain: return 4;
  }
  return 0;
}

bool frmEditLongLat::LookUp(LookUpOf what, const QString& failed, std::function<void()> retry,
                            const std::function<void()>& step) {
  if (!atlas_) return false;
  bool done = false;
  const int slot = SlotOf(what);
  const bool fill = what == LookUpOf::Lists || what == LookUpOf::ListsAgain;
  // The look-ups of what is being typed (the list's completion, the country named for a city
  // and its zone) read the page as it then stands, and keep what was typed since (a zone typed
  // stands): they always follow, as the hint promises.
  const bool typing = what == LookUpOf::CityTyped || what == LookUpOf::CityCountry ||
                      what == LookUpOf::CityCountryNamed;
  const auto made = [&] {
    HeldFileLookup::Kept kept{retry, nullptr, nullptr, QString::number(static_cast<int>(what))};
    // Any other look-up of the user's is made again only over its page as it was.
    if (fill || typing) return kept;
    const bool cityPage = slot != SlotOf(LookUpOf::Country);
    kept.state = [this, cityPage] { return PageShown(cityPage); };
    kept.dropped = [this] {
      const QString word = QStringLiteral("Another program was using %1 when you chose, so that choice was not "
                                          "shown. You have changed the page since, so it is left as you made it: "
                                          "please choose again.")
                               .arg(QFileInfo(atlas_->File().Path()).fileName());
      // It stays until the user's next key, however the file is then: dropped for a look-up that
      // met the hold again, it is told with the hold's word, which goes when the file is free.
      Tell(word);
      if (running_) ShowHeld(HeldWords(QFileInfo(atlas_->File().Path()).fileName()));
    };
    return kept;
  };
  HeldFileLookup::Kept kept = made();
  try {
    const QScopedValueRollback<bool> running(running_, true);
    done = lookups_->Run(atlas_->File(), slot, std::move(kept), step);
    // A name typed (Return on a country's name picks its entry) whose look-up waits for the file.
    const bool named = what == LookUpOf::CityNamed || what == LookUpOf::CountryNamed || what == LookUpOf::Country;
    if (!done && named && lookups_->OriginOf(slot) == QString::number(static_cast<int>(what))) {
      // The values beside the name are another place's until its look-up is made: the page
      // shows none, and the look-up is kept for the page as it now shows.
      if (what == LookUpOf::CityNamed) {
        ShowNoCity();
      } else {
        txtGMTDiff->clear();
      }
      lookups_->Keep(slot, made());
    }
  } catch (const DatabaseError& error) {
    // A look-up only reads: it is told as a read, which changes nothing.
    const QString words = (failed.isEmpty() ? QStringLiteral("The places and countries could not be read.") : failed) +
                          u'\n' + DatabaseErrorText(error, DatabaseStep::Read);
    if (what == LookUpOf::Modify) {
      messages_.Show(
          {QStringLiteral("Database Error"), words, MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
      lookUpFailure_.ToldByCommand();
      return false;
    }
    // Made at a key or a pick: a box would open under the user's fingers and take the keys
    // typed after the first.
    lookUpFailure_.Met(words);
    told_ = false;
    // One paragraph on the line, which has the room for it so.
    lblHeld->setText(QString(words).replace(u'\n', u' '));
    return false;
  }
  // The file is free: lists that met it held follow now, after the step's own work.
  if (done && listsWanted_ && !listsLoaded_) QMetaObject::invokeMethod(this, [this] { ListsFollow(); }, Qt::QueuedConnection);
  return done;
}

void frmEditLongLat::ReportWriteFailure(const QString& title, const QString& what, const std::exception& error) {
  lookUpFailure_.ToldByCommand();
  // A read of the command that failed stopped it before it wrote: said as a write's step.
  messages_.Show({title, what + QStringLiteral("\n") + DatabaseErrorText(error, DatabaseStep::Write),
                  MessageSink::Icon::Exclamation, MessageSink::Buttons::Ok});
}

void frmEditLongLat::cmdSave_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (cityMode_ == EditMode::None || !atlas_) return;
  const QString typed = cmbCityList->currentText();
  // A place's zone is its own: where no zone of its country is sure to be it, it is asked for.
  if (EntryRules::Typed(txtCitGMT->displayText()).isEmpty()) {
    QString why;
    if (!severalZones_.country.isEmpty()) {
      why = QStringLiteral(" The places of %1 lie in several zones (%2), so the country's own is not taken for "
                           "a place of it.")
                .arg(severalZones_.country, severalZones_.zones.join(QStringLiteral(", ")));
    }
    Refuse(txtCitGMT, QStringLiteral("Invalid GMT"),
           QStringLiteral("No time zone is typed, so the place was not saved.") + why +
               QStringLiteral("\nPlease type the place's difference from GMT in the Time Zone box: a sign, the hours "
                              "and the minutes (00 to 59), from -12.00 to +14.00, such as +05.30 or -08.00."));
    return;
  }
  Atlas::PlaceFields fields;
  fields.name = typed;
  fields.latitude = txtLat->displayText();
  fields.longitude = txtLong->displayText();
  // No button ticked gives no letter: the atlas refuses it, naming the side to choose.
  fields.ns = optNorth->isChecked() ? QStringLiteral("N") : optSouth->isChecked() ? QStringLiteral("S") : QString();
  fields.ew = optEast->isChecked() ? QStringLiteral("E") : optWest->isChecked() ? QStringLiteral("W") : QString();
  // The zone as the box shows it: the city's own, unless the user typed another or named
  // another country (cbocCountry_Change).
  fields.zone = txtCitGMT->displayText();
  // A country entry shown stands for its row, whatever its spelling; a name typed is looked up
  // by the atlas with the write.
  fields.country = CountryShown(cbocCountry).value_or(0);
  fields.countryTyped = cbocCountry->currentText();
  const bool adding = cityMode_ == EditMode::Add;
  if (adding) {
    std::optional<Atlas::Place> near;
    try {
      BusyPointer busy;
      near = atlas_->PlaceNearByName(fields);
    } catch (const DatabaseError& error) {
      ReportWriteFailure(QStringLiteral("Place Not Saved"), QStringLiteral("The cities could not be read."), error);
      return;
    }
    if (near && !ConfirmSecondPlace(fields, *near)) {
      cmbCityList->setFocus();
      return;
    }
    // The question may have taken a while.
    if (!atlas_ || cityMode_ != EditMode::Add) return;
  }
  const Atlas::Written written = [&] {
    BusyPointer busy;
    if (adding) return atlas_->SavePlace(fields, Atlas::PlaceWrite::Add);
    return atlas_->SavePlace(fields, Atlas::PlaceWrite::Modify, ChosenCity());
  }();
  if (!written) {
    Refuse(*written.refusal, true);
    return;
  }
  SetCityMode(EditMode::None);
  // The lists were read anew as the atlas told its change.
  SelectCity(cityNames_->IndexOfKey(*written.key));
}

Atlas::Chosen frmEditLongLat::ChosenCity() const {
  if (!chosenCity_ || shownCity_.key != *chosenCity_) return {chosenCity_.value_or(0), QString(), QString()};
  return shownCity_;
}

Atlas::Chosen frmEditLongLat::ChosenCountry() const {
  if (!chosenCountry_ || shownCountry_.key != *chosenCountry_) return {chosenCountry_.value_or(0), QString(), QString()};
  return shownCountry_;
}

void frmEditLongLat::cmdDelete_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (!atlas_) return;
  const QString city = cmbCityList->currentText().trimmed();
  const QString country = cbocCountry->currentText().trimmed();
  // The entry chosen is the row Delete acts on, of two of one name too; a name typed over it
  // is the place of that name in the country shown.
  std::optional<Atlas::Chosen> key;
  const int current = cmbCityList->currentIndex();
  if (chosenCity_ && current >= 0 && cmbCityList->itemText(current) == cmbCityList->currentText()) key = ChosenCity();
  try {
    if (!key && !city.isEmpty()) {
      BusyPointer busy;
      if (!country.isEmpty()) {
        // The place of the name in the country shown, by its own name or another of its.
        const std::optional<qint64> in = CountryMeant(cbocCountry);
        const std::optional<Atlas::Place> place = in ? atlas_->PlaceNamed(city, *in) : std::nullopt;
        if (place) key = Atlas::Chosen{place->key, place->name, place->countryName};
      } else {
        // No country named (a name found nowhere, a choice among namesakes left unmade): only a
        // name one place bears as its own is that place.
        const QList<Atlas::PlaceName> named = atlas_->PlacesNamed(city);
        if (named.size() > 1) {
          Refuse(cmbCityList, QStringLiteral("Choose the City"),
                 QStringLiteral("%1 cities are listed as '%2', so nothing was deleted. Please choose the one to "
                                "delete: press Enter in the City box to see them with their countries.")
                     .arg(named.size())
                     .arg(city));
          return;
        }
        if (named.size() == 1) key = Atlas::Chosen{named[0].key, named[0].name, named[0].country};
      }
    }
  } catch (const DatabaseError& error) {
    ReportWriteFailure(QStringLiteral("Place Not Deleted"), QStringLiteral("The cities could not be read."), error);
    return;
  }
  if (!key) {
    RefuseUnlisted(cmbCityList, QStringLiteral("City"), city,
                   country.isEmpty() ? QString() : QStringLiteral(" in ") + country);
    return;
  }
  // The question names the row that goes, as listed: a name typed may have found it by
  // another of its names ("Danzig" deletes Gdansk).
  if (!ConfirmDelete(QStringLiteral("Delete City"),
                     QStringLiteral("Delete %1, %2 from the list of cities?\nPersons already saved keep their "
                                    "coordinates.")
                         .arg(key->name.isEmpty() ? city : key->name, key->country.isEmpty() ? country : key->country))) {
    return;
  }
  const int index = std::max(cmbCityList->currentIndex(), 0);
  const Atlas::Written written = [&] {
    BusyPointer busy;
    return atlas_->DeletePlace(*key);
  }();
  if (!written) {
    Refuse(*written.refusal, true);
    return;
  }
  SetCityMode(EditMode::None);
  SelectCity(index);
}

// One click must not take a place out of the atlas: the question names it, and No, the answer
// that keeps it, is the default.
bool frmEditLongLat::ConfirmDelete(const QString& title, const QString& question) {
  return messages_.Show({title, question, MessageSink::Icon::Question, MessageSink::Buttons::YesNo}) ==
         MessageSink::Choice::Yes;
}

// ---- Country commands ----

void frmEditLongLat::SetCountryMode(EditMode mode) {
  countryMode_ = mode;
  const bool editing = mode != EditMode::None;
  Completing(cboCNTRY, !editing);
  txtGMTDiff->setEnabled(editing);
  cmdCSave->setEnabled(editing);
}

void frmEditLongLat::cmdCAdd_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  SetCountryMode(EditMode::Add);
  cboCNTRY->setEditText(QString());
  txtGMTDiff->setText(QStringLiteral("+00.00"));
  cboCNTRY->setFocus();
}

void frmEditLongLat::cmdCModify_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (!chosenCountry_) {
    Refuse(cboCNTRY, QStringLiteral("No Country Chosen"),
           QStringLiteral("Please choose the country to modify from the Country list."));
    return;
  }
  // Modify starts from the country as stored: keys typed while the page only showed it (the
  // digits of a difference meant for the locked box land in the name) are let go.
  const int index = cboCNTRY->findData(*chosenCountry_);
  SelectCountry(index);
  cboCNTRY->setEditText(index < 0 ? QString() : cboCNTRY->itemText(index));
  SetCountryMode(EditMode::Modify);
  cboCNTRY->setFocus();
}

void frmEditLongLat::cmdCSave_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (countryMode_ == EditMode::None || !atlas_) return;
  const QString typed = cboCNTRY->currentText();
  const QString zone = txtGMTDiff->displayText();
  const bool adding = countryMode_ == EditMode::Add;
  const Atlas::Chosen self = adding ? Atlas::Chosen() : ChosenCountry();
  std::optional<Atlas::Written> saved;
  try {
    if (!adding) {
      // A rename asks first, counting the places that follow, when the atlas would take it:
      // what it would refuse is told without a question.
      const std::optional<Atlas::Country> old = atlas_->CountryAt(self.key);
      const Atlas::CountryChange change = atlas_->JudgeCountryChange(self, typed, zone);
      if (change.refusal) {
        Refuse(*change.refusal, false);
        return;
      }
      if (old && change.name != old->name && !ConfirmRename(*old, change)) {
        // The name is still being edited.
        cboCNTRY->setFocus();
        return;
      }
      // The question may have taken a while: the atlas judges the write again.
      if (!atlas_) return;
    }
    BusyPointer busy;
    saved = adding ? atlas_->AddCountry(typed, zone) : atlas_->ChangeCountry(self, typed, zone);
  } catch (const DatabaseError& error) {
    ReportWriteFailure(QStringLiteral("Country Not Saved"), QStringLiteral("The country could not be saved."), error);
    return;
  }
  const Atlas::Written& written = *saved;
  if (!written) {
    Refuse(*written.refusal, false);
    return;
  }
  SetCountryMode(EditMode::None);
  // The lists were read anew as the atlas told its change; the city shown keeps its place.
  SelectCountry(cboCNTRY->findData(*written.key));
  if (chosenCity_) {
    const QSignalBlocker block(cmbCityList);
    cmbCityList->setCurrentIndex(cityNames_->IndexOfKey(*chosenCity_));
  }
  cbocCountry_Change();
}

void frmEditLongLat::cmdCDel_Click() {
  const LookUpFailure::CommandRun command(lookUpFailure_);
  if (!atlas_) return;
  const QString country = cboCNTRY->currentText().trimmed();
  // The entry chosen is the row Delete acts on, however it is spelled; a name typed is the
  // row it names, when only one bears it.
  std::optional<qint64> key = CountryShown(cboCNTRY);
  // The row as the list showed it: one another program renamed since is refused as gone.
  QString shown = key ? cboCNTRY->currentText() : QString();
  std::optional<Atlas::Country> row;
  try {
    if (!key && !country.isEmpty()) {
      BusyPointer busy;
      const QList<Atlas::Country> named = atlas_->CountriesNamed(country);
      if (named.size() > 1) {
        Refuse(cboCNTRY, QStringLiteral("Choose the Country"),
               QStringLiteral("%1 countries are listed as '%2', so nothing was deleted. Please choose the one to "
                              "delete from the Country list.")
                   .arg(named.size())
                   .arg(country));
        return;
      }
      if (!named.isEmpty()) {
        key = named.first().key;
        shown = named.first().name;
      }
    }
    if (key) row = atlas_->CountryAt(*key);
  } catch (const DatabaseError& error) {
    ReportWriteFailure(QStringLiteral("Country Not Deleted"), QStringLiteral("The countries could not be read."), error);
    return;
  }
  if (!row) {
    RefuseUnlisted(cboCNTRY, QStringLiteral("Country"), country, QString());
    return;
  }
  // A country any place lies in stays: the atlas says so, and nothing is asked.
  bool empty = false;
  try {
    empty = atlas_->PlaceCount(row->key) == 0;
  } catch (const DatabaseError&) {
    empty = false;
  }
  if (empty && !ConfirmDelete(QStringLiteral("Delete Country"),
                              QStringLiteral("Delete %1 from the list of countries?\nNo city lies in it.").arg(shown))) {
    return;
  }
  const int index = std::max(cboCNTRY->currentIndex(), 0);
  const Atlas::Written written = [&] {
    BusyPointer busy;
    return atlas_->DeleteCountry({row->key, shown, QString()});
  }();
  if (!written) {
    Refuse(*written.refusal, false);
    return;
  }
  SetCountryMode(EditMode::None);
  SelectCountry(index);
}

QString frmEditLongLat::CityCount(qint64 count, const QString& one, const QString& many) {
  // Written the same whatever the machine's language, as the rest of the window is.
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + u' ' + (count == 1 ? one : many);
}

bool frmEditLongLat::ConfirmRename(const Atlas::Country& old, const Atlas::CountryChange& change) {
  const QString follow =
      change.places == 0 ? QStringLiteral("No city lies in %1.").arg(old.name)
                         : QStringLiteral("Its %1 with it and will be listed under %2.")
                               .arg(CityCount(change.places, QStringLiteral("city goes"), QStringLiteral("cities go")),
                                    change.name);
  return messages_.Show({QStringLiteral("Rename Country"),
                         QStringLiteral("Rename the country %1 to %2?\n").arg(old.name, change.name) + follow +
                             QStringLiteral("\nPersons already saved keep the country they were saved with."),
                         MessageSink::Icon::Question, MessageSink::Buttons::YesNo}) == MessageSink::Choice::Yes;
}

// ---- Calculation and details ----

void frmEditLongLat::cmdSaveAyanKundStyle_Click() {
  const int ayanamsha = ayanamsha_->checkedId();
  if (ayanamsha == CustomAyanamsha::kAyanType && !CustomAyanamsha::Complete(*txtCustAyan)) {
    const MessageSink::Message refusal = CustomAyanamsha::Refusal();
    Refuse(txtCustAyan, refusal.title, refusal.text);
    return;
  }
  UserSettings user(settings_);
  if (ayanamsha > 0) user.SetAyanType(ayanamsha);
  if (ayanamsha == CustomAyanamsha::kAyanType) user.SetCustAyan(txtCustAyan->displayText());
  if (nodes_->checkedId() > 0) user.SetRahuKetuMode(nodes_->checkedId());
}

void frmEditLongLat::cmdSaveYourDet_Click() {
  if (YourDetails::Save(txtName->text(), txtAddress->text())) return;
  // Said, since a save that did not stick looks like one that did: the boxes keep the texts.
  const QFileInfo file(clsIni::FilePath(QString()));
  Refuse(txtName, QStringLiteral("Details Not Saved"),
         QStringLiteral("Your name and address could not be written to the settings file %1: its folder %2 may be "
                        "read-only, or its disk full. What you typed stays in the boxes. Please make the folder "
                        "writable or free some space on its disk, then press Save Details again.")
             .arg(QDir::toNativeSeparators(file.absoluteFilePath()), QDir::toNativeSeparators(file.absolutePath())));
}
