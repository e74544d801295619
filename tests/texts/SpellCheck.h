// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include "support/OutsideProgram.h"

// The words of the given texts that Debian's spelling checker with its American dictionary does
// not know, less those of the allow-list (one word a line; "#" starts a comment), sorted. A
// possessive "'s" is read as its word. A checker that cannot run or fails ends the test with
// its name, so a test cannot pass on a checker that never looked.
inline QStringList UnknownWords(const QStringList& texts, const QString& allowList) {
  QSet<QString> allowed;
  QFile list(allowList);
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return {QStringLiteral("<allow-list unreadable>")};
  for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n')) {
    const QString word = line.trimmed();
    if (!word.isEmpty() && !word.startsWith(u'#')) allowed.insert(word);
  }
  const QByteArray listed = OutsideProgramOutput(
      QStringLiteral(VANTREL_HUNSPELL),
      {QStringLiteral("-d"), QStringLiteral(VANTREL_HUNSPELL_DICTIONARY), QStringLiteral("-i"), QStringLiteral("UTF-8"),
       QStringLiteral("-l")},
      texts.join(u'\n').toUtf8());
  QSet<QString> unknown;
  for (QString word : QString::fromUtf8(listed).split(u'\n', Qt::SkipEmptyParts)) {
    word = word.trimmed();
    if (word.endsWith(QStringLiteral("'s"))) word.chop(2);
    if (!word.isEmpty() && !allowed.contains(word)) unknown.insert(word);
  }
  QStringList sorted(unknown.begin(), unknown.end());
  sorted.sort();
  return sorted;
}
