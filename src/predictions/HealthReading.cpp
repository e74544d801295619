// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/HealthReading.h"

#include <QStringList>
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "queries/ChartBodies.h"

namespace HealthReading {

namespace {

using namespace ChartBodies;

// What each reference's heads start with, and what a clear reference is called.
QString Prefix(int reference) {
  switch (reference) {
    case kLagna: return QStringLiteral("ASC");
    case kMoon: return QStringLiteral("MOON");
    case kSun: return QStringLiteral("SUN");
    default: return QString();
  }
}

int FirstCandidate(int reference) { return reference == kSun ? 2 : 1; }

QStringList Contacts() { return {QStringLiteral("CNJ"), QStringLiteral("SQU"), QStringLiteral("OPP")}; }

// The contacts a body can make with a reference: Mercury and Venus never stand far enough
// from the Sun to square or oppose it.
QStringList PossibleContacts(int reference, int body) {
  if (reference == kSun && (body == kMercury || body == kVenus)) return {QStringLiteral("CNJ")};
  return Contacts();
}

// Whether a body has a list place with a reference: never itself, and the Sun-Moon pair once,
// under the Moon.
bool Candidate(int reference, int body) { return body != reference && !(reference == kSun && body == kMoon); }

}  // namespace

QString Contact(const clsPlanets& chart, int reference, int body) {
  const QString code = clsPlanets::FindRelation(std::fabs(chart.LysPlnt(reference) - chart.LysPlnt(body)));
  return Contacts().contains(code) ? code : QString();
}

QList<int> Afflictions(const clsPlanets& chart, int reference) {
  QList<int> bodies;
  for (int body = FirstCandidate(reference); body <= kLastBody; ++body) {
    if (Candidate(reference, body) && PossibleContacts(reference, body).contains(Contact(chart, reference, body))) {
      bodies << body;
    }
  }
  return bodies;
}

QList<int> MarsSaturnSigns(int marsSign, int saturnSign) {
  using Functions::WrapSign;
  const QList<int> underMars = {marsSign, WrapSign(marsSign + 3), WrapSign(marsSign + 6), WrapSign(marsSign + 7)};
  QList<int> signs;
  for (int candidate : {WrapSign(saturnSign + 2), WrapSign(saturnSign + 6), WrapSign(saturnSign + 9), saturnSign}) {
    if (underMars.contains(candidate)) signs << candidate;
  }
  return signs;
}

QString AfflictionHead(int reference, int body, const QString& contact) {
  return Prefix(reference) + QString::number(body) + contact;
}

QString SignHead(int sign) { return QStringLiteral("SIGN") + QString::number(sign); }

QList<Piece> Pieces(clsPlanets& chart) {
  QList<Piece> pieces;
  // The sun-sign, Moon-clear, Sun and sign texts carry no line ends: they run on as one
  // paragraph, and their texts end in a space to join.
  pieces.append({{chart.FindSunSignEng(), kSunSignCategory}, 0});
  const QList<int> lagna = Afflictions(chart, kLagna);
  const QList<int> moon = Afflictions(chart, kMoon);
  const QList<int> sun = Afflictions(chart, kSun);
  if (lagna.isEmpty() && moon.isEmpty() && sun.isEmpty()) pieces.append({{QStringLiteral("NA"), kCategory}, 2});
  const struct {
    int reference;
    const QList<int>& bodies;
    int lineEnds;
    int clearLineEnds;
  } references[] = {{kLagna, lagna, 2, 2}, {kMoon, moon, 2, 0}, {kSun, sun, 0, 0}};
  for (const auto& r : references) {
    if (r.bodies.isEmpty()) {
      // A Sun whose one contact is the Moon's, told with the Moon, is clear but for it.
      const bool onlyTheMoon = r.reference == kSun && moon.contains(kSun);
      pieces.append({{Prefix(r.reference) + (onlyTheMoon ? u'M' : u'N'), kCategory}, r.clearLineEnds});
    } else {
      for (int body : r.bodies) {
        pieces.append({{AfflictionHead(r.reference, body, Contact(chart, r.reference, body)), kCategory}, r.lineEnds});
      }
    }
  }
  for (int sign : MarsSaturnSigns(chart.PlanetRashiNum(kMars), chart.PlanetRashiNum(kSaturn))) {
    pieces.append({{SignHead(sign), kCategory}, 0});
  }
  return pieces;
}

QString HealthText(clsPlanets& chart) {
  QString text;
  for (const Piece& piece : Pieces(chart)) text += FortuneText::Lookup(chart, piece.key) + Functions::NewLines(piece.lineEnds);
  return text;
}

QList<FortuneKey> Keys(clsPlanets& chart) {
  QList<FortuneKey> keys;
  for (int sign = 1; sign <= 12; ++sign) keys.append({chart.SunSignEngByNumber(sign), kSunSignCategory});
  for (const char* head : {"NA", "ASCN", "MOONN", "SUNN", "SUNM"}) keys.append({QLatin1String(head), kCategory});
  for (int reference : {kLagna, kMoon, kSun}) {
    for (int body = FirstCandidate(reference); body <= kLastBody; ++body) {
      if (!Candidate(reference, body)) continue;
      for (const QString& contact : PossibleContacts(reference, body)) {
        keys.append({AfflictionHead(reference, body, contact), kCategory});
      }
    }
  }
  for (int sign = 1; sign <= 12; ++sign) keys.append({SignHead(sign), kCategory});
  return keys;
}

}  // namespace HealthReading
