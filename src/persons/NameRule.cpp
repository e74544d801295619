// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/NameRule.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>

#include <QTextBoundaryFinder>
#include <algorithm>
#include <memory>

namespace {

// A character that shows as nothing in a name: Unicode's default-ignorable code points (shown
// as nothing when a font lacks them, so a name holding one looks like a name without it) and
// the Braille blank, a symbol that fonts draw empty.
bool ShowsAsNothing(char32_t c) {
  return c == 0x2800 || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

constexpr char16_t kZwnj = 0x200C;
constexpr char16_t kZwj = 0x200D;
constexpr char16_t kTatweel = 0x0640;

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

bool Blank(QChar c) { return c.category() == QChar::Separator_Space; }

// Inner runs of blanks as one blank, and none around.
QString OneBlank(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  bool blank = false;
  for (QChar c : text) {
    if (Blank(c)) {
      blank = true;
      continue;
    }
    if (blank && !kept.isEmpty()) kept += u' ';
    blank = false;
    kept += c;
  }
  return kept;
}

// A name's inner runs of blanks as one plain blank; a single blank stays as typed.
QString OneBlankInside(const QString& name) {
  QString kept;
  kept.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (Blank(name.at(i)) && i + 1 < name.size() && Blank(name.at(i + 1))) {
      // A run of blanks: one plain blank in its place.
      while (i + 1 < name.size() && Blank(name.at(i + 1))) ++i;
      kept += u' ';
      continue;
    }
    kept += name.at(i);
  }
  return kept;
}

// The code point before UTF-16 index `at`, or 0.
char32_t Before(const QString& text, qsizetype at) {
  if (at <= 0) return 0;
  if (text.at(at - 1).isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate()) {
    return QChar::surrogateToUcs4(text.at(at - 2), text.at(at - 1));
  }
  return text.at(at - 1).unicode();
}

char32_t After(const QString& text, qsizetype at) {
  if (at + 1 >= text.size()) return 0;
  if (text.at(at + 1).isHighSurrogate() && at + 2 < text.size() && text.at(at + 2).isLowSurrogate()) {
    return QChar::surrogateToUcs4(text.at(at + 1), text.at(at + 2));
  }
  return text.at(at + 1).unicode();
}

int JoiningType(char32_t c) { return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE); }

// The first code point before UTF-16 index `at`, and after the code point at `at`, that is not
// transparent to joining (a vowel mark such as fatha or kasra lies between two letters that
// join all the same), or 0 at either end.
char32_t JoiningBefore(const QString& text, qsizetype at) {
  for (char32_t c = Before(text, at); c != 0; c = Before(text, at)) {
    if (JoiningType(c) != U_JT_TRANSPARENT) return c;
    at -= c > 0xFFFF ? 2 : 1;
  }
  return 0;
}

char32_t JoiningAfter(const QString& text, qsizetype at) {
  for (char32_t c = After(text, at); c != 0; c = After(text, at)) {
    if (JoiningType(c) != U_JT_TRANSPARENT) return c;
    at += c > 0xFFFF ? 2 : 1;
  }
  return 0;
}

// A zero-width joiner or non-joiner where a script needs it to be written right (UAX #31's
// contexts): after a virama, as Indic spellings need it; a non-joiner also between a letter
// that joins the next one and a letter that joins the one before, each with its marks, as
// Persian spellings need it.
bool JoinerInPlace(const QString& text, qsizetype at) {
  const char16_t c = text.at(at).unicode();
  if (c != kZwnj && c != kZwj) return false;
  const char32_t before = Before(text, at);
  if (before != 0 && u_getCombiningClass(static_cast<UChar32>(before)) == 9) return true;
  if (c != kZwnj) return false;
  const int left = JoiningType(JoiningBefore(text, at));
  const int right = JoiningType(JoiningAfter(text, at));
  return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
         (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

bool Mark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

// The marks among the code points of text[from, to).
int MarksIn(const QString& text, qsizetype from, qsizetype to) {
  int marks = 0;
  for (qsizetype i = from; i < to; ++i) {
    char32_t c = text.at(i).unicode();
    if (text.at(i).isHighSurrogate() && i + 1 < to && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      ++i;
    }
    if (Mark(c)) ++marks;
  }
  return marks;
}

struct CloseBreaks {
  void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// The most marks (general category M) one character of the name carries, its characters
// found by Unicode's own grapheme rules: Qt's finder makes a character of each repeated mark
// of some scripts (an anusvara after an anusvara), so it cannot count them.
int MostMarks(const QString& name) {
  // Most names hold no more marks than one character may carry, in all.
  if (MarksIn(name, 0, name.size()) <= NameRule::kMaxMarks) return 0;
  // One iterator per thread, given each name in turn: opening one reads ICU's rules anew.
  thread_local const std::unique_ptr<UBreakIterator, CloseBreaks> characters = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    return std::unique_ptr<UBreakIterator, CloseBreaks>(U_SUCCESS(status) ? it : nullptr);
  }();
  UErrorCode status = U_ZERO_ERROR;
  if (characters) {
    ubrk_setText(characters.get(), reinterpret_cast<const UChar*>(name.utf16()), static_cast<int32_t>(name.size()),
                 &status);
  }
  int most = 0;
  if (!characters || U_FAILURE(status)) {
    // Without ICU's rules, a run of marks is the least one character holds.
    int run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
      const bool pair = name.at(at).isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate();
      run = MarksIn(name, at, at + (pair ? 2 : 1)) > 0 ? run + 1 : 0;
      most = std::max(most, run);
      if (pair) ++at;
    }
    return most;
  }
  for (int32_t from = ubrk_first(characters.get()), to = ubrk_next(characters.get()); to != UBRK_DONE;
       from = to, to = ubrk_next(characters.get())) {
    most = std::max(most, MarksIn(name, from, to));
  }
  // Left holding no pointer into the name.
  static const UChar kNothing[1] = {0};
  ubrk_setText(characters.get(), kNothing, 0, &status);
  return most;
}

const UNormalizer2* CaseFold() {
  static const UNormalizer2* normalizer = [] {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* found = unorm2_getNFKCCasefoldInstance(&status);
    return U_SUCCESS(status) ? found : nullptr;
  }();
  return normalizer;
}

// Unicode's NFKC_Casefold: compatibility forms, full case folding, default-ignorable code
// points removed.
QString NfkcCasefold(const QString& text) {
  const UNormalizer2* normalizer = CaseFold();
  if (!normalizer) return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  const auto* source = reinterpret_cast<const UChar*>(text.utf16());
  const auto length = static_cast<int32_t>(text.size());
  QString folded(text.size() + 8, Qt::Uninitialized);
  UErrorCode status = U_ZERO_ERROR;
  int32_t written = unorm2_normalize(normalizer, source, length, reinterpret_cast<UChar*>(folded.data()),
                                     static_cast<int32_t>(folded.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    folded.resize(written);
    status = U_ZERO_ERROR;
    written = unorm2_normalize(normalizer, source, length, reinterpret_cast<UChar*>(folded.data()),
                               static_cast<int32_t>(folded.size()), &status);
  }
  if (U_FAILURE(status)) return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  folded.resize(written);
  return folded;
}

// The folded i of every alphabet as one letter. Unicode's folding keeps Turkish apart: I folds
// to i, but İ to i with a dot above and ı to itself, so "IŞIK" would not find "Işık" nor "ilker"
// "İlker". A Turkish user cannot tell by the keys which i a name was stored with; that Işık and
// Işik become one name is the lesser harm.
QString OneI(QString folded) {
  constexpr char16_t kDotlessI = 0x0131;
  constexpr char16_t kDotAbove = 0x0307;
  if (!folded.contains(QChar(kDotlessI)) && !folded.contains(QChar(kDotAbove))) return folded;
  QString one;
  one.reserve(folded.size());
  for (QChar c : folded) {
    // The dot of İ, folded apart from its i, is no mark of the name: the i has its own.
    if (c.unicode() == kDotAbove && !one.isEmpty() && one.back() == u'i') continue;
    one += c.unicode() == kDotlessI ? QChar(u'i') : c;
  }
  return one;
}

// The letters that do not come apart into a letter and marks, as the atlas's builder writes
// them plain, and the apostrophes and dashes it writes as one of each.
QString PlainOf(char32_t c) {
  struct Plain {
    char32_t letter;
    const char* plain;
  };
  static constexpr Plain kPlain[] = {
      {U'\u00DF', "ss"}, {U'\u00E6', "ae"}, {U'\u00C6', "AE"}, {U'\u0153', "oe"}, {U'\u0152', "OE"},
      {U'\u00F8', "o"},  {U'\u00D8', "O"},  {U'\u0142', "l"},  {U'\u0141', "L"},  {U'\u0111', "d"},
      {U'\u0110', "D"},  {U'\u00F0', "d"},  {U'\u00D0', "D"},  {U'\u00FE', "th"}, {U'\u00DE', "Th"},
      {U'\u0131', "i"},  {U'\u0130', "I"},  {U'\u0127', "h"},  {U'\u0126', "H"},  {U'\u0167', "t"},
      {U'\u0166', "T"},  {U'\u0138', "k"},  {U'\u014B', "n"},  {U'\u014A', "N"},  {U'\u017F', "s"},
      {U'\u0192', "f"},  {U'\u01DD', "e"},  {U'\u0259', "e"},  {U'\u018F', "E"},
      // Apostrophes, and letters written for one (the Hawaiian okina, Arabic's ayn and hamza).
      {U'\u2018', "'"},  {U'\u2019', "'"},  {U'\u02BB', "'"},  {U'\u02BC', "'"},  {U'`', "'"},
      {U'\u00B4', "'"},  {U'\u02B9', "'"},  {U'\u02BF', "'"},  {U'\u02BE', "'"},
      {U'\u2013', "-"},  {U'\u2014', "-"},  {U'\u2010', "-"},
  };
  for (const Plain& p : kPlain) {
    if (p.letter == c) return QString::fromLatin1(p.plain);
  }
  return {};
}

// A mark that sits on letters of any script (Unicode's inherited script: accents, cedillas,
// dots, the Arabic short vowels), which the builder leaves off a name; a mark of one script
// is a letter of its words.
bool LooseMark(char32_t c) {
  if (!Mark(c)) return false;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_SUCCESS(status) && script == USCRIPT_INHERITED;
}

std::optional<qsizetype> CoveredBy(const QString& listed, const QString& typed, QString (*fold)(const QString&)) {
  const QString target = fold(typed);
  if (target.isEmpty()) return typed.trimmed().isEmpty() ? std::optional<qsizetype>(0) : std::nullopt;
  // The longest start of the listed name, cut between characters, that is the typed text by
  // the rule: a blank typed after a word covers the blank of the name too, and only then ("New"
  // completes to "New Delhi", never "NewDelhi").
  const bool blankTyped = !typed.isEmpty() && Blank(typed.back());
  std::optional<qsizetype> covered;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, listed);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    const QString folded = fold(listed.left(at));
    if (folded == target && (blankTyped || !Blank(listed.at(at - 1)))) {
      covered = at;
    } else if (!target.startsWith(folded) && folded.size() >= target.size()) {
      break;
    }
  }
  return covered;
}

}  // namespace

namespace NameRule {

QString Folded(const QString& name) {
  // Most of the atlas is plain letters: their folded form is the lower case.
  if (PlainAscii(name)) {
    const QString lower = name.trimmed().toLower();
    return lower.contains(QLatin1String("  ")) ? lower.simplified() : lower;
  }
  // The Braille blank and the tatweel, which only stretches a joined letter, go first.
  QString kept = name;
  kept.removeIf([](QChar c) { return c.unicode() == 0x2800 || c.unicode() == kTatweel; });
  return OneBlank(OneI(NfkcCasefold(kept)));
}

QString Stored(const QString& typed) {
  return OneBlankInside(typed.trimmed().normalized(QString::NormalizationForm_C));
}

bool LookAlike(const QString& a, const QString& b) {
  // A blank looks like a blank whatever its code (a no-break space, an ideographic one), and a
  // run of them or blanks around a name are not told apart on a screen.
  const auto seen = [](const QString& name) {
    QString kept;
    const QList<uint> codes = name.normalized(QString::NormalizationForm_C).toUcs4();
    for (uint c : codes) {
      if (!ShowsAsNothing(c)) kept.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
    }
    return OneBlank(kept);
  };
  return a == b || seen(a) == seen(b);
}

std::optional<qsizetype> Covered(const QString& listed, const QString& typed) {
  return CoveredBy(listed, typed, &Folded);
}

std::optional<qsizetype> PlaceCovered(const QString& listed, const QString& typed) {
  return CoveredBy(listed, typed, &PlaceFolded);
}

QString PlainLetters(const QString& name) {
  QString plain;
  const QString decomposed = name.normalized(QString::NormalizationForm_KD);
  plain.reserve(decomposed.size());
  for (qsizetype i = 0; i < decomposed.size(); ++i) {
    char32_t c = decomposed.at(i).unicode();
    if (decomposed.at(i).isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
      ++i;
    }
    if (LooseMark(c)) continue;
    if (QChar::isSpace(c)) {
      plain += u' ';
    } else if (const QString letters = PlainOf(c); !letters.isEmpty()) {
      plain += letters;
    } else {
      plain += QString::fromUcs4(&c, 1);
    }
  }
  return OneBlank(plain);
}

QString PlaceFolded(const QString& name) {
  // Most of the atlas is plain letters already.
  if (PlainAscii(name) && !name.contains(u'`')) return Folded(name);
  return Folded(PlainLetters(name));
}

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
    if (JoinerInPlace(stored, at)) continue;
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
  // Unicode's stream-safe limit: a letter with more than 30 marks is no letter a person
  // writes, and one such character could carry thousands of code units.
  const auto tooManyMarks = [&kind] {
    return QStringLiteral("A %1 name holds a character with more than %2 marks on one letter; no name is "
                          "written so. Please type the name again.")
        .arg(kind)
        .arg(kMaxMarks);
  };
  const bool plain = PlainAscii(name);
  if (!plain && MostMarks(name) > kMaxMarks) return tooManyMarks();
  int length = 0;
  if (plain) {
    length = static_cast<int>(name.size());
  } else {
    // Whatever a character holds after its first code point counts against the limit too, so
    // that a name passed holds at most kMaxCodePoints code points.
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
