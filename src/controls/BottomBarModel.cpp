// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BottomBarModel.h"

#include <cmath>

namespace {

const QString kDefaultCaption = QStringLiteral("The Item");
constexpr quint32 kDefaultBackColor = 0x8000000C;     // application workspace
constexpr quint32 kDefaultLabelSelColor = 0x8000000E; // highlight text
constexpr quint32 kDefaultLabelDefColor = 0x80000012; // button text
constexpr quint32 kDefaultSelBackColor = 0x8000000D;  // highlight

// Whole twips as the strip has always taken them: halves go to the even neighbour.
long Whole(float value) { return std::lrint(value); }

QVariant Lookup(const QList<QPair<QString, QVariant>>& stored, const QString& key, const QVariant& fallback) {
  for (const auto& [name, value] : stored) {
    if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
  }
  return fallback;
}

quint32 ColorValue(const QVariant& value) { return static_cast<quint32>(value.toLongLong()); }

}  // namespace

BottomBarModel::BottomBarModel(QImage templatePicture) : template_(std::move(templatePicture)) {
  items_.append(Item{});
  // The strip makes its first selection before it has colours or a layout: item 0's caption
  // still stands at 75 and the surface at 240, so the surface moves to 325.
  SetSelectedItem(0);
}

void BottomBarModel::InitNew() {
  SetLabelSelColor(kDefaultLabelSelColor);
  SetLabelDefColor(kDefaultLabelDefColor);
  SetSelBackColor(kDefaultSelBackColor);
  SetBackColor(kDefaultBackColor);
  SetSelectedItem(0);
  SetItemCount(0);
  SetItemPicture(template_);
  SetItemCaption(items_[0].caption);
}

void BottomBarModel::AddItem(const QString& caption) {
  Item item = items_[0];
  item.visible = false;
  items_.append(item);
  const int k = items_.size() - 1;
  UnhighlightItem(k);
  items_[k].caption = caption;
  items_[k].visible = true;
  ArrangeItems();
}

void BottomBarModel::RemoveItem(int index) {
  if (index == 0) {
    items_[0].visible = false;
  } else if (Exists(index)) {
    items_.remove(index);
  }
}

void BottomBarModel::Clear() {
  items_.resize(1);
  SetItemCount(0);
  selection_ = 0;
}

void BottomBarModel::SetItemCount(int n) {
  if (n < 0 || n > kMaxItemCount) return;
  itemCount_ = static_cast<qint16>(n);
  const int m = items_.size();
  if (n == 1) items_[0].visible = true;
  if (n > m) {
    items_[0].visible = true;
    for (int i = m; i < n; ++i) AddItem(kDefaultCaption);
  } else if (n < m) {
    for (int i = m - 1; i >= n; --i) RemoveItem(i);
  }
  SetLabelDefColor(labelDefColor_);
}

QString BottomBarModel::ItemCaption() const {
  const int k = SelectedItem();
  return Exists(k) ? items_[k].caption : QString();
}

void BottomBarModel::SetItemCaption(const QString& caption) {
  const int k = SelectedItem();
  if (Exists(k)) items_[k].caption = caption;
}

QImage BottomBarModel::ItemPicture() const {
  const int k = SelectedItem();
  return Exists(k) ? items_[k].picture : QImage();
}

void BottomBarModel::SetItemPicture(const QImage& picture) {
  const int k = SelectedItem();
  if (!Exists(k)) return;
  Item& item = items_[k];
  item.picture = picture;
  if (!picture.isNull()) {
    item.pictureWidth = static_cast<float>(picture.width() * kTwipsPerPixel);
    item.pictureHeight = static_cast<float>(picture.height() * kTwipsPerPixel);
  }
}

int BottomBarModel::SelectedItem() const {
  if (selection_ < 0) return selection_;
  return std::min(selection_, static_cast<int>(items_.size()) - 1);
}

void BottomBarModel::SetSelectedItem(int k) {
  HighlightItem(k);
  selection_ = k;
  ScrollIntoView(k);
}

void BottomBarModel::SetLabelSelColor(quint32 color) {
  labelSelColor_ = color;
  const int k = SelectedItem();
  if (Exists(k)) items_[k].captionForeColor = color;
}

void BottomBarModel::SetLabelDefColor(quint32 color) {
  labelDefColor_ = color;
  for (int i = 1; i < items_.size(); ++i) items_[i].captionForeColor = color;
}

void BottomBarModel::SetSelBackColor(quint32 color) {
  selBackColor_ = color;
  const int k = SelectedItem();
  if (Exists(k)) items_[k].captionBackColor = color;
}

void BottomBarModel::Resize(float width, float height, float border) {
  width_ = width;
  height_ = height;
  border_ = border;
  ArrangeItems();
}

void BottomBarModel::ArrangeItems() {
  const float innerWidth = width_ - 2 * border_;
  const float innerHeight = height_ - 2 * border_;
  nextButtonLeft_ = innerWidth - kButtonWidth;
  buttonHeight_ = innerHeight;
  const Item& first = items_[0];
  const float pictureTop = (height_ - first.pictureHeight - first.captionHeight - 140) / 2;
  for (int i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    item.pictureTop = pictureTop;
    item.captionTop = pictureTop + item.pictureHeight + 2;
    item.pictureLeft = i == 0 ? 500 : 500 + 60.0f * i + i * items_[i - 1].captionWidth;
    item.captionLeft = item.pictureLeft - 220;
  }
  const auto m = static_cast<float>(items_.size());
  stripWidth_ = 60 * m + m * first.captionWidth + 700;
  stripHeight_ = height_;
}

bool BottomBarModel::CanScrollBack() const { return stripLeft_ < 0; }

bool BottomBarModel::CanScrollForward() const { return static_cast<float>(width_ - stripWidth_) < stripLeft_; }

void BottomBarModel::ScrollIntoView(int k) {
  if (!Exists(k)) return;
  const long a = std::labs(Whole(stripLeft_));
  const long b = Whole(width_);
  const long c = Whole(items_[k].captionWidth);
  const long d = Whole(items_[k].captionLeft);
  if (d < a) {
    stripLeft_ = static_cast<float>(400 - d);
  } else if (d + c - a > b) {
    stripLeft_ = static_cast<float>(b - c - d - 400);
  }
}

void BottomBarModel::ClickBack() {
  if (CanScrollBack()) stripLeft_ += 400;
}

void BottomBarModel::ClickForward() {
  if (CanScrollForward()) stripLeft_ -= 400;
}

void BottomBarModel::Tick() {
  if (scrollingForward_) {
    if (CanScrollForward()) stripLeft_ -= 200;
  } else if (scrollingBack_) {
    if (CanScrollBack()) stripLeft_ += 250;
  }
}

void BottomBarModel::UnhighlightItem(int k) {
  if (Exists(k)) items_[k].captionOpaque = false;
}

void BottomBarModel::HighlightItem(int k) {
  UnhighlightItem(SelectedItem());
  if (k < 0) return;
  if (Exists(k)) {
    Item& item = items_[k];
    item.captionOpaque = true;
    item.captionBackColor = selBackColor_;
    item.captionForeColor = labelSelColor_;
  }
  selection_ = k;
}

int BottomBarModel::HitTest(float x, float y) const {
  for (int i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!item.visible) continue;
    const bool onPicture = x >= item.pictureLeft && x < item.pictureLeft + item.pictureWidth &&
                           y >= item.pictureTop && y < item.pictureTop + item.pictureHeight;
    const bool onCaption = x >= item.captionLeft && x < item.captionLeft + item.captionWidth &&
                           y >= item.captionTop && y < item.captionTop + item.captionHeight;
    if (onPicture || onCaption) return i;
  }
  return -1;
}

QList<QPair<QString, QVariant>> BottomBarModel::StoredProperties() const {
  QList<QPair<QString, QVariant>> stored;
  auto keep = [&](const QString& key, const QVariant& value, const QVariant& fallback) {
    if (value != fallback) stored.append({key, value});
  };
  for (int i = 0; i < items_.size(); ++i) {
    keep(QStringLiteral("ItemCaption") + QString::number(i), items_[i].caption, kDefaultCaption);
  }
  for (int i = 0; i < items_.size(); ++i) {
    keep(QStringLiteral("ItemPicture") + QString::number(i), items_[i].picture, template_);
  }
  keep(QStringLiteral("ToolTipText"), toolTipText_, QString());
  keep(QStringLiteral("Style"), static_cast<int>(style_), 1);
  keep(QStringLiteral("IconPointer"), iconPointer_, QImage());
  keep(QStringLiteral("Appearance"), static_cast<int>(appearance_), 1);
  keep(QStringLiteral("BackColor"), backColor_, kDefaultBackColor);
  keep(QStringLiteral("ItemCount"), static_cast<int>(itemCount_), 1);
  keep(QStringLiteral("LabelSelColor"), labelSelColor_, kDefaultLabelSelColor);
  keep(QStringLiteral("LabelDefColor"), labelDefColor_, kDefaultLabelDefColor);
  keep(QStringLiteral("SelBackColor"), selBackColor_, kDefaultSelBackColor);
  return stored;
}

void BottomBarModel::RestoreProperties(const QList<QPair<QString, QVariant>>& stored) {
  SetItemCount(Lookup(stored, QStringLiteral("ItemCount"), 1).toInt());
  for (int i = 0; i < items_.size(); ++i) {
    items_[i].caption = Lookup(stored, QStringLiteral("ItemCaption") + QString::number(i), kDefaultCaption).toString();
    const QImage picture = Lookup(stored, QStringLiteral("ItemPicture") + QString::number(i), template_).value<QImage>();
    items_[i].picture = picture;
    if (!picture.isNull()) {
      items_[i].pictureWidth = static_cast<float>(picture.width() * kTwipsPerPixel);
      items_[i].pictureHeight = static_cast<float>(picture.height() * kTwipsPerPixel);
    }
  }
  SetToolTipText(Lookup(stored, QStringLiteral("ToolTipText"), QString()).toString());
  SetStyle(Lookup(stored, QStringLiteral("Style"), 1).toInt());
  SetIconPointer(Lookup(stored, QStringLiteral("IconPointer"), QImage()).value<QImage>());
  SetAppearance(Lookup(stored, QStringLiteral("Appearance"), 1).toInt());
  SetBackColor(ColorValue(Lookup(stored, QStringLiteral("BackColor"), kDefaultBackColor)));
  SetLabelSelColor(ColorValue(Lookup(stored, QStringLiteral("LabelSelColor"), kDefaultLabelSelColor)));
  SetLabelDefColor(ColorValue(Lookup(stored, QStringLiteral("LabelDefColor"), kDefaultLabelDefColor)));
  SetSelBackColor(ColorValue(Lookup(stored, QStringLiteral("SelBackColor"), kDefaultSelBackColor)));
}
