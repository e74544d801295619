// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/config/UserSettings.h"

#include "platform/Numeric.h"
#include "platform/SettingsStore.h"

bool UserSettings::ReadBool(const QString& section, const QString& key, bool fallback) const {
  const QString text = store_.Get(section, key, QString()).trimmed();
  if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  // A number counts as a truth value the way the settings have always been read: 0 is false.
  try {
    return Numeric::NumberFromText(text) != 0.0;
  } catch (const ConversionError&) {
    return fallback;
  }
}

int UserSettings::ReadInt(const QString& section, const QString& key, int fallback) const {
  const QString text = store_.Get(section, key, QString());
  try {
    return Numeric::ToInt32(Numeric::NumberFromText(text));
  } catch (const ConversionError&) {
    return fallback;
  } catch (const OverflowError&) {
    return fallback;
  }
}

QString UserSettings::ReadText(const QString& section, const QString& key, const QString& fallback) const {
  return store_.Get(section, key, fallback);
}

void UserSettings::WriteBool(const QString& section, const QString& key, bool value) {
  store_.Save(section, key, SettingsStore::BoolText(value));
}

void UserSettings::WriteInt(const QString& section, const QString& key, int value) {
  store_.Save(section, key, QString::number(value));
}

void UserSettings::WriteText(const QString& section, const QString& key, const QString& value) {
  store_.Save(section, key, value);
}
