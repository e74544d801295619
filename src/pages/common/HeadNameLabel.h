// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

class PageSurface;

// The name at the head of a report page. Its text stays the whole name; what is drawn, on
// screen and on paper alike, is the name fitted to the label's box: in the label's own font
// when it fits, else in whole points smaller down to a floor, and past the floor cut short
// with an ellipsis. So a long name never runs on under the emblem beside it. A couple's names
// are cut each on its own, so that neither partner drops out of the head.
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

  // A name as it is made up: one person's name, or a couple's two names with what stands
  // between them.
  struct Name {
    QStringList parts;
    QString joiner;

    // A single name converts, as every head of one person shows one.
    Name(const QString& whole = QString()) : parts{whole} {}
    Name(const QStringList& names, const QString& between) : parts(names), joiner(between) {}
    QString Whole() const { return parts.join(joiner); }
  };

  using QLabel::QLabel;

  // The name as it fits `room`, starting from `font`. A name cut short keeps its beginning
  // and whole characters; when not even the ellipsis fits, nothing is drawn. Names of more
  // than one part are cut part by part, sharing the room, the joiner kept whole; only when
  // not even every part's ellipsis fits is the whole cut as one.
  static Fitted Fit(const Name& name, const QFont& font, double room, const Measure& measure);

  // Shows `name` whole as the label's text and fits it part by part. A later setText() makes
  // the label's name a single one again.
  void SetName(const Name& name);

  // This label's name as it is drawn in a box `roomTwips` wide on the surface, measured the
  // way the surface sets its text.
  Fitted FittedOn(const PageSurface& surface, double roomTwips) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The name the label shows, in its parts while its text is still theirs.
  Name Current() const;

  Name name_;
};
