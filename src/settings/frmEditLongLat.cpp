// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmEditLongLat.h"

#include <utility>

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/config/UserSettings.h"
#include "engine/config/clsIni.h"
#include "engine/config/YourDetails.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"
#include "settings/CityOptionsPage.h"
#include "settings/CountryNameCompleter.h"
#include "settings/CountryOptionsPage.h"
#include "settings/CustomAyanamsha.h"
#include "shell/HeldFileLookup.h"

namespace {

constexpr int kDetailsLength = 254;

}  // namespace

using namespace OptionsControls;

frmEditLongLat::frmEditLongLat(SettingsStore& settings, Atlas& atlas, MessageSink& messages, QWidget* parent)
    : QDialog(parent), settings_(settings), atlas_(&atlas), messages_(messages, this) {
  setWindowTitle(QStringLiteral("Options"));

  EditTab = new QTabWidget;
  // Both country boxes list the one list: it is read, and its names folded, once for both.
  // The tab control's pages, which hold the boxes, go before it.
  countries_ = new CountryListModel(EditTab);
  city_ = new CityOptionsPage(*this, atlas, countries_);
  country_ = new CountryOptionsPage(*this, atlas, countries_);
  auto* calculationPage = new QWidget;
  auto* detailsPage = new QWidget;
  BuildCalculationTab(calculationPage);
  BuildDetailsTab(detailsPage);
  EditTab->addTab(city_, QStringLiteral("C&ity..."));
  EditTab->addTab(country_, QStringLiteral("Co&untry..."));
  ShowPageControls();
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

  // The keys of both pages are wired here, in this order: the word of what became of a kept
  // look-up goes at the user's next key on either page, before that key's own look-up says
  // anything.
  for (QWidget* page : std::initializer_list<QWidget*>{city_, country_}) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
      connect(edit, &QLineEdit::textEdited, this, [this] {
        if (!told_) return;
        told_ = false;
        lblHeld->clear();
      });
    }
  }
  connect(EditTab, &QTabWidget::currentChanged, this, [this] { EditTab_Click(); });
  connect(cmbCityList, &QComboBox::activated, this, [this] { city_->cmbCityList_Click(); });
  connect(cmbCityList->lineEdit(), &QLineEdit::textEdited, this, [this] { city_->CityTyped(); });
  connect(cmbCityList->lineEdit(), &QLineEdit::returnPressed, this, [this] { city_->ChooseTypedCity(true, false); });
  connect(cmbCityList->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { city_->ChooseTypedCity(false, false); });
  connect(cbocCountry->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { ChooseTypedCountry(cbocCountry, false); });
  connect(cboCNTRY->lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseTypedCountry(cboCNTRY, false); });
  connect(cbocCountry, &QComboBox::editTextChanged, this, [this] { city_->cbocCountry_Change(); });
  connect(txtCitGMT, &QLineEdit::textEdited, this, [this] { city_->ZoneTyped(); });
  connect(cbocCountry, &QComboBox::activated, this, [this] { city_->cbocCountry_Change(); });
  connect(cboCNTRY, &QComboBox::activated, this, [this] { country_->cboCNTRY_Click(); });
  // Any key on the City and Country pages fills lists that met the file held, once it is free.
  for (QWidget* page : std::initializer_list<QWidget*>{city_, country_}) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
      connect(edit, &QLineEdit::textEdited, this, [this] { ListsFollow(); });
    }
  }
  connect(cmdSaveAyanKundStyle, &QPushButton::clicked, this, &frmEditLongLat::cmdSaveAyanKundStyle_Click);
  connect(cmdSaveYourDet, &QPushButton::clicked, this, &frmEditLongLat::cmdSaveYourDet_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  // A write made anywhere, this window's own too, comes back as Changed once committed.
  connect(atlas_, &Atlas::Changed, this, &frmEditLongLat::AtlasChanged);
  connect(atlas_, &Atlas::CountryRenamed, this, &frmEditLongLat::CountryRenamed);
  connect(atlas_, &QObject::destroyed, this, &frmEditLongLat::AtlasGone);
}

void frmEditLongLat::ShowPageControls() {
  lblCity = city_->lblCity;
  cmbCityList = city_->cmbCityList;
  lblLat = city_->lblLat;
  txtLat = city_->txtLat;
  lblLong = city_->lblLong;
  txtLong = city_->txtLong;
  optNorth = city_->optNorth;
  optSouth = city_->optSouth;
  optEast = city_->optEast;
  optWest = city_->optWest;
  lblCountry = city_->lblCountry;
  cbocCountry = city_->cbocCountry;
  lblCitGMT = city_->lblCitGMT;
  txtCitGMT = city_->txtCitGMT;
  cmdAdd = city_->cmdAdd;
  cmdChange = city_->cmdChange;
  cmdSave = city_->cmdSave;
  cmdDelete = city_->cmdDelete;
  lblCNTRY = country_->lblCNTRY;
  cboCNTRY = country_->cboCNTRY;
  lblGMTDiff = country_->lblGMTDiff;
  txtGMTDiff = country_->txtGMTDiff;
  cmdCAdd = country_->cmdCAdd;
  cmdCModify = country_->cmdCModify;
  cmdCSave = country_->cmdCSave;
  cmdCDel = country_->cmdCDel;
  picCountry = country_->picCountry;
}

frmEditLongLat::EditMode frmEditLongLat::CityMode() const { return city_->Mode(); }
frmEditLongLat::EditMode frmEditLongLat::CountryMode() const { return country_->Mode(); }
void frmEditLongLat::cmbCityList_Click() { city_->cmbCityList_Click(); }
void frmEditLongLat::cbocCountry_Change() { city_->cbocCountry_Change(); }
void frmEditLongLat::cboCNTRY_Click() { country_->cboCNTRY_Click(); }
void frmEditLongLat::cmdAdd_Click() { city_->cmdAdd_Click(); }
void frmEditLongLat::cmdChange_Click() { city_->cmdChange_Click(); }
void frmEditLongLat::cmdSave_Click() { city_->cmdSave_Click(); }
void frmEditLongLat::cmdDelete_Click() { city_->cmdDelete_Click(); }
void frmEditLongLat::cmdCAdd_Click() { country_->cmdCAdd_Click(); }
void frmEditLongLat::cmdCModify_Click() { country_->cmdCModify_Click(); }
void frmEditLongLat::cmdCSave_Click() { country_->cmdCSave_Click(); }
void frmEditLongLat::cmdCDel_Click() { country_->cmdCDel_Click(); }

frmEditLongLat::~frmEditLongLat() {
  // The base classes hide the window and take the focus from its boxes, which ends their edits
  // and emits what the handlers above listen to; by then this is no longer a whole
  // frmEditLongLat, so no child's signal may reach it any more.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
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

bool frmEditLongLat::LoadLists() {
  if (listsLoaded_ || !atlas_) return listsLoaded_;
  BusyPointer busy;
  // What is typed while the file is held stays: the fills below empty the boxes they fill.
  const QString city = cmbCityList->currentText();
  const QString country = cboCNTRY->currentText();
  const bool read = LookUp(LookUpOf::Lists, QStringLiteral("The places and countries could not be read."),
                           [this] { ListsFollow(); }, [this] {
                             FillCountryLists();
                             city_->FillCityList();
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
  if (city_->Mode() == EditMode::None && cmbCityList->currentText().isEmpty()) city_->SelectCity(0);
  if (country_->Mode() == EditMode::None && cboCNTRY->currentText().isEmpty()) country_->SelectCountry(0);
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
           city_->FillCityList();
         });
  city_->KeepChosen(city);
  country_->KeepChosen(country);
  const QSignalBlocker block(cbocCountry);
  cbocCountry->setEditText(cityCountry);
}

void frmEditLongLat::CountryRenamed(const QString& from, const QString& to) {
  // Each box stands for the row it shows: the one renamed shows its new name, whatever page or
  // mode it is in, so that no Save names a country that is no longer listed.
  city_->CountryRenamed(from, to);
  country_->CountryRenamed(from, to);
}

void frmEditLongLat::AtlasGone() {
  // The program dropped the atlas with its database: nothing is left to list or write, and the
  // pages that would are shut.
  for (int tab : {0, 1}) EditTab->setTabEnabled(tab, false);
  listsLoaded_ = false;
  country_->AtlasGone();
  {
    const QSignalBlocker blockCity(cbocCountry);
    const QSignalBlocker blockCountry(cboCNTRY);
    countries_->SetCountries({});
  }
  city_->AtlasGone();
}

void frmEditLongLat::EditTab_Click() {
  const int tab = EditTab->currentIndex();
  if ((tab != 0 && tab != 1) || !atlas_) return;
  BusyPointer busy;
  listsWanted_ = true;
  // Both lists go back to their first entry, and an Add or Modify left pending on either
  // page ends unsaved: its Save would otherwise store the first entry's values.
  city_->SetCityMode(EditMode::None);
  country_->SetCountryMode(EditMode::None);
  if (!LoadLists()) return;
  city_->SelectCity(0);
  country_->SelectCountry(0);
}

void frmEditLongLat::ChooseTypedCountry(QComboBox* box, bool kept) {
  // Under Add or Modify the Country page's box holds the name to save.
  if (box == cboCNTRY && country_->Mode() != EditMode::None) return;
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
    country_->ChooseNoCountry();
    if (kept) {
      TellUnlisted(QStringLiteral("country"), box->currentText());
    } else {
      Tell(CountryOptionsPage::UnlistedCountryWords(box->currentText()));
    }
    return;
  }
  if (kept && !key) TellUnlisted(QStringLiteral("country"), box->currentText());
  const int index = key ? box->findData(*key) : -1;
  if (index >= 0 && (index != box->currentIndex() || box->currentText() != box->itemText(index))) {
    if (box == cboCNTRY) {
      country_->SelectCountry(index);
    } else {
      box->setCurrentIndex(index);
    }
  }
  // The city's zone follows the country named, also when this look-up was kept for the file in
  // place of the one made as it was typed.
  if (box == cbocCountry) city_->cbocCountry_Change();
}

std::optional<qint64> frmEditLongLat::CountryShown(const QComboBox* box) const {
  const QString text = box->currentText();
  const auto shows = [&](int index) { return index >= 0 && box->itemText(index) == text; };
  int index = box->currentIndex();
  if (!shows(index)) index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!shows(index)) return std::nullopt;
  return OptionsControls::KeyOf(box, index);
}

std::optional<qint64> frmEditLongLat::CountryMeant(const QComboBox* box) const {
  if (const std::optional<qint64> key = CountryShown(box)) return key;
  if (!atlas_) return std::nullopt;
  const std::optional<Atlas::Country> named = atlas_->CountryNamed(box->currentText());
  if (!named) return std::nullopt;
  return named->key;
}

// ---- What the City and Country pages share ----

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
    kept.state = [this, cityPage] { return cityPage ? city_->PageShown() : country_->PageShown(); };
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
        city_->ShowNoCity();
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

// One click must not take a place out of the atlas: the question names it, and No, the answer
// that keeps it, is the default.
bool frmEditLongLat::ConfirmDelete(const QString& title, const QString& question) {
  return messages_.Show({title, question, MessageSink::Icon::Question, MessageSink::Buttons::YesNo}) ==
         MessageSink::Choice::Yes;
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
