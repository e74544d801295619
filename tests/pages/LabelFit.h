// SPDX-License-Identifier: GPL-3.0-or-later
// How high a label's wrapped text stands in the width of the label: on screen in the label's
// font, in pixels, and in the PDF in the writer's font at its resolution, in twips. The PDF
// writer lays a page out in twips and scales the whole of it onto the paper, so the lines
// break alike on every paper.
#pragma once

#include <QBuffer>
#include <QFontMetricsF>
#include <QLabel>
#include <QPdfWriter>

#include "controls/Kundali.h"
#include "pages/common/TwipsForm.h"
#include "shell/PdfWriterSettings.h"

inline double ScreenHeight(const QLabel* label, const QString& text) {
  const QRectF room(0, 0, label->width(), 1e6);
  return QFontMetricsF(label->font())
      .boundingRect(room, static_cast<int>(label->alignment()) | Qt::TextWordWrap, text)
      .height();
}

inline double PaperHeight(const QLabel* label, const QString& text) {
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  QPdfWriter writer(&sink);
  writer.setResolution(PdfWriterSettings::kResolution);
  const double perTwip = PdfWriterSettings::kResolution / 1440.0;
  const QRectF room(0, 0, TwipsForm::TwipsOf(label).width() * perTwip, 1e9);
  return QFontMetricsF(Kundali::PdfFont(label->font()), &writer)
             .boundingRect(room, static_cast<int>(label->alignment()) | Qt::TextWordWrap, text)
             .height() /
         perTwip;
}
