// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWizard>
#include <functional>

#include "texts/PageStyle.h"

class MessageSink;
class QLabel;
class QLineEdit;
class QRadioButton;
class SettingsStore;

// The setup wizard: chart style and ayanamsha, the motion of Rahu and Ketu, the user's own
// name and address, and the regional rules for varna and Manglik, on five pages and a last
// one. It offers the choices the Options window offers and always starts from the program's
// defaults, not from the settings in force; the name and address start empty. Finish stores
// every choice (a custom ayanamsha with a gap is refused first); Cancel, Esc and closing the
// window store only that setup is done, after a message. Either way it ends with `closed`,
// which the start-up uses to go on.
class frmWizard : public QWizard {
  Q_OBJECT

 public:
  enum PageId { Step1 = 1, Step2, Step3, Step4, Step5, StepFinal };

  // The store and sink must outlive the window. `chartInForce`, when given, is the chart
  // record in force, whose style Finish brings in line with the stored one.
  frmWizard(SettingsStore& settings, MessageSink& messages, QWidget* parent = nullptr,
            std::function<void()> closed = {}, KundaliColors* chartInForce = nullptr);

  // The page shown, 1 to 6.
  int CurrentPage() const { return currentId(); }
  QAbstractButton* cmdBack() const { return button(BackButton); }
  QAbstractButton* cmdNext() const { return button(NextButton); }
  QAbstractButton* cmdFinish() const { return button(FinishButton); }
  QAbstractButton* cmdCancel() const { return button(CancelButton); }

  // The side picture of a page: the program's emblem on its blue band, with the step.
  static QPixmap StepPicture(int page, qreal scale);
  // The step the side picture names: "Step 2 of 6".
  static QString StepCaption(int page);

  QWizardPage* frmStep1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QWizardPage* frmStep2;
  QRadioButton* optNorthKundli;
  QRadioButton* optEastKundli;
  QRadioButton* optSouthKundli;
  QRadioButton* optLahiri;
  QRadioButton* optRaman;
  QRadioButton* optKP;
  QRadioButton* optSayan;
  QRadioButton* optAyanVakya;
  QRadioButton* optCustom;
  QLineEdit* txtCustAyan;
  QWizardPage* frmStep3;
  QRadioButton* optRahuTrue;
  QRadioButton* optRahuMean;
  QWizardPage* frmStep4;
  QLineEdit* txtName;
  QLineEdit* txtAddress;
  QWizardPage* frmStep5;
  QRadioButton* optVarnNorth;
  QRadioButton* optVarnSouth;
  QRadioButton* optMangNorth;
  QRadioButton* optMangSouth;
  QWizardPage* frmStepFinal;
  QLabel* Label16;

  // Finish and Cancel.
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWizardPage* NewPage(int id, const QString& heading);
  void PageShown(int id);
  void Ended();

  SettingsStore& settings_;
  MessageSink& messages_;
  std::function<void()> closed_;
  KundaliColors* chartInForce_;
  bool ended_ = false;
};
