// SPDX-License-Identifier: GPL-3.0-or-later
// The health section of the General Predictions page: the western sun sign's leanings, the
// bodies that afflict the Lagna, the Moon and the Sun by conjunction, square or opposition
// (one text for each body and the contact it makes), and the signs that fall under both Mars
// and Saturn.
#pragma once

#include <QList>
#include <QString>

#include "predictions/FortuneText.h"

class clsPlanets;

namespace HealthReading {

inline const QString kCategory = QStringLiteral("HEALTH");
inline const QString kSunSignCategory = QStringLiteral("SUNSIGNBASED");

// One text of the reading and the line ends written after it.
struct Piece {
  FortuneKey key;
  int lineEnds = 0;
  friend bool operator==(const Piece&, const Piece&) = default;
};

// The bodies within 3.33 degrees of a conjunction, square or opposition with the Lagna (0),
// the Sun (1) or the Moon (7), in ascending number; a body is never tested against itself.
// The Sun's list leaves out the Moon, whose contact with the Sun the Moon's list tells, and
// counts Mercury and Venus only when joined with it (they never stray further in the sky).
QList<int> Afflictions(const clsPlanets& chart, int reference);
// The contact of a body with a reference: "CNJ", "SQU" or "OPP"; empty when there is none.
QString Contact(const clsPlanets& chart, int reference, int body);
// The 3rd, 7th and 10th signs from Saturn and Saturn's own sign, in that order, that are
// also Mars's sign or the 4th, 7th or 8th from it.
QList<int> MarsSaturnSigns(int marsSign, int saturnSign);

// The head of an affliction of the Lagna, Moon or Sun by a body in a contact ("ASC4SQU",
// "MOON1OPP", "SUN2CNJ"), and of a sign under Mars and Saturn ("SIGN11").
QString AfflictionHead(int reference, int body, const QString& contact);
QString SignHead(int sign);

// The pieces in the order they are written.
QList<Piece> Pieces(clsPlanets& chart);
QString HealthText(clsPlanets& chart);

// Every key the reading can ask for; the sun-sign heads are the language's English sign names.
QList<FortuneKey> Keys(clsPlanets& chart);

}  // namespace HealthReading
