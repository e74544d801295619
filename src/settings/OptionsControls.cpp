// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionsControls.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <cmath>

#include "settings/CountryNameCompleter.h"
#include "shell/Emblem.h"

namespace {

// The pictures beside the country and details commands: a globe and an address card, in
// the colours of the program's emblem.
QPixmap DrawPicture(bool globe, qreal scale) {
  const int size = 72;
  QPixmap picture(QSize(size, size) * scale);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor band = EmblemBand();
  const QColor gold(214, 168, 56);
  if (globe) {
    const QRectF ball(6, 6, 60, 60);
    p.setPen(QPen(band, 2.5));
    p.setBrush(QColor(226, 234, 248));
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(band, 1.5));
    p.drawEllipse(QRectF(21, 6, 30, 60));
    p.drawLine(QPointF(36, 6), QPointF(36, 66));
    for (double y : {21.0, 36.0, 51.0}) {
      const double half = std::sqrt(30.0 * 30.0 - (y - 36.0) * (y - 36.0));
      p.drawLine(QPointF(36 - half, y), QPointF(36 + half, y));
    }
    p.setPen(QPen(gold, 3));
    p.drawArc(ball.adjusted(-3, -3, 3, 3), 30 * 16, 60 * 16);
  } else {
    p.setPen(QPen(band, 2.5));
    p.setBrush(QColor(226, 234, 248));
    p.drawRoundedRect(QRectF(4, 14, 64, 44), 5, 5);
    p.setBrush(band);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(12, 22, 16, 16));
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(9, 38, 22, 14), 7, 7);
    p.drawPath(shoulders);
    p.setPen(QPen(band, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (double y : {26.0, 34.0, 42.0}) p.drawLine(QPointF(36, y), QPointF(y == 26.0 ? 60 : 56, y));
    p.setPen(QPen(gold, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 50), QPointF(50, 50));
  }
  return picture;
}

}  // namespace

namespace OptionsControls {

// A box that lists `entries`.
QComboBox* LookupBox(QAbstractItemModel* entries) {
  auto* box = new QComboBox;
  // The entries come first: the line edit's completer and the drop-down are then made over
  // them, rather than over a list of the box's own that each would leave for them.
  box->setModel(entries);
  box->setEditable(true);
  // A typed name is a name to save, never a new list entry.
  box->setInsertPolicy(QComboBox::NoInsert);
  // The box's own look-up of a typed name, when it loses the focus, would pick an entry by
  // Qt's rule and write its name over what was typed, even while the name is being edited:
  // the window looks a name up itself, and only where the page shows what it stores.
  QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
  // The completer goes with the box, not with its line edit, which deletes a completer of its
  // own when it is taken away (see Completing).
  if (QCompleter* completer = box->completer()) completer->setParent(box);
  box->setMaxVisibleItems(20);
  box->setMinimumContentsLength(24);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The atlas lists thousands of places, all of one height: the drop-down lays them out
  // without measuring each.
  if (auto* view = qobject_cast<QListView*>(box->view())) view->setUniformItemSizes(true);
  return box;
}

// A country box lists the countries of `entries`, and completes and finds names by the rule
// country names compare by; frmEditLongLat::ChooseTypedCountry looks a typed name up.
QComboBox* CountryBox(CountryListModel* entries) {
  QComboBox* box = LookupBox(entries);
  QCompleter* own = box->completer();
  new CountryNameCompleter(box);
  delete own;
  return box;
}

// Whether the box completes what is typed with the rest of a listed name. Under Add or Modify
// a name box holds the name to save, and a completion would save another: "Papua" would go in
// as "Papua New Guinea", "Newtown" as "Newtown (New South Wales)". Its completer is taken from
// it then, and given back when the page only shows.
void Completing(QComboBox* box, bool on) {
  auto* completer = box->findChild<QCompleter*>(QString(), Qt::FindDirectChildrenOnly);
  QLineEdit* edit = box->lineEdit();
  if (!completer || on == (edit->completer() == completer)) return;
  edit->setCompleter(on ? completer : nullptr);
  if (on) completer->setWidget(box);
}

QLineEdit* MaskedBox(const QString& mask, int width) {
  auto* box = new QLineEdit;
  box->setInputMask(mask);
  box->setFixedWidth(width);
  return box;
}

QPushButton* Button(const QString& caption) {
  auto* button = new QPushButton(caption);
  // Enter in a look-up box must not press a button.
  button->setAutoDefault(false);
  return button;
}

// Each picture is drawn once for each scale of screen, not at every opening of the window.
QPixmap Picture(bool globe, qreal scale) {
  const QString key =
      QStringLiteral("Options/%1@%2").arg(globe ? QStringLiteral("globe") : QStringLiteral("card")).arg(scale);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = DrawPicture(globe, scale);
    QPixmapCache::insert(key, picture);
  }
  return picture;
}

std::optional<qint64> KeyOf(const QComboBox* list, int index) {
  if (index < 0 || index >= list->count()) return std::nullopt;
  return list->itemData(index).toLongLong();
}

}  // namespace OptionsControls
