// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqlScript.h"

#include <QRegularExpression>

namespace SqlScript {

QStringList Split(const QString& script) {
  QStringList statements;
  QString current;
  int depth = 0;  // BEGIN ... END nesting of trigger bodies
  const int n = static_cast<int>(script.size());
  static const QRegularExpression wordBegin(QStringLiteral("\\bBEGIN\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression wordEnd(QStringLiteral("\\bEND\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  for (int i = 0; i < n; ++i) {
    const QChar c = script[i];
    if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
      while (i < n && script[i] != u'\n') ++i;
      current += u'\n';
      continue;
    }
    if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
      i += 2;
      while (i + 1 < n && !(script[i] == u'*' && script[i + 1] == u'/')) ++i;
      ++i;
      current += u' ';
      continue;
    }
    if (c == u'\'' || c == u'"') {
      current += c;
      for (++i; i < n; ++i) {
        current += script[i];
        if (script[i] == c) {
          if (i + 1 < n && script[i + 1] == c) { current += script[++i]; continue; }
          break;
        }
      }
      continue;
    }
    if (c == u';') {
      // A trigger body holds semicolons of its own: count its BEGIN and END words.
      depth = static_cast<int>(current.count(wordBegin) - current.count(wordEnd));
      if (depth > 0 && current.trimmed().startsWith(QStringLiteral("CREATE"), Qt::CaseInsensitive)
          && current.contains(QStringLiteral("TRIGGER"), Qt::CaseInsensitive)) {
        current += c;
        continue;
      }
      if (!current.trimmed().isEmpty()) statements << current.trimmed();
      current.clear();
      continue;
    }
    current += c;
  }
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

}  // namespace SqlScript
