// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PdfWriterSettings.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

void PdfWriterSettings::Apply(QPdfWriter& writer, const QPageSize& paper, QPageLayout::Orientation orientation) const {
  writer.setResolution(kResolution);
  writer.setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  writer.setCreator(QStringLiteral("Vantrel"));
}

QImage PdfWriterSettings::Compressed(const QImage& picture) const {
  if (picture.isNull() || picture.hasAlphaChannel()) return picture;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kJpegQuality);
  if (!writer.write(picture)) return picture;
  QImage jpeg;
  return jpeg.loadFromData(bytes, "jpeg") ? jpeg : picture;
}
