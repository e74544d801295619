// SPDX-License-Identifier: GPL-3.0-or-later
// A text-page sink that keeps what was written, for tests.
#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "predictions/TextPageSink.h"

class RecordingTextPageSink : public TextPageSink {
 public:
  void Write(TextStyle style, const QString& text) override { pieces.append({style, text}); }

  // Everything written, with each line end (CR LF) as one "\n", as the page's plain text reads.
  QString PlainText() const {
    QString text;
    for (const auto& piece : pieces) text += piece.second;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }

  QList<std::pair<TextStyle, QString>> pieces;
};
