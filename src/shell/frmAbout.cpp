// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "platform/MessageSink.h"
#include "shell/ProgramVersion.h"

namespace {

const QColor kBand(46, 82, 150);
const QColor kGold(240, 196, 92);

// The program's emblem: a chart wheel of twelve houses with the Sun at its centre.
QPixmap Emblem(int size, qreal scale) {
  QPixmap pixmap(QSize(size, size) * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  const qreal outer = size / 2.0 - 2.0;
  const qreal inner = outer * 0.62;
  p.setPen(QPen(Qt::white, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, outer, outer);
  p.drawEllipse(centre, inner, inner);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  for (int house = 0; house < 12; ++house) {
    const qreal angle = house * std::numbers::pi / 6.0;
    p.drawLine(centre + QPointF(inner * std::cos(angle), inner * std::sin(angle)),
               centre + QPointF(outer * std::cos(angle), outer * std::sin(angle)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawEllipse(centre, inner * 0.42, inner * 0.42);
  p.setPen(QPen(kGold, 1.6));
  for (int ray = 0; ray < 8; ++ray) {
    const qreal angle = ray * std::numbers::pi / 4.0 + std::numbers::pi / 8.0;
    p.drawLine(centre + QPointF(inner * 0.55 * std::cos(angle), inner * 0.55 * std::sin(angle)),
               centre + QPointF(inner * 0.82 * std::cos(angle), inner * 0.82 * std::sin(angle)));
  }
  return pixmap;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("About ") + MessageSink::ApplicationTitle());

  Picture1 = new QFrame(this);
  Picture1->setAutoFillBackground(true);
  QPalette band = Picture1->palette();
  band.setColor(QPalette::Window, kBand);
  band.setColor(QPalette::WindowText, Qt::white);
  Picture1->setPalette(band);

  Image1 = new QLabel(Picture1);
  Image1->setPixmap(Emblem(72, devicePixelRatioF()));
  Image1->setFixedSize(72, 72);

  auto* title = new QLabel(MessageSink::ApplicationTitle(), Picture1);
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
  titleFont.setBold(true);
  title->setFont(titleFont);

  auto* subtitle = new QLabel(QStringLiteral("Vedic horoscopes"), Picture1);
  auto* versionCaption = new QLabel(QStringLiteral("Version"), Picture1);
  lblVerNo = new QLabel(ProgramVersion::Text(), Picture1);
  QPalette soft = band;
  soft.setColor(QPalette::WindowText, QColor(214, 224, 242));
  subtitle->setPalette(soft);
  versionCaption->setPalette(soft);
  lblVerNo->setPalette(band);
  QFont versionFont = lblVerNo->font();
  versionFont.setBold(true);
  lblVerNo->setFont(versionFont);

  auto* version = new QHBoxLayout;
  version->setSpacing(6);
  version->addWidget(versionCaption);
  version->addWidget(lblVerNo);
  version->addStretch();
  auto* words = new QVBoxLayout;
  words->setSpacing(2);
  words->addStretch();
  words->addWidget(title);
  words->addWidget(subtitle);
  words->addSpacing(6);
  words->addLayout(version);
  words->addStretch();
  auto* bandLayout = new QHBoxLayout(Picture1);
  bandLayout->setContentsMargins(20, 16, 20, 16);
  bandLayout->setSpacing(18);
  bandLayout->addWidget(Image1, 0, Qt::AlignVCenter);
  bandLayout->addLayout(words, 1);

  rtf = new QTextEdit(this);
  rtf->setReadOnly(true);
  rtf->setFrameShape(QFrame::NoFrame);
  rtf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rtf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rtf->viewport()->setAutoFillBackground(false);
  rtf->setPlainText(
      QStringLiteral("Vantrel casts and reads Vedic horoscopes with the Swiss Ephemeris.\n"
                     "It is free software under the GNU General Public License, version 3 or later.\n"
                     "It comes with no warranty: its readings are for study, not for decisions."));
  rtf->setFixedHeight(static_cast<int>(rtf->fontMetrics().lineSpacing() * 3.8 + 8));

  Line1 = new QFrame(this);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(20, 14, 20, 16);
  body->setSpacing(10);
  body->addWidget(rtf);
  body->addWidget(Line1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Picture1);
  layout->addLayout(body);
  setFixedWidth(520);
  setFixedHeight(sizeHint().height());
}
