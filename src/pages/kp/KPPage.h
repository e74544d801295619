// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

#include "pages/common/ReportPage.h"

class PageLine;
class PageShape;
class QFont;
class QLabel;
class clsKPSystem;
class clsPlanets;
struct PageStyle;

// What the four KP pages share: the report's chart and its KP calculator, the page head's
// name, and tables drawn the same way (a ground, a band behind the column heads, rules
// between the columns, one label a cell).
class KPPage : public ReportPage {
  Q_OBJECT

 public:
  // The tables' left side and width, in twips of the page.
  static constexpr int kLeft = 480;
  static constexpr int kWidth = 10440;

  // A table's parts. Edges are the columns' left sides and the right side, in twips of the
  // page; rows stand below the band.
  struct Table {
    PageShape* ground = nullptr;
    PageShape* band = nullptr;
    QList<PageLine*> rules;
    std::vector<int> edges;
    int bandTop = 0;
    int rowsTop = 0;
    int rowStep = 0;
    int bottom = 0;
  };

  // How wide the text runs in the font, in twips: the wider of the screen's and the paper's
  // measure, the paper's in the face and size a PDF gives the font.
  static double RunWidth(const QString& text, const QFont& font);
  // How far apart the lines of the font stand, in twips: the wider of the screen's and the
  // paper's spacing.
  static double LineSpacing(const QFont& font);
  // Breaks a cell's text that runs past its box onto further lines, each before a separator
  // (the dash before a name), so that every name stays whole; gives the number of lines. A
  // text that fits is left as it is.
  static int BreakBefore(QLabel* cell, const QString& separator);

 protected:
  explicit KPPage(const char* form, QWidget* parent = nullptr);

  // The ground and band shapes (named as the page's design names them), then the rules.
  Table AddTable(const QString& groundName, const QString& bandName, std::vector<int> edges, int bandTop, int rows,
                 int rowStep = 300);
  // A column heading centred on the band over columns first..last; the rules between those
  // columns start below the band.
  QLabel* AddHeading(const Table& table, const QString& name, int first, int last = -1);
  // The cells of a column, rows 0..count-1, named name(i).
  QList<QLabel*> AddColumn(const Table& table, const char* name, int column, int count,
                           Qt::Alignment align = Qt::AlignLeft);
  // The same for columns of names: each cell's names are set as a chart cell's are
  // (CellTextLabel), fitted to the cell by the measure of the surface drawing them.
  QList<QLabel*> AddNamesColumn(const Table& table, const char* name, int column, int count);
  // Column edges from the tables' left side for columns of the given widths.
  static std::vector<int> Edges(std::initializer_list<int> widths);
  // A title across the page's width at a height.
  QLabel* AddTitle(const QString& name, int top);

  // Runs one step of the page's load on its own.
  template <class Body>
  void Step(const char* name, Body&& body);

  clsPlanets& Chart() const;
  clsKPSystem& KP() const;
  static PageStyle& Style();
  // The fixed row label of house 1..12: "I." .. "XII.".
  static QString HouseLabel(int house);
  // The language's dash (separator 4) and colon (separator 1).
  QString Symbol(int n) const;
  void ShowPersonName();
  // Sets each label to its text of the language (CNVT by head and category).
  struct Caption {
    QLabel* label;
    const char* head;
    const char* category = "Krishnamurthy";
  };
  void SetCaptions(std::initializer_list<Caption> captions);
  // The table's band and ground in the page colours.
  static void PaintTable(const Table& table);


 private:
  const char* form_;
  std::shared_ptr<clsPlanets> chart_;
};

#include "pages/common/PageSteps.h"

template <class Body>
void KPPage::Step(const char* name, Body&& body) {
  PageSteps::Run(form_, name, std::forward<Body>(body));
}
