// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <exception>

#include "settings/frmKunEdit.h"
#include "texts/PageStyle.h"

class Database;
class Kundali;
class MessageSink;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class SettingsStore;

// A filled ellipse or rectangle of the demo page, with a border colour of its own.
class DemoShape : public QWidget {
 public:
  enum class Kind { Circle, Rectangle };
  DemoShape(Kind kind, QWidget* parent);
  quint32 FillColor() const { return fill_; }
  quint32 BorderColor() const { return border_; }
  void SetColors(quint32 fill, quint32 border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  quint32 fill_ = 0xFFFFFF;
  quint32 border_ = 0;
};

// A straight rule of the demo page: the widget's whole area in one colour.
class DemoLine : public QWidget {
 public:
  explicit DemoLine(QWidget* parent);
  quint32 Color() const { return color_; }
  void SetColor(quint32 color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  quint32 color_ = 0;
};

// "Page Designer": the fifteen page colours on swatches beside a demo page that takes each
// colour at once, a demo chart in the chart colours, and named colour themes.
//
// "&Save" puts the swatches' colours and the demo chart's look in force and stores them
// (sections PAGECOLORS and KUNCOLOR of GENDAT.INI, with the theme box's text as ThemeName).
// Choosing a theme only shows it. "Save Scheme" stores the swatches and the chart colours in
// force as the theme named in the box, "Delete" removes the named theme. A click on the demo
// chart tries the chart colours it shows in the Kundli Designer. Closing the window, by
// "&Close" or Esc, leaves in force exactly the chart colours that were in force when it
// opened, or those saved last by either designer.
class frmColorEnv : public QWidget {
  Q_OBJECT

 public:
  using ColorChooser = frmKunEdit::ColorChooser;

  // Everything given must outlive the window; the style is the one in force. Without a
  // chooser the window uses the system's colour dialog.
  frmColorEnv(SettingsStore& settings, const Database& mainDatabase, PageStyle& style, MessageSink& messages,
              QWidget* parent = nullptr, ColorChooser chooser = {});
  ~frmColorEnv() override;

  // The colours the swatches show.
  PageColors SwatchColors() const;
  const QString& ThemeFile() const { return themeFile_; }
  const PageColors& WorkingPageColors() const { return workingPage_; }
  const KundaliColors& WorkingChartColors() const { return workingChart_; }
  const KundaliColors& SavedChartColors() const { return savedChart_; }

  QGroupBox* fraColors;
  QGroupBox* fraColors2;
  QLabel* picPerNameCol;
  QLabel* picTopLogoCol;
  QLabel* picTopLogoBackCol;
  QLabel* picTopLineCol;
  QLabel* picFrontLogoCol;
  QLabel* picFrontLogoBackCol;
  QLabel* picHeadingCol;
  QLabel* picSubheadCol;
  QLabel* picNormTextCol;
  QLabel* picTableBackCol;
  QLabel* picTableHeadCol;
  QLabel* picTableHeadText;
  QLabel* picCompanyNameCol;
  QLabel* picCompanyAddrCol;
  QLabel* picCircleBorderCol;

  QLabel* lblDemoPage;
  QFrame* picDemo;
  DemoShape* shpTopLogoBack;
  QLabel* lblTopLogo;
  QLabel* lblPersonName;
  std::array<DemoLine*, 2> lineTop;
  QLabel* lblHeading;
  std::array<QLabel*, 2> lblSubhead;
  QLabel* lblNormText;
  DemoShape* shpTableBack;
  DemoShape* shpTableTop;
  QLabel* lblTable;
  Kundali* kunDemo;
  QLabel* lblKunHint;
  DemoShape* shpFrontLogoBack;
  QLabel* lblFrontLogo;
  QLabel* lblFrontLogoCaption;
  QLabel* lblCompName;
  QLabel* lblCompAddress;

  QLabel* lblThemes;
  QComboBox* cmbTheme;
  QPushButton* cmdSaveTheme;
  QPushButton* cmdDelTheme;
  QPushButton* cmdSaveAyanKundStyle;
  QPushButton* cmdClose;

  // ---- Handlers, public for the tests ----
  void Swatch_Click(QLabel* swatch);
  void cmbTheme_Click(int index);
  void cmdSaveAyanKundStyle_Click();
  void cmdSaveTheme_Click();
  void cmdDelTheme_Click();
  void kunDemo_Click();
  // "&Close" and Esc: the window goes, with the frame the main window gave it.
  void Unload();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct SwatchField {
    QLabel* swatch;
    quint32 PageColors::*field;
  };
  void BuildSwatches();
  void BuildDemoPage();
  void FillThemeList();
  void ShowPageColors(const PageColors& colors);
  void PaintDemoPage();
  void LoadThemeFile();
  void ReportDatabaseError(const QString& what, const std::exception& error);

  SettingsStore& settings_;
  const Database& db_;
  PageStyle& style_;
  MessageSink& messages_;
  ColorChooser chooser_;
  QList<SwatchField> swatches_;
  QString themeFile_;
  PageColors workingPage_;
  KundaliColors workingChart_;
  KundaliColors savedChart_;
};
