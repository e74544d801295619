// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <array>
#include <memory>

#include "engine/DashaTreeView.h"
#include "pages/common/TwipsForm.h"

class ImageButton;
class Kundali;
class PageLine;
class PagePicture;
class PageShape;
class QChartView;
class QFrame;
class QLabel;
class QMdiArea;
class clsDashaVimshottari;
class clsPlanets;

// Topic 0 of the Horoscope report, "Quick View", the window the toolbar's Kundli Viewer
// opens: the Lagna chart, two charts the user switches with the main window's chart pop-up
// menu (Navamsh and Bhava Chalit at first), the Vimshottari periods to walk down five levels
// and back up, and the Shadbala strengths of the seven planets. It is a screen of its own:
// it takes neither page nor chart colours, carries no name, page number or symbol, and is
// never printed: it is no report page, so no print run walks it.
class frmHoroReckoner : public TwipsForm, public DashaTreeView {
  Q_OBJECT

 public:
  explicit frmHoroReckoner(QWidget* parent = nullptr);
  ~frmHoroReckoner() override;

  // The dasha browser's view: the panel's nine period labels, path line and title.
  void SetPeriodText(int index, const QString& text) override;
  void SetHeading(const QString& text) override;
  void SetTitle(const QString& text) override;

  // ---- Events ----
  // A click on period label 0..8: one level down into it.
  void lblVimElement_Click(int index);
  // The up button: one level up.
  void ImageButton1_Click();
  // A mouse button on a switchable chart: the right one opens the chart pop-up menu for it.
  void Kun1_MouseDown(qint16 button);
  void Kun2_MouseDown(qint16 button);

  // ---- The chart pop-up menu's entries, filling the chart last right-clicked ----
  void mnuPopLagnaKundli_Click();
  void mnuPopUpChanKun_Click();
  void mnuPopupChalit_Click();
  void mnuPopupKPKun_Click();
  void mnuPopupSodash_Click(int index);
  void mnuPopupJaimini_Click(int index);
  // An entry of the main window's menu by its handler's name (and index in its submenu).
  void PopupChosen(const QString& handler, int index);

  // ---- The strength panel ----
  // Draws the seven totals (virupas of the Sun, Mercury, Venus, Mars, Jupiter, Saturn and
  // the Moon, in the chart's numbering of planets 1..7) as bars and shows the bar chart.
  void FillShadbalaChart(const std::array<double, 7>& totals);
  // Shows the panel alone over the whole frame, and puts everything back.
  void EnlargePanel(QFrame* panel);
  void RestorePanel(QFrame* panel);
  // 0 before any panel was enlarged, 1 while one is, 2 after it was put back.
  int PanelMode() const { return panelMode_; }

  // The chart the next pop-up entry fills.
  enum class Target { Kun1, Kun2 };
  Target PopupTarget() const { return popupTarget_; }
  clsDashaVimshottari* DashaBrowser() const { return dasha_.get(); }

  // The banner and its hints.
  PageShape* Shape1;
  PagePicture* imgLogo;
  QLabel* Label3;
  QLabel* lblHorReckon;
  // The five panels in their frame.
  QFrame* frmMajor;
  QFrame* framJanmKun;
  QLabel* Label1;
  Kundali* kunLagna;
  QFrame* framKun1;
  QLabel* lblKunHD1;
  Kundali* Kun1;
  QFrame* framKun2;
  QLabel* lblKunHD2;
  Kundali* Kun2;
  QFrame* framShadbala;
  QLabel* lblShadbalaHead;
  QLabel* Label2;
  QLabel* lblSunNote;  // at the foot of the Shadbala panel: a date reckoned from 6:00 to 18:00
  QChartView* chrtShadbala;
  QFrame* framKun3;
  QLabel* lblMainChartName;
  QLabel* lblVimShotHead;
  PageLine* Line9;
  QList<QLabel*> lblVimElement;
  ImageButton* ImageButton1;
  PageShape* shpVimsot;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Layout();
  void Form_Load();
  void ArrangeDashboard();
  void FillLagnaChart();
  void SetDefaultCharts();
  void ShowAllPanels();
  void framShadbala_Resize();
  // Places the bars, the head, the waiting text and the note in a Shadbala panel of a size.
  void PlaceShadbalaParts(const QSize& panel);
  // The twips the note's lines take at a width, none without a note.
  int SunNoteHeight(int width) const;
  QList<QFrame*> Panels() const;
  Kundali* TargetChart() const;
  QLabel* TargetHeading() const;
  void OpenPopup();
  void Dispatch(const QString& handler, int index);
  // The main window's background follows the dashboard while it is shown.
  void PaintWorkspace();

  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
  std::unique_ptr<clsDashaVimshottari> dasha_;
  Target popupTarget_ = Target::Kun1;
  int panelMode_ = 0;
  QRect remembered_;
  QPointer<QMdiArea> workspace_;
};
