// SPDX-License-Identifier: GPL-3.0-or-later
// The built English texts told of a contact found by degrees, the health reading's
// afflictions and the aspect results, against charts whose contacts reach across a sign's
// edge: a text that says how many signs apart the two bodies stand says what the chart holds.
#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <map>
#include <optional>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "predictions/ConjunctionAspects.h"
#include "predictions/FortuneText.h"
#include "predictions/HealthReading.h"
#include "queries/ChartBodies.h"
#include "support/ChartFixture.h"
#include "support/ProgramFixture.h"

namespace {

// The sign count a text gives between two bodies ("from the seventh sign", "in the same
// sign", "the 8th sign", "in opposite signs"), as the n-th sign counted from either; 0 for a
// count that names no one sign ("two signs apart"); nothing when it gives none.
std::optional<int> NamedSignCount(const QString& text) {
  static const QRegularExpression count(
      QStringLiteral("\\b(same|one|opposite|next|adjacent|neighbouring|first|second|third|fourth|fifth|sixth|seventh|"
                     "eighth|ninth|tenth|eleventh|twelfth|\\d+(?:st|nd|rd|th)|two|three|four|five|six|seven|eight|"
                     "nine|ten|eleven|\\d+)\\s+signs?\\b|\\bsigns?\\s+(?:apart|away)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  static const QStringList ordinals = {"first",   "second", "third", "fourth", "fifth",    "sixth",
                                       "seventh", "eighth", "ninth", "tenth",  "eleventh", "twelfth"};
  const QRegularExpressionMatch m = count.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QString word = m.captured(1).toLower();
  if (word == QLatin1String("same") || word == QLatin1String("one")) return 1;
  if (word == QLatin1String("opposite")) return 7;
  if (word == QLatin1String("next") || word == QLatin1String("adjacent") || word == QLatin1String("neighbouring")) {
    return 2;
  }
  if (ordinals.contains(word)) return static_cast<int>(ordinals.indexOf(word)) + 1;
  if (word.size() > 2 && word.front().isDigit() && word.back().isLetter()) return word.chopped(2).toInt();
  return 0;
}

// Whether the text gives no sign count, or the one that body b holds from body a (or a from b).
bool CountHolds(const QString& text, const clsPlanets& chart, int a, int b) {
  const std::optional<int> named = NamedSignCount(text);
  if (!named) return true;
  const int forward = Functions::WrapSign(chart.PlanetRashiNum(b) - chart.PlanetRashiNum(a) + 1);
  const int backward = Functions::WrapSign(chart.PlanetRashiNum(a) - chart.PlanetRashiNum(b) + 1);
  return *named == forward || *named == backward;
}

TEST(NamedSignCount, ReadsTheWaysATextCountsSigns) {
  EXPECT_EQ(NamedSignCount(QStringLiteral("The Sun opposes the Lagna from the seventh sign, so")), 7);
  EXPECT_EQ(NamedSignCount(QStringLiteral("Mars and Saturn in the same sign")), 1);
  EXPECT_EQ(NamedSignCount(QStringLiteral("Jupiter in the 5th sign from the Moon")), 5);
  EXPECT_EQ(NamedSignCount(QStringLiteral("two lords in opposite signs")), 7);
  EXPECT_EQ(NamedSignCount(QStringLiteral("three signs apart")), 0);
  EXPECT_EQ(NamedSignCount(QStringLiteral("the old sign of a pleasing speaker, in a fire sign")), std::nullopt);
  EXPECT_EQ(NamedSignCount(QStringLiteral("do not ignore small warning signs")), std::nullopt);
  EXPECT_EQ(NamedSignCount(QStringLiteral("Jupiter opposes the Sun, and the kindly planet facing it")), std::nullopt);
}

class ContactTexts : public ::testing::Test {
 protected:
  ContactTexts() : english_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))) {}

  clsPlanets& Cast(const ChartPositions& positions) {
    clsPlanets& chart = f_.Cast(positions);
    chart.setTextDB(&english_);
    return chart;
  }

  static void Place(ChartPositions& p, int body, double longitude) {
    (body == 0 ? p.lagna : p.bodies[static_cast<size_t>(body)]) = longitude;
  }

  ProgramFixture program_;
  ChartFixture f_;
  Database english_;
};

// Each reference (the Lagna, the Sun, the Moon) a quarter of a degree into Libra or a quarter
// short of Scorpio, and every body 3 degrees either side of its conjunction, square and
// opposition, so that half the contacts reach into the neighbouring sign: the Sun at 27:15
// Pisces opposes a Lagna at 0:15 Libra from the sixth sign.
TEST_F(ContactTexts, NoTextCountsSignsTheChartDoesNotHold) {
  int health = 0, results = 0;
  std::map<int, int> acrossAnEdge;
  for (int reference : {ChartBodies::kLagna, ChartBodies::kSun, ChartBodies::kMoon}) {
    for (double at : {180.25, 209.75}) {
      for (double angle : {0.0, 90.0, 180.0, 270.0}) {
        for (double off : {-3.0, 3.0}) {
          const double other = Functions::WrapLongitude(at + angle + off);
          // The other bodies stand apart, a little past the middles of the signs, out of the
          // reference's reach.
          ChartPositions p = ChartFixture::Positions(100.0, {});
          for (int body = 1; body <= ChartBodies::kLastBody; ++body) {
            p.bodies[body] = 30.0 * (body - 1) + 16.0 + body * 0.5;
          }
          Place(p, reference, at);
          for (int body = 0; body <= ChartBodies::kLastBody; ++body) {
            if (body == reference) continue;
            const double stood = body == ChartBodies::kLagna ? p.lagna : p.bodies[body];
            Place(p, body, other);
            clsPlanets& chart = Cast(p);
            const std::string where = QStringLiteral("reference %1 at %2, body %3 at %4")
                                          .arg(reference)
                                          .arg(at)
                                          .arg(body)
                                          .arg(other)
                                          .toStdString();
            for (int r : {ChartBodies::kLagna, ChartBodies::kSun, ChartBodies::kMoon}) {
              for (int b : HealthReading::Afflictions(chart, r)) {
                const QString head = HealthReading::AfflictionHead(r, b, HealthReading::Contact(chart, r, b));
                const QString text = FortuneText::Lookup(chart, {head, HealthReading::kCategory});
                ASSERT_FALSE(text.isEmpty()) << head.toStdString();
                EXPECT_TRUE(CountHolds(text, chart, r, b))
                    << where << ": " << head.toStdString() << ": " << text.toStdString();
                ++health;
                const bool tested = (r == reference && b == body) || (r == body && b == reference);
                const int signsOn = (chart.PlanetRashiNum(body) - chart.PlanetRashiNum(reference) + 12) % 12;
                if (tested && signsOn != static_cast<int>(angle) / 30) ++acrossAnEdge[reference];
              }
            }
            for (const ConjunctionAspects::Pair& pair : ConjunctionAspects::ResultPairs()) {
              const auto aspect = ConjunctionAspects::ResultAspectOf(chart, pair);
              if (!aspect) continue;
              const QString key = ConjunctionAspects::ResultKey(chart, pair, aspect->code);
              const QString text = chart.GetHeadValue(5, key, QString()).ToText();
              ASSERT_FALSE(text.isEmpty()) << key.toStdString();
              EXPECT_TRUE(CountHolds(text, chart, pair.first, pair.second))
                  << where << ": " << key.toStdString() << ": " << text.toStdString();
              ++results;
            }
            Place(p, body, stood);
          }
        }
      }
    }
  }
  EXPECT_TRUE(f_.Messages().shown.isEmpty());
  // Half the contacts of each reference reach across an edge (fewer of the Sun's: Mercury and
  // Venus are only ever joined with it).
  EXPECT_EQ(acrossAnEdge,
            (std::map<int, int>{{ChartBodies::kLagna, 96}, {ChartBodies::kSun, 84}, {ChartBodies::kMoon, 96}}));
  EXPECT_GT(health, 0);
  EXPECT_GT(results, 0);
}

}  // namespace
