// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFrame>
#include <QImage>

#include "controls/BottomBarModel.h"

class QPushButton;
class QTimer;

// The navigation strip: a row of items (a picture over a caption) that slides sideways
// between "<" and ">", keeps one item highlighted and reports the item the user clicks.
// The state lives in a `BottomBarModel` in twips; this widget shows it and turns mouse input
// into the model's steps.
class BottomBar : public QFrame {
  Q_OBJECT

 public:
  // A new strip with the values of a first placement; a host that kept the strip's
  // properties hands them to RestoreProperties.
  explicit BottomBar(QWidget* parent = nullptr);

  void AddItem(const QString& caption);
  void RemoveItem(int index);
  void Clear();
  QString ToolTipText() const { return model_.ToolTipText(); }
  void SetToolTipText(const QString& text);
  quint32 BackColor() const { return model_.BackColor(); }
  void SetBackColor(quint32 color);
  // Shows a box about the control.
  void About();
  int ItemCount() const { return model_.ItemCount(); }
  void SetItemCount(int n);
  QString ItemCaption() const { return model_.ItemCaption(); }
  void SetItemCaption(const QString& caption);
  int SelectedItem() const { return model_.SelectedItem(); }
  void SetSelectedItem(int k);
  int Style() const { return model_.Style(); }
  void SetStyle(int style);
  QImage IconPointer() const { return model_.IconPointer(); }
  void SetIconPointer(const QImage& icon);
  int Appearance() const { return model_.Appearance(); }
  void SetAppearance(int appearance);
  QImage ItemPicture() const { return model_.ItemPicture(); }
  void SetItemPicture(const QImage& picture);
  quint32 LabelSelColor() const { return model_.LabelSelColor(); }
  void SetLabelSelColor(quint32 color);
  quint32 LabelDefColor() const { return model_.LabelDefColor(); }
  void SetLabelDefColor(quint32 color);
  quint32 SelBackColor() const { return model_.SelBackColor(); }
  void SetSelBackColor(quint32 color);

  QList<QPair<QString, QVariant>> StoredProperties() const { return model_.StoredProperties(); }
  void RestoreProperties(const QList<QPair<QString, QVariant>>& stored);

  const BottomBarModel& Model() const { return model_; }
  // The paper-scroll icon every item shows unless given a picture of its own.
  static QImage TemplatePicture();
  // The pixel rectangle of item k's caption on the sliding surface.
  QRect CaptionRect(int k) const;
  // The captions' font: `face` at the largest pixel size, up to two pixels under a caption's
  // height, whose ascent and descent both stand in that height, so that no tail of a g, p or
  // y is cut off by the caption's box.
  static QFont CaptionFont(const QFont& face, int captionHeight);
  QRect PictureRect(int k) const;

  QPushButton* cmdLastPage;
  QPushButton* cmdNextPage;
  QTimer* timScroll;
  QWidget* picBack;

 public slots:
  // One step of the held arrow button.
  void timScroll_Timer();

 signals:
  void ItemClick(int ItemIndex);
  void ItemDblClick(int ItemIndex);
  // Any property was set: the host's stored values are out of date.
  void PropertiesChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class BottomBarSurface;
  void ItemClicked(int k);
  void ItemDoubleClicked(int k);
  void ApplyFrame();
  void ApplyIconPointer();
  void Sync();
  void Changed();
  int Pixels(float twips) const;
  float Twips(int pixels) const;

  BottomBarModel model_;
};
