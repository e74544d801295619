// SPDX-License-Identifier: GPL-3.0-or-later
// The chart control: one square chart of twelve cells in North, East or South Indian style.
// A host clears it, sets the style and the sign of house 1, and places short body names by
// sign; the control turns signs into cells, lays the chart out on a 1000 by 1000 scale that
// follows its size, and draws itself through one routine on screen, on paper and into a PDF.
// Mouse positions of its events are on that same 1000-unit scale.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>
#include <QWidget>
#include <array>

#include "controls/CellFit.h"
#include "controls/KundaliModel.h"

class QPainter;

class Kundali : public QWidget {
  Q_OBJECT

 public:
  // What a drawing is for: the screen shows backgrounds and the centre picture, paper and
  // PDF do not; PDF text uses whole point sizes and no "MS Sans Serif"; plain paper text
  // stands unwrapped at the top left of its cell.
  enum class Target { Screen, Paper, Pdf, PaperPlainText };

  explicit Kundali(QWidget* parent = nullptr);

  // Every write below tells the host through propertyChanged, with the property's name.
  // Colours are the program's colour numbers (OleColor).
  quint32 BackColor() const { return model_.BackColor(); }  // the chart's and the labels' background
  void setBackColor(quint32 v);
  quint32 ForeColor() const { return model_.ForeColor(); }  // kept only
  void setForeColor(quint32 v);
  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool v);
  void Refresh();
  // The font of the sign numbers and of the cell texts, in points at any size of chart.
  const QFont& HouseFont() const { return houseFont_; }
  void setHouseFont(const QFont& f);
  const QFont& PlanetFont() const { return planetFont_; }
  void setPlanetFont(const QFont& f);
  quint32 LineColor() const { return model_.LineColor(); }
  void setLineColor(quint32 v);
  // Widths in pixels (1/96 inch on paper); 0 is taken as 1.
  qint16 LineWidth() const { return model_.LineWidth(); }
  void setLineWidth(qint16 v);
  // The frame's pen takes it at once, its inset at the next relayout.
  qint16 BorderWidth() const { return model_.BorderWidth(); }
  void setBorderWidth(qint16 v);
  // Shown in the centre of the chart, fitted into its 200 by 200 box; screen only.
  const QPixmap& CentrePic() const { return centrePic_; }
  void setCentrePic(const QPixmap& p);
  qint16 HouseNumber() const { return model_.HouseNumber(); }  // the sign in house 1
  void setHouseNumber(qint16 v);
  quint32 TextColor() const { return model_.TextColor(); }
  void setTextColor(quint32 v);
  int ChartStyle() const { return model_.ChartStyle(); }  // 0 North, 1 East, 2 South
  void setChartStyle(int v);
  quint32 BorderColor() const { return model_.BorderColor(); }
  void setBorderColor(quint32 v);
  quint32 NumberColor() const { return model_.NumberColor(); }
  void setNumberColor(quint32 v);

  // The cell texts and numbers; see KundaliModel.
  void Clear();
  void PlanetPlace(int houseNo, const QString& planetName);
  static int Expunger12(int n) { return KundaliLayout::Expunger12(n); }
  void MakeHouseInvisible();
  QString HouseText(int n) const { return model_.HouseText(n); }
  int LagnaNo() const { return model_.LagnaNo(); }

  // Places the cells of the style again and draws the chart, through the one placement every
  // drawing takes (Place).
  void DrawKundli();
  // Draws the chart on a painter open on a printer page, its top left corner at left, top
  // twips from the painter's origin, at the size it has on screen (15 twips a pixel).
  void PrintKundli(QPainter& printer, double left, double top) const;
  // The same, each text unwrapped at the top left of its cell in the normal page font.
  void PrintKundaliNonApi(QPainter& printer, double left, double top) const;
  // Draws the chart on a painter open on a PDF page, its top left corner at left, top in
  // tenths of a millimetre (unrounded) from the page's top left corner.
  void DrawPDFKundli(double left, double top, QPainter& pdf) const;

  // What a drawing puts down: everything, or all but its texts (the names and the sign
  // numbers), to show what ink a text stands on.
  enum class Layers { All, WithoutTexts };
  // The one drawing routine: the chart fills target (device units of the painter).
  void paint(QPainter& painter, const QRectF& target, Target kind, Layers layers = Layers::All) const;

  // Where that drawing sets each cell's names and sign number on a device, in its units. A
  // cell's room is its part of the drawing (its house or sign, as the lines and the frame
  // bound it) less their ink and a gap; the number stands in it as near its own corner as it
  // can, and the names are fitted to the room's shape, clear of the number and across from it
  // by at least a blank of their face.
  struct Placement {
    std::array<QPolygonF, 12> rooms;
    std::array<CellFit::Laid, 12> names;  // nothing for an empty cell or plain paper text
    std::array<QRectF, 12> numbers;       // empty for a number not shown
  };
  Placement Place(const QPaintDevice& device, const QRectF& target, Target kind) const;

  // The font a PDF gets for a label's font: "MS Sans Serif" becomes "Arial" and the size a
  // whole number of points (halves to even); character set and weight are not carried.
  static QFont PdfFont(const QFont& font);

  const KundaliModel& Model() const { return model_; }
  QSize sizeHint() const override { return QSize(300, 300); }

 signals:
  void propertyChanged(const QString& name);
  // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; KeyCode: the key's
  // virtual-key number; X and Y on the chart's 1000-unit scale.
  void Click();
  void DblClick();
  void KeyDown(qint16 KeyCode, qint16 Shift);
  void KeyPress(qint16 KeyAscii);
  void KeyUp(qint16 KeyCode, qint16 Shift);
  void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Relayout();
  QPointF ToUnits(const QPointF& pixels) const;
  void PaintOn(QPainter& painter, double left, double top, double perInch, Target kind) const;
  QFont CellFont(const QPaintDevice& device, Target kind) const;
  QFont NumberFont(const QPaintDevice& device, Target kind) const;

  KundaliModel model_;
  QFont houseFont_;
  QFont planetFont_;
  QPixmap centrePic_;
  bool releaseEndsDoubleClick_ = false;
};
