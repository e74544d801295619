// SPDX-License-Identifier: GPL-3.0-or-later
// The states (avasthas) of the nine grahas in six schemes, as state numbers; the page
// names them from the language texts. Bodies are chart numbers 1..9. Each first-hit scheme
// asks its tests in a fixed order and the first that holds gives the state; none holding
// leaves the state empty.
//
// The English texts name the states as the classics do: the 3-state Jagradadi, 5-state
// Baladi, 6-state Lajjitadi, 9-state Deeptadi and 12-state Shayanadi schemes after Brihat
// Parashara Hora Shastra, chapter 45 (R. Santhanam's translation), and the 10-state scheme
// after Mantreswara's Phaladeepika, chapter 3.
#pragma once

#include <array>
#include <optional>

class clsPlanets;

namespace Avasthas {

// Own sign or exaltation 1; friendly or neutral sign 2; enemy sign or debilitation 3.
std::optional<int> Avastha3(const clsPlanets& chart, int body);
// The sixth of the sign the degree lies in (each band open below, closed above), counted
// from the start of an odd sign and from the end of an even one. A degree of exactly 0 lies
// in no band; an exact multiple of 30 counts as the last degree of the sign before it.
std::optional<int> Avastha5(const clsPlanets& chart, int body);
// Exalted 1, own sign 2, enemy sign 6, friendly 4, great friend's 3, neutral 5, with Ketu,
// Saturn, Mars or Rahu 7, great enemy's or debilitated 8, with the Sun 9, asked in that
// order.
std::optional<int> Avastha9(const clsPlanets& chart, int body);
// Exalted 1, own sign 2, friendly 3, a sign of the Moon, Mercury, Venus or Jupiter 4, up
// to one degree beyond its combustion orb ahead of the Sun 5, with Mars, Saturn, Rahu or
// Ketu 6, enemy sign 7, combust 8, a sign of the Sun, Mars or Saturn 9, debilitated 10.
std::optional<int> Avastha10(const clsPlanets& chart, int body);
// Exalted 1; friendly or own sign, or with Jupiter, 2 (never Jupiter itself); the 5th sign
// from the Lagna together with Rahu, Ketu, Mars or Saturn 3; afflicted by an enemy 4; a
// water sign aspected by an enemy and by Jupiter or Venus 5 (which state 4 always takes
// first); with the Sun and afflicted 6.
std::optional<int> Avastha6(const clsPlanets& chart, int body);

// The navamsha counted within the sign, 1..9, from the degree in the sign; an exact
// multiple of 30 other than 0 is the end of the sign before and gives 10.
int NavamshaInSign(double longitude);

// Ghatis, sixtieths of the day from one sunrise to the next, elapsed at a birth `elapsed`
// hours after the sunrise that began its day of `length` hours: a fraction raises the count
// to the next whole number, and the count stays within 1..60 (a birth at the moment of
// sunrise is in the first).
int Ghatis(double elapsed, double length);
// The state 1..12 of a body in a sign with a nakshatra, a weekday-order number and a
// navamsha in its sign, for a birth in ghati `ghatis` of its day.
int Avastha12State(int sign, int ghatis, int nakshatra, int serial, int navamsha);
// The ghati of the chart's birth, on the moments of its day of birth (clsPlanets::BirthDay):
// a birth before its date's sunrise counts from the sunrise of the date before, up to the
// sunrise of its own date.
int BirthGhatis(const clsPlanets& chart);
// The 12-state of the nine grahas (index body - 1).
std::array<int, 9> Avastha12(const clsPlanets& chart);

}  // namespace Avasthas
