// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmCalcOptions.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/config/UserSettings.h"

// Lets the user choose one of two methods for Varna and one of two for Manglik Dosha. The
// constructor builds the controls and ticks what UserSettings reports; from then on a changed
// choice lives only in the buttons. OK writes the ticked ids back through UserSettings and
// accepts, while Close rejects and writes nothing.
frmCalcOptions::frmCalcOptions(SettingsStore& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setWindowTitle(QStringLiteral("Regional Settings"));
  setModal(true);

  fraVarna = new QGroupBox(QStringLiteral("Calculation of Varna"));
  optNorthMar = new QRadioButton(QStringLiteral("North Indian Method (based on Muhurtha Chintamani)"));
  optSouthMar = new QRadioButton(QStringLiteral("South Indian Method"));
  fraManglik = new QGroupBox(QStringLiteral("Manglik Dosha"));
  optNorthMang = new QRadioButton(QStringLiteral("North India (1,4,7,8,12)"));
  optSouthMang = new QRadioButton(QStringLiteral("South India (2,4,7,8,12)"));
  cmdOK = new QPushButton(QStringLiteral("&OK"));
  cmdClose = new QPushButton(QStringLiteral("&Close"));

  // Each group owns its pair, so the two frames never untick each other, and a group may
  // start with neither ticked.
  varna_ = new QButtonGroup(this);
  // The ids are the stored values themselves: the constructor finds a button by the setting and
  // cmdOK_Click writes checkedId() back, so renumbering them would change what a saved 1 or 2
  // means.
  varna_->addButton(optNorthMar, 1);
  varna_->addButton(optSouthMar, 2);
  manglik_ = new QButtonGroup(this);
  manglik_->addButton(optNorthMang, 1);
  manglik_->addButton(optSouthMang, 2);

  auto* varnaLayout = new QVBoxLayout(fraVarna);
  varnaLayout->addWidget(optNorthMar);
  varnaLayout->addWidget(optSouthMar);
  auto* manglikLayout = new QVBoxLayout(fraManglik);
  manglikLayout->addWidget(optNorthMang);
  manglikLayout->addWidget(optSouthMang);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdClose);
  auto* main = new QVBoxLayout(this);
  main->addWidget(fraVarna);
  main->addWidget(fraManglik);
  main->addLayout(buttons);
  setFixedSize(sizeHint());

  const UserSettings user(settings_);
  // button() returns null for a value that is no id of the group, such as 0, and the pair then
  // starts unticked.
  if (QAbstractButton* b = varna_->button(user.CalcVarMod())) b->setChecked(true);
  if (QAbstractButton* b = manglik_->button(user.CalcMangMod())) b->setChecked(true);

  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmCalcOptions::cmdOK_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCalcOptions::cmdOK_Click() {
  UserSettings user(settings_);
  // checkedId() is -1 while neither button is ticked, so a pair left that way keeps its stored
  // value.
  if (varna_->checkedId() > 0) user.SetCalcVarMod(varna_->checkedId());
  if (manglik_->checkedId() > 0) user.SetCalcMangMod(manglik_->checkedId());
  accept();
}
