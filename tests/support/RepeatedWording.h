// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader notices as said twice on one page: a line (a heading or a whole paragraph)
// that stands twice, and a sentence of six words or more that two paragraphs share. Words
// are compared in lower case, without punctuation.
#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace RepeatedWording {

inline constexpr int kLongSentenceWords = 6;

// The sentences of a paragraph, each as its words joined by single spaces.
inline QStringList Sentences(const QString& paragraph) {
  static const QRegularExpression end(QStringLiteral("[.!?](?=\\s|$)"));
  static const QRegularExpression word(QStringLiteral("[a-z0-9']+"));
  QStringList sentences;
  const QString folded = paragraph.toLower().replace(QChar(0x2019), u'\'');
  for (const QString& piece : folded.split(end, Qt::SkipEmptyParts)) {
    QStringList words;
    for (auto it = word.globalMatch(piece); it.hasNext();) words << it.next().captured();
    if (!words.isEmpty()) sentences << words.join(u' ');
  }
  return sentences;
}

// One line per finding, empty when the paragraphs repeat nothing: each line that stands more
// than once, and each long sentence found in two paragraphs or twice in one.
inline QStringList Findings(const QStringList& paragraphs) {
  QStringList findings;
  QHash<QString, int> lines;
  QHash<QString, qsizetype> sentenceHome;
  for (qsizetype i = 0; i < paragraphs.size(); ++i) {
    const QString line = paragraphs[i].trimmed();
    if (line.isEmpty()) continue;
    if (++lines[line] == 2) findings << QStringLiteral("line twice: ") + line;
    for (const QString& sentence : Sentences(line)) {
      if (sentence.count(u' ') + 1 < kLongSentenceWords) continue;
      const auto home = sentenceHome.constFind(sentence);
      if (home == sentenceHome.constEnd()) {
        sentenceHome.insert(sentence, i);
      } else if (lines.value(line) == 1) {
        // A line standing twice is reported once, as a line.
        findings << QStringLiteral("sentence in two paragraphs: ") + sentence;
      }
    }
  }
  return findings;
}

// The non-empty lines of a page's plain text.
inline QStringList Paragraphs(const QString& plainText) {
  QStringList paragraphs;
  for (const QString& line : QString(plainText).remove(u'\r').split(u'\n')) {
    if (!line.trimmed().isEmpty()) paragraphs << line;
  }
  return paragraphs;
}

}  // namespace RepeatedWording
