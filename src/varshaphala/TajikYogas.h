// SPDX-License-Identifier: GPL-3.0-or-later
// The Tajik yogas of a chart: each rule member returns its one line when the yoga holds and
// empty text otherwise, and the report joins the lines found. The rules read the natal chart
// they were given, never the annual chart, and keep nothing between calls.
//
// Bodies are chart numbers: 1 Sun, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon.
// The pair rules name the faster planet first, by the Tajik speed order Moon, Mercury,
// Venus, Sun, Mars, Jupiter, Saturn.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class clsPlanets;

// A rule was asked of a yoga object that has no calculated chart.
class TajikChartMissing : public std::logic_error {
 public:
  TajikChartMissing() : std::logic_error("Tajik yogas: no calculated chart") {}
};

class clsVarshaYoga {
 public:
  // Takes the report's whole text in one call: a text control in the program.
  using ReportTarget = std::function<void(const QString& text)>;

  // The chart may be null; then every rule throws TajikChartMissing.
  explicit clsVarshaYoga(std::shared_ptr<clsPlanets> chart);

  // No planet in the 3rd, 6th, 9th or 12th sign from the Lagna...
  QString Ishkabala();
  // ...or all seven there.
  QString Induvara();

  // Applying aspects of the 21 pairs ("Purna" within a degree, "Vartaman" within the orb).
  QString Ithasala(int number);
  QString Ithasala1() { return Ithasala(1); }
  QString Ithasala2() { return Ithasala(2); }
  QString Ithasala3() { return Ithasala(3); }
  QString Ithasala4() { return Ithasala(4); }
  QString Ithasala5() { return Ithasala(5); }
  QString Ithasala6() { return Ithasala(6); }
  QString Ithasala7() { return Ithasala(7); }
  QString Ithasala8() { return Ithasala(8); }
  QString Ithasala9() { return Ithasala(9); }
  QString Ithasala10() { return Ithasala(10); }
  QString Ithasala11() { return Ithasala(11); }
  QString Ithasala12() { return Ithasala(12); }
  QString Ithasala13() { return Ithasala(13); }
  QString Ithasala14() { return Ithasala(14); }
  QString Ithasala15() { return Ithasala(15); }
  QString Ithasala16() { return Ithasala(16); }
  QString Ithasala17() { return Ithasala(17); }
  QString Ithasala18() { return Ithasala(18); }
  QString Ithasala19() { return Ithasala(19); }
  QString Ithasala20() { return Ithasala(20); }
  QString Ithasala21() { return Ithasala(21); }

  // Separating aspects of the 21 pairs ("Musaripha" within a degree, "Easarapha" within
  // the orb).
  QString Easarapha(int number);
  QString Easarapha1() { return Easarapha(1); }
  QString Easarapha2() { return Easarapha(2); }
  QString Easarapha3() { return Easarapha(3); }
  QString Easarapha4() { return Easarapha(4); }
  QString Easarapha5() { return Easarapha(5); }
  QString Easarapha6() { return Easarapha(6); }
  QString Easarapha7() { return Easarapha(7); }
  QString Easarapha8() { return Easarapha(8); }
  QString Easarapha9() { return Easarapha(9); }
  QString Easarapha10() { return Easarapha(10); }
  QString Easarapha11() { return Easarapha(11); }
  QString Easarapha12() { return Easarapha(12); }
  QString Easarapha13() { return Easarapha(13); }
  QString Easarapha14() { return Easarapha(14); }
  QString Easarapha15() { return Easarapha(15); }
  QString Easarapha16() { return Easarapha(16); }
  QString Easarapha17() { return Easarapha(17); }
  QString Easarapha18() { return Easarapha(18); }
  QString Easarapha19() { return Easarapha(19); }
  QString Easarapha20() { return Easarapha(20); }
  QString Easarapha21() { return Easarapha(21); }

  // Searches over two or three planets; each reports the first combination that passes,
  // counting A, then B, then C upwards.
  // The fastest of three links two planets in aspect...
  QString Nakta();
  // ...the slowest links two planets out of aspect.
  QString Yamaya();
  // The Moon applies to a pair in aspect; the grades judge the dignities of the Moon and the
  // first pair found by a looser test.
  QString Kamboola();
  QString Kamboola1();
  QString Kamboola2();
  QString Kamboola3();
  // Two planets with the Moon in one sign.
  QString GairiKamboola1();
  QString GairiKamboola2();
  // A pair in aspect whose slower planet is dignified and not yet reached.
  QString Dupparikutha();
  // The Lagna lord and another planet in the two signs after the Moon, or before it.
  QString Khalwasara1();
  QString Khalwasara2();
  // A pair in aspect whose faster planet aspects Mars and Saturn.
  QString Manahoo();

  // Pair searches over the Lagna lord, afflictions, angles and the end of a sign.
  QString Duttota1();
  QString Duttota2();
  QString Durupha();
  QString Kuttha();
  QString Thamvira();
  QString Radda1();
  QString Radda2();
  QString Radda3();
  QString Radda4();

  // The word of a Tajik aspect code: 1 "Conjunction", 2 "Square", 3 "Opposition",
  // 4 "Trine", 5 "Sextile"; empty text for any other number.
  static QString CheckRelation(int code);

  // Every yoga but Radda, in declaration order: each line found followed by an empty line,
  // handed to the target in one piece (empty text when none holds).
  void CAndPTajakYogas(const ReportTarget& target);

 private:
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
};
