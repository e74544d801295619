// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

// The navigation strip's state, in twips: its items (a picture over a caption each), the
// highlighted item, and the sliding surface that carries the items between the two arrow
// buttons. It holds no widget, so layout, selection and scrolling are checked without
// painting; `BottomBar` shows it.
//
// Positions are single-precision twips, as the strip has always kept them. Item 0 lives as
// long as the strip: it may be hidden, never destroyed. Colours are colour numbers:
// 0x00BBGGRR, or 0x80000000 plus the index of a system colour.
class BottomBarModel {
 public:
  static constexpr float kButtonWidth = 255;
  static constexpr int kTwipsPerPixel = 15;  // pictures keep their natural size at 96 dpi
  static constexpr qint16 kMaxItemCount = 32767;

  struct Item {
    QString caption = QStringLiteral("The Item");
    bool visible = true;  // picture and caption together
    QImage picture;       // a null image: no picture
    float pictureLeft = 240, pictureTop = 120, pictureWidth = 480, pictureHeight = 480;
    float captionLeft = 75, captionTop = 600, captionWidth = 870, captionHeight = 195;
    bool captionOpaque = false;  // a highlighted caption paints its own background
    quint32 captionForeColor = 0x80000008;
    quint32 captionBackColor = 0x80000005;
  };

  // The strip as it is created: one item, colours all zero, and the first selection made,
  // which leaves the surface's left edge at 325.
  explicit BottomBarModel(QImage templatePicture = QImage());

  // The values a strip takes when it is placed on a window for the first time.
  void InitNew();

  // ---- Members the host uses ----
  void AddItem(const QString& caption);
  void RemoveItem(int index);
  void Clear();
  int ItemCount() const { return itemCount_; }
  // n must lie in 0..32767; any other value changes nothing.
  void SetItemCount(int n);
  QString ItemCaption() const;
  void SetItemCaption(const QString& caption);
  QImage ItemPicture() const;
  void SetItemPicture(const QImage& picture);
  int SelectedItem() const;
  void SetSelectedItem(int k);
  quint32 BackColor() const { return backColor_; }
  void SetBackColor(quint32 color) { backColor_ = color; }
  quint32 LabelSelColor() const { return labelSelColor_; }
  void SetLabelSelColor(quint32 color);
  quint32 LabelDefColor() const { return labelDefColor_; }
  void SetLabelDefColor(quint32 color);
  quint32 SelBackColor() const { return selBackColor_; }
  void SetSelBackColor(quint32 color);
  QString ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const QString& text) { toolTipText_ = text; }
  int Style() const { return style_; }
  void SetStyle(int style) { style_ = static_cast<qint16>(style); }
  int Appearance() const { return appearance_; }
  void SetAppearance(int appearance) { appearance_ = static_cast<qint16>(appearance); }
  QImage IconPointer() const { return iconPointer_; }
  void SetIconPointer(const QImage& icon) { iconPointer_ = icon; }

  // ---- Size, layout and scrolling ----
  // The control's outer size and the width of its border, in twips; lays the items out.
  void Resize(float width, float height, float border);
  float Width() const { return width_; }
  float Height() const { return height_; }
  float Border() const { return border_; }
  void ArrangeItems();
  float StripLeft() const { return stripLeft_; }
  float StripWidth() const { return stripWidth_; }
  float StripHeight() const { return stripHeight_; }
  float NextButtonLeft() const { return nextButtonLeft_; }
  float ButtonHeight() const { return buttonHeight_; }
  bool CanScrollBack() const;
  bool CanScrollForward() const;
  void ScrollIntoView(int k);

  // The arrow buttons: pressing and releasing one, its click, and a tick of the timer that
  // repeats the step while a button is held.
  void PressBack() { scrollingBack_ = true; }
  void ReleaseBack() { scrollingBack_ = false; }
  void PressForward() { scrollingForward_ = true; }
  void ReleaseForward() { scrollingForward_ = false; }
  bool ScrollingBack() const { return scrollingBack_; }
  bool ScrollingForward() const { return scrollingForward_; }
  void ClickBack();
  void ClickForward();
  void Tick();

  // A click on an item highlights it where it stands, without scrolling.
  void HighlightItem(int k);
  void UnhighlightItem(int k);

  // ---- Items as they are drawn ----
  int ExistingItems() const { return items_.size(); }
  const Item& ItemAt(int index) const { return items_.at(index); }
  // The item whose picture or caption holds the point (twips on the sliding surface), or -1.
  int HitTest(float x, float y) const;
  const QImage& TemplatePicture() const { return template_; }

  // ---- Properties the host keeps with its window layout ----
  // In the order they are written; a value equal to its default is left out.
  QList<QPair<QString, QVariant>> StoredProperties() const;
  // Keys compare without regard to case; a missing key takes its default.
  void RestoreProperties(const QList<QPair<QString, QVariant>>& stored);

 private:
  bool Exists(int k) const { return k >= 0 && k < items_.size(); }

  QVector<Item> items_;
  QImage template_;
  int selection_ = 0;
  bool scrollingBack_ = false;
  bool scrollingForward_ = false;
  quint32 backColor_ = 0;
  qint16 itemCount_ = 0;
  quint32 labelSelColor_ = 0;
  quint32 labelDefColor_ = 0;
  quint32 selBackColor_ = 0;
  QImage iconPointer_;
  QString toolTipText_;
  qint16 style_ = 1;
  qint16 appearance_ = 1;

  float width_ = 6165, height_ = 1095, border_ = 0;
  float stripLeft_ = 240, stripWidth_ = 5295, stripHeight_ = 1095;
  float nextButtonLeft_ = 6165 - kButtonWidth, buttonHeight_ = 1095;
};
