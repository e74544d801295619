// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/MarriageNarration.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "engine/planets.h"
#include "matching/KootaGrades.h"

namespace MarriageNarration {

namespace {

// Indexed by koota number, with a 0 at index 0 because kootas start at 1. Rows writes the square
// of each count, 529 rows in all: 16 + 25 + 81 + 196 + 49 + 9 + 144 + 9.
constexpr std::array<int, kKootaCount + 1> kValueCount = {0, 4, 5, 9, 14, 7, 3, 12, 3};
// The spellings the sentence source must use in its second field, in the same order as the counts
// above. KootaOfWord starts at index 1, so the empty word never matches.
constexpr std::array<const char*, kKootaCount + 1> kKootaWord = {"",     "Varna", "Vashya", "Tara", "Yoni",
                                                                "Graha", "Gana",  "Rasi",   "Nadi"};

// ValueCount gives 0 for an unknown koota, so this check rejects a bad koota number as well as a
// bad value.
void CheckValue(int koota, int value) {
  if (value < 1 || value > ValueCount(koota)) {
    throw std::out_of_range("value " + std::to_string(value) + " of koota " + std::to_string(koota));
  }
}

// The chart's body number (1 Sun, 2 Mercury, ... 7 Moon) of a lord in weekday order.
int BodyOfWeekdayLord(int weekdayLord) {
  // Inverts PlanetSerialNumber by trying the seven bodies, since the point rules take body numbers
  // while the narration codes use weekday order.
  for (int body = 1; body <= 7; ++body) {
    if (clsPlanets::PlanetSerialNumber(body) == weekdayLord) return body;
  }
  throw std::out_of_range("lord " + std::to_string(weekdayLord));
}

// Varna rank 4 gives 70 - 4 = 66, "B", and rank 1 gives "E"; gana 3 gives "B" and 1 gives "D";
// yoni 14 gives 65 + 14 = 79, "O". Values must be checked beforehand, as nothing here limits them.
// The letters are part of the stored codes, so changing this mapping breaks the match between
// codes and written rows.
char LetterOf(int koota, int value) {
  switch (koota) {
    case 1: return static_cast<char>(70 - value);
    case 6: return static_cast<char>(69 - value);
    default: return static_cast<char>(65 + value);
  }
}

// The last two digits are looked at first because 11, 12 and 13 take "th" although they end in 1,
// 2 and 3.
QString Ordinal(int n) {
  const int lastTwo = n % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (n % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return QString::number(n) + QString::fromLatin1(suffix);
}

// One sentence of the source and the pairs it may serve.
struct Sentence {
  // kPoints and kSame are matched on points, kPair on pair, and kUnreachable on neither. The line
  // number is kept for error messages, and Rows sets used to find sentences that were never
  // chosen.
  enum Kind { kPoints, kSame, kPair, kUnreachable } kind = kPoints;
  double points = 0;
  QString pair;  // the boy's and the girl's letter, for kPair
  QString text;
  int line = 0;
  bool used = false;
};

// Both arrays are indexed by koota number, so index 0 stays empty.
struct Source {
  QHash<QString, QString> names[kKootaCount + 1];  // by letter
  QList<Sentence> sentences[kKootaCount + 1];
};

int KootaOfWord(const QString& word, int line) {
  for (int k = 1; k <= kKootaCount; ++k) {
    if (word == QLatin1String(kKootaWord[k])) return k;
  }
  throw SourceError("line " + std::to_string(line) + ": unknown koota \"" + word.toStdString() + "\"");
}

// Accepts "points 4", "same 4", "pair BC" or "unreachable" alone; the last has one part and so is
// tested before the two-part forms. Only the length of a pair is checked here. Letters that fit no
// pair surface later, when Rows finds the sentence unused.
Sentence ParseSelector(const QString& selector, int line) {
  Sentence s;
  s.line = line;
  const QStringList parts = selector.split(u' ', Qt::SkipEmptyParts);
  bool ok = parts.size() == 2;
  if (parts.size() == 1 && parts[0] == QLatin1String("unreachable")) {
    s.kind = Sentence::kUnreachable;
    return s;
  }
  if (ok && parts[0] == QLatin1String("pair")) {
    s.kind = Sentence::kPair;
    s.pair = parts[1];
    ok = s.pair.size() == 2;
  } else if (ok && (parts[0] == QLatin1String("points") || parts[0] == QLatin1String("same"))) {
    s.kind = parts[0] == QLatin1String("same") ? Sentence::kSame : Sentence::kPoints;
    s.points = parts[1].toDouble(&ok);
  } else {
    ok = false;
  }
  if (!ok) throw SourceError("line " + std::to_string(line) + ": bad selector \"" + selector.toStdString() + "\"");
  return s;
}

// Each line holds a kind, a koota word, a letter or selector, and the text. Blank lines are
// skipped, as are those with "#" in the first column. A tab inside the text makes a fifth field
// and is an error. Numbering starts at 1, so messages agree with a text editor.
Source Parse(const QString& text) {
  Source source;
  const QStringList lines = text.split(u'\n');
  for (int i = 0; i < lines.size(); ++i) {
    const int line = i + 1;
    QString raw = lines[i];
    if (raw.endsWith(u'\r')) raw.chop(1);
    if (raw.trimmed().isEmpty() || raw.startsWith(u'#')) continue;
    const QStringList f = raw.split(u'\t');
    if (f.size() != 4 || f[3].trimmed().isEmpty()) {
      throw SourceError("line " + std::to_string(line) + ": expected four tab-separated fields");
    }
    const int koota = KootaOfWord(f[1], line);
    if (f[0] == QLatin1String("name")) {
      // A later name for the same letter replaces the earlier one.
      source.names[koota].insert(f[2], f[3].trimmed());
    } else if (f[0] == QLatin1String("text")) {
      Sentence s = ParseSelector(f[2], line);
      s.text = f[3].trimmed();
      source.sentences[koota].append(s);
    } else {
      throw SourceError("line " + std::to_string(line) + ": unknown kind \"" + f[0].toStdString() + "\"");
    }
  }
  return source;
}

// The sentence for one pair: its own text first, then for taras that never meet the note
// on such pairs, then the text for equal attributes at these points, then the text for
// these points.
Sentence* Choose(QList<Sentence>& sentences, int koota, const QString& pair, double points) {
  // Equal letters mean equal values, since within a koota each value has its own letter.
  const bool same = pair[0] == pair[1];
  auto find = [&](auto&& fits) -> Sentence* {
    for (Sentence& s : sentences) {
      if (fits(s)) return &s;
    }
    return nullptr;
  };
  // Within a kind the first fitting sentence wins, so a later duplicate is never chosen and Rows
  // reports it. The result points into the list, which lets the caller mark the sentence as used.
  if (Sentence* s = find([&](const Sentence& x) { return x.kind == Sentence::kPair && x.pair == pair; })) return s;
  // Subtracting 65 undoes LetterOf for taras: "C" is 67 - 65 = 2. Such a pair never falls back to
  // a text for its points, so without an "unreachable" sentence the result is null and Rows
  // throws.
  if (koota == 3 && !TaraPairArises(pair[0].unicode() - 65, pair[1].unicode() - 65)) {
    return find([](const Sentence& x) { return x.kind == Sentence::kUnreachable; });
  }
  // Without a "same" sentence at these points, an equal pair falls through to the general one.
  // Points are compared exactly, which works for halves because binary floating point holds them
  // without rounding.
  if (same) {
    if (Sentence* s = find([&](const Sentence& x) { return x.kind == Sentence::kSame && x.points == points; })) {
      return s;
    }
  }
  return find([&](const Sentence& x) { return x.kind == Sentence::kPoints && x.points == points; });
}

QString Fill(QString text, const QString& boy, const QString& girl, int koota, int boyValue, int girlValue) {
  text.replace(QStringLiteral("{boy}"), boy);
  text.replace(QStringLiteral("{girl}"), girl);
  // Adding 12 keeps the remainder from going negative. With the boy's sign 1 and the girl's 12,
  // girlcount is (12 - 1 + 12) % 12 + 1 = 12, "12th", and boycount is (1 - 12 + 12) % 12 + 1 = 2,
  // "2nd". Equal signs give "1st" both ways.
  if (koota == 7) {
    // Where each Moon sign stands counted from the other's.
    text.replace(QStringLiteral("{girlcount}"), Ordinal((girlValue - boyValue + 12) % 12 + 1));
    text.replace(QStringLiteral("{boycount}"), Ordinal((boyValue - girlValue + 12) % 12 + 1));
  }
  return text;
}

// Backslashes must be doubled first; done later, the step would also double those that the tab and
// line-end escapes put in.
QString Escaped(QString field) {
  field.replace(u'\\', QStringLiteral("\\\\"));
  field.replace(u'\t', QStringLiteral("\\t"));
  field.replace(u'\n', QStringLiteral("\\n"));
  field.remove(u'\r');
  return field;
}

}  // namespace

int ValueCount(int koota) { return koota >= 1 && koota <= kKootaCount ? kValueCount[koota] : 0; }

double Points(int koota, int boyValue, int girlValue) {
  CheckValue(koota, boyValue);
  CheckValue(koota, girlValue);
  // The checks above leave only kootas 1 to 8, so the default branch is Nadi alone.
  switch (koota) {
    case 1: return KootaGrades::VarnaPoints(boyValue, girlValue);
    case 2: return KootaGrades::VashyaPoints(boyValue, girlValue).value_or(0.0);
    case 3: return KootaGrades::TaraPoints(boyValue, girlValue);
    case 4: return KootaGrades::YoniPoints(boyValue, girlValue);
    case 5: return KootaGrades::GrahaMaitriPoints(BodyOfWeekdayLord(boyValue), BodyOfWeekdayLord(girlValue));
    case 6: return KootaGrades::GanaPoints(boyValue, girlValue).value_or(0.0);
    case 7: return KootaGrades::RasiPoints(boyValue, girlValue);
    default: return KootaGrades::NadiPoints(boyValue, girlValue);
  }
}

// With both stars reduced to 1..9 and a step of d from one to the other, the taras are 1 + d and
// 10 - d, which add up to 11. A step of 0 gives 1 and 1. Nine of the 81 pairs arise: 1 with 1, and
// 2 with 9, 3 with 8, 4 with 7 and 5 with 6, each in both orders.
bool TaraPairArises(int boyTara, int girlTara) {
  return (boyTara == 1 && girlTara == 1) || (boyTara + girlTara == 11 && boyTara != girlTara);
}

QList<Row> Rows(const QString& sourceText) {
  Source source = Parse(sourceText);
  QList<Row> rows;
  for (int k = 1; k <= kKootaCount; ++k) {
    const int n = ValueCount(k);
    // Names are checked before any pair is written, so the lookups by letter below cannot silently
    // yield an empty name.
    for (int v = 1; v <= n; ++v) {
      const QString letter(QLatin1Char(LetterOf(k, v)));
      if (!source.names[k].contains(letter)) {
        throw SourceError(std::string(kKootaWord[k]) + ": no name for letter " + letter.toStdString());
      }
    }
    for (int b = 1; b <= n; ++b) {
      for (int g = 1; g <= n; ++g) {
        const QString code = MarriageNarrationCode(k, b, g);
        // In "[MBBB]" the boy's and the girl's letters stand at positions 3 and 4.
        const QString pair = code.mid(3, 2);
        const double points = Points(k, b, g);
        Sentence* s = Choose(source.sentences[k], k, pair, points);
        if (s == nullptr) {
          throw SourceError(code.toStdString() + ": no sentence for " + std::to_string(points) + " points");
        }
        s->used = true;
        rows.append({code, Fill(s->text, source.names[k].value(pair.left(1)), source.names[k].value(pair.right(1)),
                                k, b, g)});
      }
    }
    // This can run only after all pairs of the koota have been served. It also catches a sentence
    // hidden by more specific ones, for example a "points" text whose pairs all have a "pair" or
    // "same" text.
    for (const Sentence& s : source.sentences[k]) {
      // A sentence that serves no pair is a slip in its selector.
      if (!s.used) throw SourceError("line " + std::to_string(s.line) + ": the sentence serves no pair");
    }
  }
  return rows;
}

QString TableText(const QList<Row>& rows) {
  QString text = QStringLiteral("Head\tCategory\tVal\n");
  // The two tabs in a row leave the Category column empty.
  for (const Row& r : rows) text += Escaped(r.head) + QStringLiteral("\t\t") + Escaped(r.text) + u'\n';
  return text;
}

}  // namespace MarriageNarration

// Rows writes its heads with this function, so a lookup through it finds the same code. Rasi with
// the boy in sign 1 and the girl in sign 12 gives 65 + 7 = "H", then "B" and "M": "[MHBM]". A
// value out of range gives an empty string and no exception, unlike Points.
QString MarriageNarrationCode(int koota, int boyValue, int girlValue) {
  const int n = MarriageNarration::ValueCount(koota);
  if (n == 0 || boyValue < 1 || boyValue > n || girlValue < 1 || girlValue > n) return QString();
  return QStringLiteral("[M") + QLatin1Char(static_cast<char>(65 + koota)) +
         QLatin1Char(MarriageNarration::LetterOf(koota, boyValue)) +
         QLatin1Char(MarriageNarration::LetterOf(koota, girlValue)) + u']';
}
