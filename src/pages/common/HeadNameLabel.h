// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>

class PageSurface;

// The name at the head of a report page. Its text stays the whole name; what is drawn, on
// screen and on paper alike, is the name fitted to the label's box: in the label's own font
// when it fits, else in whole points smaller down to a floor, and past the floor cut short
// with an ellipsis. So a long name never runs on under the emblem beside it.
class HeadNameLabel : public QLabel {
  Q_OBJECT

 public:
  // The smallest size a name is set in before it is cut short.
  static constexpr int kFloorPoints = 8;
  static constexpr char16_t kEllipsis = 0x2026;

  struct Fitted {
    QString text;
    QFont font;
  };
  // How wide a text stands in a font, in the unit of the room it has to fit.
  using Measure = std::function<double(const QString& text, const QFont& font)>;

  using QLabel::QLabel;

  // The name as it fits `room`, starting from `font`. A name cut short keeps its beginning
  // and whole characters; when not even the ellipsis fits, nothing is drawn.
  static Fitted Fit(const QString& name, const QFont& font, double room, const Measure& measure);

  // This label's name as it is drawn in a box `roomTwips` wide on the surface, measured the
  // way the surface sets its text.
  Fitted FittedOn(const PageSurface& surface, double roomTwips) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
