// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <array>
#include <functional>
#include <memory>

#include "pages/common/ReportPage.h"
#include "platform/OleDate.h"
#include "transits/TransitMoments.h"

class PagePicture;
class PageShape;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class clsPlanets;

// Visual Transits: the planets of a chosen moment at the birth place, drawn as coloured
// dots on circles round the zodiac wheel and listed with their places, and, while playing,
// carried on by a chosen step every 800 ms. Its captions are fixed English texts.
class frmVisualTransits : public ReportPage {
  Q_OBJECT

 public:
  // The present moment, local clock time.
  using Clock = std::function<QDateTime()>;

  explicit frmVisualTransits(QWidget* parent = nullptr);
  explicit frmVisualTransits(Clock clock, QWidget* parent = nullptr);
  ~frmVisualTransits() override;

  // The view's handlers, as the controls call them.
  void cmdGenerate_Click();
  void cmdStart_Click();
  void cmdStop_Click();
  void Trigger_Timer();
  void optAMPM_Click(int index);
  void txtTime_LostFocus();
  void udFactor_UpClick();
  void udFactor_DownClick();
  void chkPlaLabels_Click();

  void SetCurrentDateTime();
  // Reads the boxes, casts the work chart for them and shows it, once.
  void ShowTransitMoment();
  // Sets the moment and the work chart's record from the boxes; false (after telling the
  // user) when they hold no date and time the view can show.
  bool ReadStartMoment();
  // The moment `factor` units of the ticked option on, a fresh work chart's record set to
  // it and the boxes written; false (after telling the user) when it cannot be shown.
  bool StepMoment(double factor);
  void DrawPlanets();
  void PlacePlanetLabels();

  bool Playing() const;
  // The unit of the ticked option.
  Transits::StepUnit Unit() const;
  // The dot and the canvas label of a body (0 the Lagna .. 12 Pluto).
  PageShape* Dot(int body) const { return dots_[static_cast<size_t>(body)]; }
  QLabel* PlanetLabel(int body) const { return labels_[static_cast<size_t>(body)]; }

  OleDate TransitMoment;
  std::unique_ptr<clsPlanets> TransitChart;

  QLineEdit* txtDate;
  QLineEdit* txtTime;
  std::array<QRadioButton*, 2> optAMPM{};
  QRadioButton* optMins;
  QRadioButton* optHours;
  QRadioButton* optDays;
  QRadioButton* optMonths;
  QRadioButton* optYears;
  QRadioButton* optCenturies;
  QLineEdit* txtFactor;
  QFrame* udFactor;
  QToolButton* udFactorUp;
  QToolButton* udFactorDown;
  QPushButton* cmdGenerate;
  QPushButton* cmdStart;
  QPushButton* cmdStop;
  QTimer* Trigger;
  QCheckBox* chkPlaLabels;
  PagePicture* picCanvas;
  QLabel* lblAscVal;
  std::array<QLabel*, 12> lblValues{};

  PageShape* Sun;
  PageShape* Merc;
  PageShape* Venus;
  PageShape* Mars;
  PageShape* Jupiter;
  PageShape* Saturn;
  PageShape* Moon;
  PageShape* Rahu;
  PageShape* Ketu;
  PageShape* Ura;
  PageShape* Nep;
  PageShape* Plu;
  PageShape* Asc;
  QLabel* lblPlaSun;
  QLabel* lblPlaMerc;
  QLabel* lblPlaVen;
  QLabel* lblPlaMar;
  QLabel* lblPlaJup;
  QLabel* lblPlaSat;
  QLabel* lblPlaMoon;
  QLabel* lblPlaRah;
  QLabel* lblPlaKet;
  QLabel* lblPlaUra;
  QLabel* lblPlaNep;
  QLabel* lblPlaPlu;
  QLabel* lblPlaAsc;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Layout();
  void LayoutCanvas();
  void LayoutDateRate(QGroupBox* frame);
  void LayoutPositions(QGroupBox* frame);
  void FormLoad();
  void SetPlayingControls(bool playing);
  void ShowPositions();
  void TickAMPM(int index);
  // A new work chart on the report's databases, its record filled for the moment.
  std::unique_ptr<clsPlanets> NewChart(OleDate moment) const;
  void Tell(const QString& text) const;

  Clock clock_;
  std::array<PageShape*, 13> dots_{};
  std::array<QLabel*, 13> labels_{};
};
