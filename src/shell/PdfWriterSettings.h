// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

class QPdfWriter;

// How every PDF file of the program is written: at 254 dots per inch, so one unit is
// a tenth of a millimetre (twips / 5.67), with no margins, the whole page being the page
// designer's. The paper is the report's (see ReportPaper), portrait unless a print is turned. Pictures go in
// as JPEG of quality 90, stretched to the box they are given.
class PdfWriterSettings {
 public:
  static constexpr int kResolution = 254;
  static constexpr int kPageWidth = 2100;   // tenths of a millimetre, on A4
  static constexpr int kPageHeight = 2970;
  static constexpr int kJpegQuality = 90;

  // Sets page size, orientation, resolution and margins on a writer.
  void Apply(QPdfWriter& writer, const QPageSize& paper,
             QPageLayout::Orientation orientation = QPageLayout::Portrait) const;
  // The picture as it goes into the file: through JPEG at the set quality. Pictures with
  // transparency keep it and are left as they are.
  QImage Compressed(const QImage& picture) const;

  // Faces the reader's system is expected to have.
  QStringList NonEmbeddedFonts() const {
    return {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Symbol"),
            QStringLiteral("Times New Roman")};
  }
  bool StretchPictures() const { return true; }
  // The file is written, never opened afterwards.
  bool OpenAfterWriting() const { return false; }
};
