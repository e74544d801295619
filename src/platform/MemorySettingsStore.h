// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>

#include "SettingsStore.h"

// Settings held in memory, for tests and for charts computed apart from the user's choices.
class MemorySettingsStore : public SettingsStore {
 public:
  QString Get(const QString& section, const QString& key, const QString& fallback) const override {
    return values_.value(Key(section, key), fallback);
  }
  void Save(const QString& section, const QString& key, const QString& value) override {
    values_.insert(Key(section, key), value);
  }
  int Count() const { return static_cast<int>(values_.size()); }

 private:
  static QString Key(const QString& section, const QString& key) {
    return section.toLower() + u'/' + key.toLower();
  }
  QMap<QString, QString> values_;
};
