// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSettingsStore.h"

#include <QSettings>

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Vantrel"), QStringLiteral("Vantrel"))) {}

QtSettingsStore::QtSettingsStore(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::StoredName(const QString& section, const QString& key) const {
  QString group = section;
  for (const QString& g : settings_->childGroups()) {
    if (g.compare(section, Qt::CaseInsensitive) == 0) group = g;
  }
  settings_->beginGroup(group);
  QString name = key;
  for (const QString& k : settings_->childKeys()) {
    if (k.compare(key, Qt::CaseInsensitive) == 0) name = k;
  }
  settings_->endGroup();
  return group + u'/' + name;
}

QString QtSettingsStore::Get(const QString& section, const QString& key, const QString& fallback) const {
  const QVariant value = settings_->value(StoredName(section, key));
  return value.isValid() ? value.toString() : fallback;
}

void QtSettingsStore::Save(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(StoredName(section, key), value);
  settings_->sync();
}
