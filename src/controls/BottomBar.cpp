// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BottomBar.h"

#include "controls/OleColor.h"

#include <QCursor>
#include <algorithm>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>


// The sliding surface: paints the items from the model and turns presses into clicks.
class BottomBarSurface : public QWidget {
 public:
  explicit BottomBarSurface(BottomBar* bar) : QWidget(bar), bar_(bar) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const BottomBarModel& model = bar_->model_;
    p.fillRect(rect(), OleColor::ToQColor(model.BackColor(), palette()));
    p.setFont(BottomBar::CaptionFont(bar_->font(), bar_->Pixels(model.ItemAt(0).captionHeight)));
    for (int i = 0; i < model.ExistingItems(); ++i) {
      const BottomBarModel::Item& item = model.ItemAt(i);
      if (!item.visible) continue;
      if (!item.picture.isNull()) {
        p.drawImage(bar_->PictureRect(i), item.picture);
      }
      const QRect caption = bar_->CaptionRect(i);
      if (item.captionOpaque) p.fillRect(caption, OleColor::ToQColor(item.captionBackColor, palette()));
      p.setPen(OleColor::ToQColor(item.captionForeColor, palette()));
      p.drawText(caption, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                 p.fontMetrics().elidedText(item.caption, Qt::ElideRight, caption.width()));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button() == Qt::LeftButton ? ItemAt(event->position()) : -1;
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const int released = ItemAt(event->position());
    const bool click = event->button() == Qt::LeftButton && !afterDouble_ && pressed_ >= 0 && released == pressed_;
    pressed_ = -1;
    afterDouble_ = false;
    if (click) bar_->ItemClicked(released);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // The second press of a double click makes no click of its own.
    afterDouble_ = true;
    pressed_ = -1;
    const int k = ItemAt(event->position());
    if (event->button() == Qt::LeftButton && k >= 0) bar_->ItemDoubleClicked(k);
  }

 private:
  int ItemAt(QPointF position) const {
    return bar_->model_.HitTest(bar_->Twips(qRound(position.x())), bar_->Twips(qRound(position.y())));
  }

  BottomBar* bar_;
  int pressed_ = -1;
  bool afterDouble_ = false;
};

BottomBar::BottomBar(QWidget* parent) : QFrame(parent), model_(TemplatePicture()) {
  picBack = new BottomBarSurface(this);
  QFont arrowFont(QStringLiteral("Arial"));
  arrowFont.setPointSizeF(8.25);
  arrowFont.setBold(true);
  cmdLastPage = new QPushButton(QStringLiteral("<"), this);
  cmdNextPage = new QPushButton(QStringLiteral(">"), this);
  for (QPushButton* button : {cmdLastPage, cmdNextPage}) {
    button->setFont(arrowFont);
    button->setFocusPolicy(Qt::NoFocus);
  }
  timScroll = new QTimer(this);
  timScroll->setInterval(10);
  connect(timScroll, &QTimer::timeout, this, &BottomBar::timScroll_Timer);

  connect(cmdLastPage, &QPushButton::pressed, this, [this] {
    model_.PressBack();
    timScroll->start();
  });
  connect(cmdLastPage, &QPushButton::released, this, [this] {
    timScroll->stop();
    model_.ReleaseBack();
  });
  connect(cmdLastPage, &QPushButton::clicked, this, [this] {
    model_.ClickBack();
    Sync();
  });
  connect(cmdNextPage, &QPushButton::pressed, this, [this] {
    model_.PressForward();
    timScroll->start();
  });
  connect(cmdNextPage, &QPushButton::released, this, [this] {
    timScroll->stop();
    model_.ReleaseForward();
  });
  connect(cmdNextPage, &QPushButton::clicked, this, [this] {
    model_.ClickForward();
    Sync();
  });

  model_.InitNew();
  ApplyFrame();
  resize(Pixels(6165), Pixels(1095));
  Sync();
}

QImage BottomBar::TemplatePicture() {
  // A rolled sheet of paper: a cream page between two rollers, with lines of writing.
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor paper(250, 238, 200);
  const QColor edge(150, 110, 60);
  const QColor roller(196, 150, 90);
  p.setPen(QPen(edge, 1));
  p.setBrush(paper);
  p.drawRect(QRectF(7.5, 5.5, 17, 21));
  p.setBrush(roller);
  p.drawRoundedRect(QRectF(4.5, 2.5, 23, 5), 2.5, 2.5);
  p.drawRoundedRect(QRectF(4.5, 24.5, 23, 5), 2.5, 2.5);
  p.setPen(QPen(QColor(120, 100, 80), 1));
  for (int line = 0; line < 5; ++line) {
    const qreal y = 10.5 + line * 3;
    p.drawLine(QPointF(10, y), QPointF(line == 4 ? 17 : 22, y));
  }
  return image;
}

void BottomBar::AddItem(const QString& caption) {
  model_.AddItem(caption);
  Sync();
}

void BottomBar::RemoveItem(int index) {
  model_.RemoveItem(index);
  Sync();
}

void BottomBar::Clear() {
  model_.Clear();
  Sync();
}

void BottomBar::SetToolTipText(const QString& text) {
  model_.SetToolTipText(text);
  picBack->setToolTip(text);
  Changed();
}

void BottomBar::SetBackColor(quint32 color) {
  model_.SetBackColor(color);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, OleColor::ToQColor(color, QFrame::palette()));
  setPalette(palette);
  setAutoFillBackground(true);
  Changed();
}

void BottomBar::About() {
  QMessageBox::information(this, QStringLiteral("About the Navigation Strip"),
                           QStringLiteral("Navigation strip: one item per topic. Click an item to go to its "
                                          "topic; hold an arrow button to slide the strip."));
}

void BottomBar::SetItemCount(int n) {
  model_.SetItemCount(n);
  Changed();
}

void BottomBar::SetItemCaption(const QString& caption) {
  model_.SetItemCaption(caption);
  Changed();
}

void BottomBar::SetSelectedItem(int k) {
  model_.SetSelectedItem(k);
  Changed();
}

void BottomBar::SetStyle(int style) {
  model_.SetStyle(style);
  ApplyFrame();
  Changed();
}

void BottomBar::SetIconPointer(const QImage& icon) {
  model_.SetIconPointer(icon);
  ApplyIconPointer();
  Changed();
}

void BottomBar::SetAppearance(int appearance) {
  model_.SetAppearance(appearance);
  ApplyFrame();
  SetBackColor(model_.BackColor());
}

void BottomBar::SetItemPicture(const QImage& picture) {
  model_.SetItemPicture(picture);
  Changed();
}

void BottomBar::SetLabelSelColor(quint32 color) {
  model_.SetLabelSelColor(color);
  Changed();
}

void BottomBar::SetLabelDefColor(quint32 color) {
  model_.SetLabelDefColor(color);
  Changed();
}

void BottomBar::SetSelBackColor(quint32 color) {
  model_.SetSelBackColor(color);
  Changed();
}

void BottomBar::RestoreProperties(const QList<QPair<QString, QVariant>>& stored) {
  model_.RestoreProperties(stored);
  picBack->setToolTip(model_.ToolTipText());
  ApplyFrame();
  ApplyIconPointer();
  SetBackColor(model_.BackColor());
}

void BottomBar::timScroll_Timer() {
  model_.Tick();
  Sync();
}

void BottomBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  Sync();
}

void BottomBar::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) picBack->update();
}

void BottomBar::ItemClicked(int k) {
  model_.HighlightItem(k);
  picBack->update();
  // The host hears of the click once the events already waiting have run, so the new
  // highlight paints first.
  QMetaObject::invokeMethod(this, [this, k] { emit ItemClick(k); }, Qt::QueuedConnection);
}

void BottomBar::ItemDoubleClicked(int k) {
  // Queued behind the click of the first press, so the host hears the click first.
  QMetaObject::invokeMethod(this, [this, k] { emit ItemDblClick(k); }, Qt::QueuedConnection);
}

void BottomBar::ApplyFrame() {
  if (model_.Style() == 0) {
    setFrameStyle(QFrame::NoFrame);
  } else if (model_.Appearance() == 0) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  }
  Sync();
}

void BottomBar::ApplyIconPointer() {
  const QImage icon = model_.IconPointer();
  if (icon.isNull()) {
    picBack->unsetCursor();
  } else {
    picBack->setCursor(QCursor(QPixmap::fromImage(icon)));
  }
}

int BottomBar::Pixels(float twips) const { return qRound(twips * logicalDpiX() / 1440.0); }

float BottomBar::Twips(int pixels) const { return static_cast<float>(pixels * 1440.0 / logicalDpiX()); }

QRect BottomBar::CaptionRect(int k) const {
  const BottomBarModel::Item& item = model_.ItemAt(k);
  return QRect(Pixels(item.captionLeft), Pixels(item.captionTop), Pixels(item.captionWidth), Pixels(item.captionHeight));
}

QFont BottomBar::CaptionFont(const QFont& face, int captionHeight) {
  QFont font(face);
  // A face's descent is about a fifth of its pixel size, and more in some faces: two pixels
  // under the caption's height leave room for it in few.
  for (int pixels = std::max(8, captionHeight - 2); pixels >= 1; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    if (metrics.ascent() + metrics.descent() <= captionHeight) break;
  }
  return font;
}

QRect BottomBar::PictureRect(int k) const {
  const BottomBarModel::Item& item = model_.ItemAt(k);
  return QRect(Pixels(item.pictureLeft), Pixels(item.pictureTop), Pixels(item.pictureWidth), Pixels(item.pictureHeight));
}

void BottomBar::Sync() {
  const float border = Twips(frameWidth());
  const float width = Twips(this->width());
  const float height = Twips(this->height());
  // Items are laid out again only when the size changes (and by AddItem), as the strip
  // always did: removing an item leaves the others where they are.
  if (width != model_.Width() || height != model_.Height() || border != model_.Border()) {
    model_.Resize(width, height, border);
  }
  const QRect inner = contentsRect();
  // The surface is as high as the whole control; what lies over the border is not shown.
  picBack->setGeometry(inner.left() + Pixels(model_.StripLeft()), inner.top(), Pixels(model_.StripWidth()),
                       std::min(Pixels(model_.StripHeight()), inner.height()));
  const int buttonWidth = Pixels(BottomBarModel::kButtonWidth);
  const int buttonHeight = Pixels(model_.ButtonHeight());
  cmdLastPage->setGeometry(inner.left(), inner.top(), buttonWidth, buttonHeight);
  cmdNextPage->setGeometry(inner.left() + Pixels(model_.NextButtonLeft()), inner.top(), buttonWidth, buttonHeight);
  cmdLastPage->raise();
  cmdNextPage->raise();
  picBack->update();
}

void BottomBar::Changed() {
  Sync();
  emit PropertiesChanged();
}
