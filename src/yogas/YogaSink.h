// SPDX-License-Identifier: GPL-3.0-or-later
// How the yoga engines hand over what they find: each yoga that holds is reported at once as
// a pair of text keys, its heading (table YOGNAME) and its result text (table YOGAS). The
// Yogas page writes the texts behind the keys; tests record the keys.
#pragma once

#include <QString>

namespace CheckYogas {

// The keys of one yoga as an engine's table spells them; heading and text keys often differ.
struct YogaKeys {
  const char* heading;
  const char* text;
};

class YogaSink {
 public:
  virtual ~YogaSink() = default;
  virtual void Report(const QString& headingKey, const QString& textKey) = 0;
  void Report(const YogaKeys& keys) { Report(QString::fromLatin1(keys.heading), QString::fromLatin1(keys.text)); }
};

}  // namespace CheckYogas
