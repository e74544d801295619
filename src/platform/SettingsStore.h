// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user settings of the program, by section ("Settings", "Init") and key. Keys and
// sections compare without regard to case; values are text: truth values "True" and "False",
// numbers in decimal with ".".
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual QString Get(const QString& section, const QString& key, const QString& fallback) const = 0;
  virtual void Save(const QString& section, const QString& key, const QString& value) = 0;

  static QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
};
