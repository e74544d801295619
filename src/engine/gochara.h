// SPDX-License-Identifier: GPL-3.0-or-later
// The transit time search: the moment, near a chart's own, at which a body reaches a wanted
// sidereal longitude.
#pragma once

#include <memory>
#include <optional>

#include "engine/planets.h"
#include "platform/OleDate.h"

class clsGochara {
 public:
  // The moving work chart of the last search, which is also its result; null before the
  // first. Each search makes a new chart, so a chart returned earlier keeps its moment.
  std::shared_ptr<clsPlanets> GoPlanets;

  // Copies the base chart's birth data into a new work chart and moves its birth time, step
  // by step, placing the body anew after each move, until the body (0 Lagna .. 12 Pluto) lies
  // within AccuToMinute arc-minutes of WantedDeg, or until the 26th move. The base chart is
  // only read. The result's birth record holds the moment reached; nothing tells whether
  // the search arrived. Each step heads for the wanted longitude the short way round the
  // circle (forward in time for a body ahead of it, backward for the nodes), so a Lagna
  // just short of the Sun at 10 degrees of Aries is moved minutes, not a day. Throws
  // std::invalid_argument for another body number; failures of the calculation pass
  // through.
  std::shared_ptr<clsPlanets> Gochara(int body, double WantedDeg, double AccuToMinute, const clsPlanets& BasePlanets);
  // The same search for callers that read only the moment reached: the work chart's birth
  // record, which holds it. The work chart (GoPlanets) is left uncast; the steps follow the
  // body alone either way.
  const clsPerson& Moment(int body, double WantedDeg, double AccuToMinute, const clsPlanets& BasePlanets);
  // The zone date on which the body of the last search reached the wanted longitude, for
  // callers that take a date or a weekday from the search. The moment reached lies up to
  // the accuracy's worth of the body's motion from the crossing, and a midnight of the
  // zone's clock may fall between the two: the Sun entering a sign at 23:59:46 is reached
  // at 00:00. A midnight that near the moment reached is decided on the body's own place
  // there. Meant for searches fine enough that the body covers the accuracy in minutes; one
  // that never arrived answers the date of its last moment. Throws std::logic_error before
  // the first search.
  OleDate ArrivalDate() const;

 private:
  // The search constants of a body, in minutes of time per degree and degrees.
  struct MotionLimits {
    double FastRate;   // used when nothing better is known
    double SlowRate;   // the largest rate normally accepted
    double NearRange;  // below this distance the body is near the wanted longitude
  };
  static MotionLimits LimitsOf(int body);

  void Follow(int body, double WantedDeg, double AccuToMinute, const clsPlanets& BasePlanets);
  void ResetSearch();
  void SearchStep();
  void CalcStep();
  void MoveTime();
  bool Arrived() const;
  // The minutes of time per degree that the last move showed; 0 before the first move.
  double ObservedRate(double longitude) const;
  double Longitude() const;
  bool Retrograde() const;

  int body_ = 0;
  double wanted_ = 0;
  double accuracy_ = 0;               // arc-minutes
  double minutesToGo_ = 0;            // arc-minutes, signed, the short way round
  double step_ = 0;                   // minutes of time, signed; 0 before the first
  std::optional<double> previous_;    // the longitude when the last step was computed
  double factor_ = 0;                 // minutes of time per degree
  int moves_ = 0;
  clsPlanets::BodyMotion motion_;     // the body where the work chart's record now stands
};
