// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <utility>

#include "yogas/YogaSink.h"

namespace CheckYogas {

// Keeps the reports, (heading key, text key), in the order they came.
class RecordingYogaSink : public YogaSink {
 public:
  using YogaSink::Report;
  void Report(const QString& headingKey, const QString& textKey) override { reports.append({headingKey, textKey}); }

  QList<std::pair<QString, QString>> reports;
};

}  // namespace CheckYogas
