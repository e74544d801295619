// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "SettingsStore.h"

class QSettings;

// The settings of application "Vantrel" in the user's configuration folder.
class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();
  // A store kept in a given INI-format file (for a test or a portable install).
  explicit QtSettingsStore(const QString& file);
  ~QtSettingsStore() override;

  QString Get(const QString& section, const QString& key, const QString& fallback) const override;
  void Save(const QString& section, const QString& key, const QString& value) override;

 private:
  // The spelling under which a key is already stored, or the key as given.
  QString StoredName(const QString& section, const QString& key) const;
  std::unique_ptr<QSettings> settings_;
};
