// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/EntryRules.h"
#include "platform/Database.h"
#include "shell/EntryScreen.h"
#include "shell/clsHints.h"

class PrintServices;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class SettingsWindows;
class mdiMother;

// The entry screen: the report mode and the language, the birth data of one person
// (Horoscope and Varshaphala) or of a couple (Marriage), the checks of those fields, and
// Generate, which casts the charts of the mode and opens the report at its first topic.
//
// Handlers run for the user's actions and, where the program selects an entry or a button
// itself, the selecting code calls the same handler (Select... below); Qt's own signals for
// changes made by code are not relied on.
class frmLogin : public QWidget, public EntryScreen {
  Q_OBJECT

 public:
  // Windows the screen opens: the Options dialog and the print dialog. Both must outlive it.
  struct Neighbours {
    SettingsWindows* settings = nullptr;
    PrintServices* print = nullptr;
  };
  // The present moment, for Cast for Now and the Varshaphala year; tests set their own.
  using Clock = std::function<QDateTime()>;

  explicit frmLogin(Neighbours neighbours, QWidget* parent = nullptr);
  ~frmLogin() override;

  // ---- EntryScreen ----
  // The window, loaded (Form_Load) on the first call.
  QWidget* Form() override;
  bool IsShown() const override { return isVisible(); }
  // Generate and, when it went through, the print dialog over the main window.
  void PrintHoro() override;

  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // ---- Lifecycle ----
  // Page colours, the language list, the saved language and mode. Once per run.
  void Form_Load();
  // Each time the screen comes into view: fresh charts of the mode, a fresh hints object and
  // the main window's caption.
  void Form_Activate();

  // ---- Report modes ----
  // Selects the mode's button and runs its handler, as the user's click does. 1 Horoscope,
  // 2 Marriage, 4 Varshaphala; any other number selects nothing.
  void SelectMode(int mode);
  void cmdHoroscope_Click();
  void cmdMatch_Click();
  void cmdVarshaphala_Click();
  void cmdOptions_Click();

  // ---- AM/PM (index 0 AM, 1 PM) ----
  // Selects the button and runs its handler.
  void SelectAMPM(int index);
  void SelectBoyAMPM(int index);
  void SelectGalAMPM(int index);
  void optAMPM_Click(int index);
  void optBoyAMPM_Click(int index);
  void optGalAMPM_Click(int index);

  // ---- Language ----
  void FillLanguageList();
  // Selects the entry and applies the language, as picking it does.
  void SelectLanguage(int index);
  void cmbLangu_Click();

  // ---- Fields ----
  // The empty values of the date, time, coordinate and GMT fields of both frames.
  void ResetEntryFields();
  // Selects a time-correction entry and runs its handler.
  void SelectTimeCorrection(QComboBox* list, int index);
  void cmbTimeCorr_Click();
  void cmbBoyTCorr_Click();
  void cmbGalTCorr_Click();
  // The checks run as the focus leaves a field of the single frame. On a refusal the field
  // keeps the focus with its text selected, and the warning follows as soon as the focus
  // change is over. True when the value passes.
  bool txtBDate_Validate();
  bool txtBTime_Validate();
  bool txtGMT_Validate();
  bool txtLati_Validate();
  bool txtLongi_Validate();
  // The AM/PM button that fits the time, selected as the user would.
  void txtBTime_LostFocus();
  void txtBoyTime_LostFocus();
  void txtGalTime_LostFocus();
  void TextNS_LostFocus();
  void TextEW_LostFocus();

  // ---- Generate ----
  // The whole-entry check: one warning per failing group, date, time, latitude, longitude.
  bool ValidateEntry();
  // Generate; true when the report was opened.
  bool cmdGenerate_Click();
  void cmdNowCast_Click();
  // Releases the four charts and makes those of the mode, each given the databases.
  void CreateEngines();

  // ---- Controls ----
  QGroupBox* fraMode;
  QRadioButton* cmdHoroscope;
  QRadioButton* cmdMatch;
  QRadioButton* cmdVarshaphala;
  QLabel* lblLangu;
  QComboBox* cmbLangu;

  QStackedWidget* fraPersons;
  QGroupBox* frmSingleGuy;
  QComboBox* cmbPerson;
  std::array<QRadioButton*, 2> optMF;
  QLineEdit* txtBDate;
  QLineEdit* txtBTime;
  std::array<QRadioButton*, 2> optAMPM;
  QPushButton* cmdNowCast;
  QComboBox* cmbCountry;
  QLineEdit* txtGMT;
  QComboBox* cmbCity;
  QLineEdit* txtLati;
  QLineEdit* TextNS;
  QLineEdit* txtLongi;
  QLineEdit* TextEW;
  QComboBox* cmbTimeCorr;
  QLineEdit* txtTimeCorr;

  QGroupBox* frmMatch;
  QComboBox* cmbBoyName;
  QLineEdit* txtBoyDate;
  QLineEdit* txtBoyTime;
  std::array<QRadioButton*, 2> optBoyAMPM;
  QComboBox* cmbBoyPlace;
  QComboBox* cmbBoyCountry;
  QLineEdit* txtBoyLatti;
  QLineEdit* txtBoyNS;
  QLineEdit* txtBoyLongi;
  QLineEdit* txtBoyEW;
  QLineEdit* txtBoyGMT;
  QComboBox* cmbBoyTCorr;
  QLineEdit* txtBoyTCorr;
  QComboBox* cmbGalName;
  QLineEdit* txtGalDate;
  QLineEdit* txtGalTime;
  std::array<QRadioButton*, 2> optGalAMPM;
  QComboBox* cmbGalPlace;
  QComboBox* cmbGalCountry;
  QLineEdit* txtGalLatti;
  QLineEdit* txtGalNS;
  QLineEdit* txtGalLongi;
  QLineEdit* txtGalEW;
  QLineEdit* txtGalGMT;
  QComboBox* cmbGalTCorr;
  QLineEdit* txtGalTCorr;

  QPushButton* cmdOptions;
  QPushButton* cmdGenerate;
  QLabel* lblHints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One person's controls, so the single person, the boy and the girl share their code.
  struct PersonControls {
    QComboBox* name;
    std::array<QRadioButton*, 2>* sex;  // null for the couple: the boy is male, the girl not
    QLineEdit* date;
    QLineEdit* time;
    std::array<QRadioButton*, 2>* ampm;
    QComboBox* place;
    QComboBox* country;
    QLineEdit* gmt;
    QLineEdit* latitude;
    QLineEdit* ns;
    QLineEdit* longitude;
    QLineEdit* ew;
    QComboBox* timeCorrList;
    QLineEdit* timeCorr;
  };
  PersonControls Single();
  PersonControls Boy();
  PersonControls Gal();
  QList<PersonControls> PersonsOfMode();
  EntryRules::BirthEntry EntryOf(const PersonControls& person, bool male) const;

  void BuildModeFrame();
  void BuildSingleFrame();
  void BuildCoupleFrame();
  // The boy's or the girl's fields, one cell per row of the couple frame.
  QList<QWidget*> BuildPartner(bool boy);
  void WireFields();

  void ShowFrames(int mode);
  void WriteStartMode(const QString& mode);
  void ApplyTimeHalf(std::array<QRadioButton*, 2>& pair, QLineEdit* time, int index);
  void SelectHalf(std::array<QRadioButton*, 2>& pair, int index, void (frmLogin::*handler)(int));
  void WriteTimeCorrection(QComboBox* list, QLineEdit* field);
  void PostHint(int hint);
  void Warn(const EntryRules::Warning& warning);
  // A field that refused its value takes the focus back; its warning is shown next.
  bool CheckField(QLineEdit* field, bool passes, const EntryRules::Warning& warning);
  void ShowFieldRefusal();
  void FieldEntered(QWidget* field);
  void FieldLeft(QWidget* field);
  bool GmtOfModeReadable();

  bool GenerateHoroscope();
  bool GenerateMatch();
  bool GenerateVarshaphala();
  void PlaceNameBar();
  void FillYearList(int birthYear);
  void SetYearSelectorShown(bool shown);
  void HideEntry();
  void SetToolbarStates();

  mdiMother* Main() const;

  Neighbours n_;
  Clock clock_;
  bool loaded_ = false;
  std::optional<clsHints> hints_;
  // The language list, open from the filling of the list to the end of the run.
  std::optional<Database> langs_;
  QButtonGroup* modeGroup_;
  // A field check that failed, waiting for its warning.
  struct Refusal {
    QLineEdit* field;
    EntryRules::Warning warning;
  };
  std::optional<Refusal> refusal_;
  // Set while a refused field takes the focus back, so the field that lost it is not checked.
  bool refocusing_ = false;
  QWidget* focused_ = nullptr;
};
