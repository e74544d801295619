// SPDX-License-Identifier: GPL-3.0-or-later
// One condition of a Muhurtha ("T:5", "RAHUKAAL") read once into the form every moment of a
// search judges it in, with the bodies of the chart it needs.
#pragma once

#include <QString>
#include <QStringList>
#include <bitset>
#include <optional>
#include <vector>

struct MuhurthaCondition {
  // Every code in the order of clsMuhurtha::ElementCodes().
  enum class Code {
    T, KP, SP, N, D, D2, L, L2, M, MN, M12, TG, RIKTABAD, UTTARAYAN, RAHUKAAL, DP, DP2, TP, TP2, SD, SSD, PH,
    BHADRA, BHADRABAD, MDIR, YOGNIV, DISHASHULA, VISHDAY, VISHTITHI, JUPVENCOMBUST, LAGNASHUDDHI, LATTADOSHA,
    PAATDOSHA, KRANTISAMYA, YUTIDOSHA, JAMITRADOSHA, UPAGRAHADOSHA, TITHIDAGDHADOSHA, EARTHSLEEPING, HARISHAYAN,
    KHARMAAS, VEDHANAK, EKARGALADOSHA, BOYSURYA, GIRLGURU, BOYMOON, GIRLMOON
  };

  // The code as written, in upper case: what the moment records when the condition holds
  // and what the user is told of a code nobody knows.
  QString text;
  // Empty for a code that is not in the vocabulary.
  std::optional<Code> code;
  // The value compared with, when the condition has one written as a plain whole number
  // ("5", not "05" or " 5"); a value written otherwise never equals a number.
  std::optional<int> number;

  // Reads "CODE" or "CODE:value"; anything after a second colon leaves no value.
  static MuhurthaCondition Read(const QString& condition);
  // Reads a comma-separated list, skipping empty items.
  static std::vector<MuhurthaCondition> ReadAll(const QString& conditions);

  // The bodies of the moment's chart (bit n for chart body n) the condition reads; the Lagna
  // is always cast. The natal charts and the sunrise are not the moment's chart's.
  std::bitset<13> Bodies() const;
};
