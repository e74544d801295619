// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What the font check needs of the font system: registering a font file for this program
// and the list of faces it can use. Tests give one of their own.
class FontRegistry {
 public:
  virtual ~FontRegistry() = default;
  // Registers the file's faces for this run only (no system install); false when it holds none.
  virtual bool AddApplicationFont(const QString& file) = 0;
  virtual QStringList Families() const = 0;
};

// Qt's font database.
class QtFontRegistry : public FontRegistry {
 public:
  bool AddApplicationFont(const QString& file) override;
  QStringList Families() const override;
};
