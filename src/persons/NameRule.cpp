// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/NameRule.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Unicode's Default_Ignorable_Code_Point: shown as nothing when a font lacks them, so a name
// holding one looks like a name without it.
bool DefaultIgnorable(char32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x115F && c <= 0x1160) || (c >= 0x17B4 && c <= 0x17B5) ||
         (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
         (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) ||
         (c >= 0xE0000 && c <= 0xE0FFF);
}

// A character that shows as nothing in a name: the default-ignorable ones and the Braille
// blank, which is a symbol that fonts draw empty.
bool ShowsAsNothing(char32_t c) { return DefaultIgnorable(c) || c == 0x2800; }

bool PlainAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

QString Hex(char32_t c) { return QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'); }

// The character (grapheme cluster) position, from 1, of the UTF-16 index.
int CharacterAt(const QString& text, qsizetype index) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int position = 0;
  for (qsizetype at = finder.toNextBoundary(); at >= 0 && at <= index; at = finder.toNextBoundary()) ++position;
  return position + 1;
}

}  // namespace

namespace NameRule {

QString Folded(const QString& name) {
  // Most of the atlas is plain letters: their folded form is the lower case.
  if (PlainAscii(name)) return name.trimmed().toLower();
  const QString compatible = name.normalized(QString::NormalizationForm_KC);
  QString kept;
  kept.reserve(compatible.size());
  for (qsizetype i = 0; i < compatible.size(); ++i) {
    char32_t c = compatible.at(i).unicode();
    const bool pair = compatible.at(i).isHighSurrogate() && i + 1 < compatible.size() &&
                      compatible.at(i + 1).isLowSurrogate();
    if (pair) c = QChar::surrogateToUcs4(compatible.at(i), compatible.at(i + 1));
    if (!ShowsAsNothing(c)) {
      kept += compatible.at(i);
      if (pair) kept += compatible.at(i + 1);
    }
    if (pair) ++i;
  }
  // Folding can leave a letter in a form that composes again ("ẞ" folds to "ss", a capital
  // with an accent to a small one that may have a composed form): composed once more, two
  // spellings of one name meet.
  return kept.toCaseFolded().normalized(QString::NormalizationForm_KC).trimmed();
}

QString Stored(const QString& typed) { return typed.trimmed().normalized(QString::NormalizationForm_C); }

int Length(const QString& name) {
  if (PlainAscii(name)) return static_cast<int>(name.size());
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
  int count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

std::optional<QString> Refusal(const QString& stored, const QString& kind) {
  if (stored.isEmpty()) {
    return QStringLiteral("The %1 has no name. Please type its name in the box, or choose one from the list.").arg(kind);
  }
  for (qsizetype i = 0; i < stored.size(); ++i) {
    char32_t code = stored.at(i).unicode();
    const qsizetype at = i;
    // A character beyond U+FFFF is two halves that belong together; a half alone is refused.
    if (stored.at(i).isHighSurrogate() && i + 1 < stored.size() && stored.at(i + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(stored.at(i), stored.at(i + 1));
      ++i;
    }
    const QChar::Category category = QChar::category(code);
    const bool unseen = category == QChar::Other_Control || category == QChar::Other_Format ||
                        category == QChar::Other_Surrogate || category == QChar::Separator_Line ||
                        category == QChar::Separator_Paragraph || ShowsAsNothing(code);
    if (unseen) {
      return QStringLiteral(
                 "The %1 name holds a character that cannot be seen or typed as part of a name (U+%2, "
                 "character %3): a control character such as a tab or a line break, a zero-width, joining or "
                 "direction mark, a variation selector or a blank filler, most often brought in by a paste. "
                 "Please type the name again without it.")
          .arg(kind, Hex(code))
          .arg(CharacterAt(stored, at));
    }
    const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                      category == QChar::Mark_Enclosing;
    if (at == 0 && mark) {
      return QStringLiteral("The %1 name begins with a mark that belongs on a letter (U+%2), so it shows as an "
                            "accent on nothing. Please type the letter it belongs to first, or leave the mark out.")
          .arg(kind, Hex(code));
    }
  }
  return TooLong(stored, kind);
}

std::optional<QString> TooLong(const QString& name, const QString& kind) {
  // Unicode's stream-safe limit: a character of more than 30 marks in a row is no letter a
  // person writes, and one such character could carry thousands of code units.
  const auto tooManyMarks = [&kind] {
    return QStringLiteral("A %1 name holds a character with more than %2 marks on one letter; no name is "
                          "written so. Please type the name again.")
        .arg(kind)
        .arg(kMaxMarks);
  };
  int marks = 0;
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t code = name.at(i).unicode();
    if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
      ++i;
    }
    marks = QChar::combiningClass(code) != 0 ? marks + 1 : 0;
    if (marks > kMaxMarks) return tooManyMarks();
  }
  int length = 0;
  if (PlainAscii(name)) {
    length = static_cast<int>(name.size());
  } else {
    // Marks of class 0 (most vowel signs of Indic scripts) join their letter too: counted as
    // the code points of the character after its first.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > 0; from = to, to = finder.toNextBoundary()) {
      ++length;
      qsizetype points = to - from;
      for (qsizetype i = from + 1; i < to; ++i) {
        if (name.at(i).isLowSurrogate() && name.at(i - 1).isHighSurrogate()) --points;
      }
      if (points - 1 > kMaxMarks) return tooManyMarks();
    }
  }
  if (length > kMaxLength) {
    return QStringLiteral("A %1 name has at most %2 characters; this one has %3. Please shorten it.")
        .arg(kind)
        .arg(kMaxLength)
        .arg(length);
  }
  return std::nullopt;
}

}  // namespace NameRule
