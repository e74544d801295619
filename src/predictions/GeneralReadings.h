// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of the General Predictions page over one chart: the education factors, the
// line of study, marriage, profession, wealth and travel. Each finding is worked out as text
// keys (the members named ...Key or ...Keys), and the members of ReadingFactors look those
// keys up; tests assert the keys.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "predictions/FortuneText.h"
#include "predictions/ReadingFactors.h"

class clsPlanets;

class GeneralReadings : public ReadingFactors {
 public:
  static inline const QString kEducation = QStringLiteral("EDUCATION");
  static inline const QString kMarriage = QStringLiteral("MarP");
  static inline const QString kProfession = QStringLiteral("Prof");
  static inline const QString kTravel = QStringLiteral("Travel");

  explicit GeneralReadings(clsPlanets& chart) : chart_(chart) {}

  QString FindProfession() override;
  QString FindWealth() override;
  QString FindMarriage() override;
  QString FindTravel() override;
  std::optional<int> FindAscLord11Score(int ascendantSign) override;
  int FindNakLordScore(double longitude, int ascendantSign) override;
  int FindCVP(double longitude) override;
  int CheckCVLPos(int referenceSign, double longitude) override;
  bool CheckVidyaYoga(int ascendantSign) override;
  std::optional<int> CheckBudhAdityaYoga() override;
  QString MercAsht(int mercurySign) override;
  QString FindEduLine(int ascendantSign) override;

  // Mercury's bindus in its sign s and the Sarva total there; the Ashtakavarga tables are
  // rebuilt and the work table is left holding Mercury's bindus.
  struct MercuryBindus {
    int bindus;
    int total;
  };
  MercuryBindus MercuryBindusIn(int mercurySign);
  // "Merc4" for 4 bindus or more in Aries to Leo with a total of 28 or more, else "Merc6"
  // for 6 or more with a total above 28, else nothing.
  static QString MercAshtHead(int bindus, int mercurySign, int total);

  // The last of the twelve rules of study that holds, or nothing.
  QString EduLineKey(int ascendantSign) const;

  // The marriage score, -9 to 9, and its band head ("4", "2", "-1", "-3").
  int MarriageScore() const;
  static QString MarriageBandHead(int score);
  // "M" for the natural malefics (Sun, Mars, Saturn, Rahu, Ketu), "B" for every other body.
  static QString FindBeneficMalefic(int body);
  // The relation of the Lagna's lord and the 7th lord: "CNJ" (one sign, or within the orb)
  // or "OPP" (opposite signs, or within the orb) with the pair's class letter, or another
  // aspect code of lords in other signs. When that pair has none, the same head of the Moon sign's
  // lord and the lord of the 7th from the Moon, led by kMoonPair; "N" when neither has one.
  QString MarriageRelationHead() const;
  static inline const QString kMoonPair = QStringLiteral("Moon");

  // The first profession finding: "Ser" when the Sun, Moon, Mars and Rahu stand in the 4th
  // to 6th houses with 2 points or more (the Sun counts 2), else empty.
  QString ServiceFinding() const;
  // How many of the bodies Sun to Pluto stand in a nakshatra of the Sun, Moon, Mars or Rahu.
  int ServiceStarCount() const;
  static QString ProfessionHead(bool service, int starCount);
  QString ProfessionKey() const;

  // The heads of the 2nd, 11th and 8th lords by the house each stands in, with their categories.
  QList<FortuneKey> WealthKeys() const;

  // The travel keys of the bodies Sun to Pluto, in order: "Fixed" when more stand in fixed
  // signs than in movable and dual ones together, "Moveable" when fewer; then "Ang+Move"
  // when five or more stand in the angles and five or more in movable or dual signs, else
  // "SUCC+FIXED" when five or more stand in the houses after the angles (2, 5, 8, 11) and
  // five or more in fixed signs.
  QList<FortuneKey> TravelKeys() const;

  // Every key these findings can ask for.
  static QList<FortuneKey> Keys();

 private:
  int SignOf(int body) const;
  // A body's sign is an odd house counted from a sign.
  bool InOddHouses(int body, int fromSign) const;
  QString RelationHead(int sign) const;
  QString Text(const QString& head, const QString& category);

  clsPlanets& chart_;
};
