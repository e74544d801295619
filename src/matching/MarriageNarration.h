// SPDX-License-Identifier: GPL-3.0-or-later
// The narrations of the match analysis: one text per koota and pair of attributes, kept in
// table MarMatch under a six-character code, "[M", the koota's letter, the boy's letter, the
// girl's letter and "]". The rows are written at build time from a reviewable file of
// sentences, one sentence per koota and level of points, so a text can never praise a pair
// that the match scores low, nor the other way round.
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace MarriageNarration {

// The kootas in the order of the analysis page: 1 Varna, 2 Vashya, 3 Tara, 4 Yoni,
// 5 Graha Maitri, 6 Gana, 7 Rasi, 8 Nadi.
inline constexpr int kKootaCount = 8;

// How many values a person can have in koota k: 4 varna ranks, 5 vashya groups, 9 taras,
// 14 yonis, 7 sign lords (numbered in weekday order), 3 ganas, 12 signs, 3 nadis; 0 for
// any other k.
int ValueCount(int koota);

// The points a pair of values scores, by the same rules and grades as the match itself.
// Graha Maitri values are the lords in weekday order (1 Sun, 2 Moon, 3 Mars, 4 Mercury,
// 5 Jupiter, 6 Venus, 7 Saturn). Throws std::out_of_range outside the koota's values.
double Points(int koota, int boyValue, int girlValue);

// Whether two tara numbers can come from two real birth stars: both 1, or adding up to 11.
bool TaraPairArises(int boyTara, int girlTara);

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Row {
  QString head;
  QString text;
};

// Every row of MarMatch, in koota order and then by the boy's and the girl's value, written
// from the sentence source (see data/english/MarMatch.sentences.txt for its grammar).
// Throws SourceError naming the line or the code when the source is incomplete or broken.
QList<Row> Rows(const QString& source);

// The rows as a table source of the data build: the header line, then Head, an empty
// Category and Val, tab-separated, with tabs, line ends and backslashes escaped.
QString TableText(const QList<Row>& rows);

}  // namespace MarriageNarration

// The narration code of koota k (1..8) for the boy's and the girl's value: "[MBBB]" for two
// Brahmins. The varna rank (4 highest) counts down from "E", the gana (1 Rakshasa ..
// 3 Deva) down from "D", every other value up from "B". Empty outside the koota's values.
QString MarriageNarrationCode(int koota, int boyValue, int girlValue);
