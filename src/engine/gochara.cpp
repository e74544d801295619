// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/gochara.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

constexpr int kMars = 4;
constexpr int kJupiter = 5;
constexpr int kSaturn = 6;
constexpr int kMercury = 2;
constexpr int kRahu = 8;
constexpr int kKetu = 9;
constexpr int kLastMove = 26;

bool IsNode(int body) { return body == kRahu || body == kKetu; }
bool IsSlowOuter(int body) { return body == kMars || body == kJupiter || body == kSaturn; }

}  // namespace

clsGochara::MotionLimits clsGochara::LimitsOf(int body) {
  switch (body) {
    case 0: return {3.5, 5, 5};
    case 1: return {1450, 5000, 30};
    case 2: return {1200, 5000, 30};
    case 3: return {1300, 5000, 30};
    case 4: return {1800, 8000, 30};
    case 5: return {9500, 50000, 30};
    case 6: return {10000, 40000, 30};
    case 7: return {105, 300, 30};
    case 8:
    case 9: return {23000, 60000, 30};
    case 10: return {28000, 60000, 30};
    case 11:
    case 12: return {50000, 120000, 30};
    default: return {0, 0, 0};
  }
}

std::shared_ptr<clsPlanets> clsGochara::Gochara(int body, double WantedDeg, double AccuToMinute,
                                                const clsPlanets& BasePlanets) {
  Follow(body, WantedDeg, AccuToMinute, BasePlanets);
  // The callers read the chart at the moment reached: it is cast once, there.
  GoPlanets->Calculate();
  return GoPlanets;
}

const clsPerson& clsGochara::Moment(int body, double WantedDeg, double AccuToMinute, const clsPlanets& BasePlanets) {
  Follow(body, WantedDeg, AccuToMinute, BasePlanets);
  return GoPlanets->Person();
}

OleDate clsGochara::ArrivalDate() const {
  if (!GoPlanets) throw std::logic_error("ArrivalDate: no search has run");
  const clsPerson& record = GoPlanets->Person();
  OleDate reached = record.GetBirthDate();
  // A chart cast to the second keeps its base's seconds through the search; the record's
  // date and time leave them out.
  if (GoPlanets->CastsToTheSecond()) reached = reached.AddSeconds(record.SecondsValue());
  const OleDate date = reached.DateOnly();
  const double arcMinutesPerMinute = std::fabs(motion_.hourly);
  if (!Arrived() || arcMinutesPerMinute == 0) return date;
  // The crossing lies within the time the body takes to cover the accuracy; twice that
  // leaves room for its pace to change. A midnight checked needlessly costs one place.
  const double reach = 2.0 * accuracy_ / arcMinutesPerMinute / 1440.0;
  OleDate midnight;
  if (reached.Days() - date.Days() <= reach) {
    midnight = date;
  } else if (date.AddDays(1).Days() - reached.Days() <= reach) {
    midnight = date.AddDays(1);
  } else {
    return date;
  }
  std::unique_ptr<clsPlanets> probe = GoPlanets->MakeWorkChart();
  GoPlanets->CopySettingTo(*probe);
  probe->Person().SetBirthDate(midnight);
  probe->Person().setseconds(0);
  const double there = probe->LongitudeOfRecord(body_);
  // Already past the wanted longitude at midnight, in the way the body moves: the crossing
  // came before it, on the date that ends there. A crossing at midnight itself begins the day.
  const double direction = motion_.hourly > 0 ? 1.0 : -1.0;
  return Functions::ShortArc(there - wanted_) * direction > 0 ? midnight.AddDays(-1) : midnight;
}

void clsGochara::Follow(int body, double WantedDeg, double AccuToMinute, const clsPlanets& BasePlanets) {
  if (body < 0 || body > 12) {
    throw std::invalid_argument("Gochara: body " + std::to_string(body) + " outside 0..12");
  }
  ResetSearch();
  GoPlanets = BasePlanets.MakeWorkChart();
  BasePlanets.CopySettingTo(*GoPlanets);
  body_ = body;
  wanted_ = WantedDeg;
  accuracy_ = AccuToMinute;
  motion_ = GoPlanets->FollowBody(body_);
  moves_ = 0;
  SearchStep();
}

void clsGochara::ResetSearch() {
  minutesToGo_ = 0;
  step_ = 0;
  wanted_ = 0;
  accuracy_ = 0;
  previous_.reset();
  factor_ = 0;
}

void clsGochara::SearchStep() {
  for (;;) {
    ++moves_;
    CalcStep();
    MoveTime();
    // Only the body sought is placed at each step: its place and its hour's motion, as a
    // whole chart cast there would give them.
    motion_ = GoPlanets->FollowBody(body_);
    // The last move is not tested: its chart is the answer either way.
    if (moves_ >= kLastMove) return;
    if (Arrived()) return;
  }
}

double clsGochara::Longitude() const { return motion_.longitude; }

bool clsGochara::Arrived() const {
  // Round the circle, so a wanted 0 (or 360) is reached from 359.9 as well as from 0.1.
  return std::fabs(Functions::ShortArc(Longitude() - wanted_)) * 60.0 <= accuracy_;
}

void clsGochara::CalcStep() {
  const MotionLimits limits = LimitsOf(body_);
  const double F = limits.FastRate;
  const double S = limits.SlowRate;
  const double longitude = Longitude();

  // The short way: a Lagna at 359 sought at 1 degree goes two degrees on, not 358 back,
  // which would land on another day.
  minutesToGo_ = Functions::ShortArc(wanted_ - longitude) * 60.0;

  factor_ = (step_ != 0 && previous_ && *previous_ != longitude) ? ObservedRate(longitude) : F;

  // A body standing still has no rate of its own.
  const double speed = motion_.hourly;
  const double g = speed == 0 ? F : std::fabs(60.0 / speed);
  const double d = std::fabs(minutesToGo_ / 60.0);
  const bool near = d < limits.NearRange;

  if (near && g < S) factor_ = g;
  if (factor_ > S) {
    if (IsSlowOuter(body_)) {
      factor_ = (F + g) / 2.0;
    } else {
      factor_ = near ? F : (F + g) / 2.0;
    }
  }
  if (speed < 0) {
    if (IsSlowOuter(body_)) {
      if (near) factor_ = F + g;
    } else {
      factor_ = near ? F : (F + g) / 2.0;
    }
  }
  if (body_ != kMars && factor_ > S) factor_ = S;
  if (!IsNode(body_) && Retrograde() && std::fabs(minutesToGo_) <= 120.0) factor_ *= 2.0;
  if (factor_ < 1) factor_ = ObservedRate(longitude);
  if (factor_ == 0) factor_ = F;
  if (factor_ < 1 && body_ == kMercury) factor_ = F;

  step_ = minutesToGo_ / 60.0 * factor_;
  if (step_ > -1 && step_ < 0) step_ = -1;
  if (step_ > 0 && step_ < 1) step_ = 1;
  if (IsNode(body_)) step_ = -step_;

  previous_ = longitude;
}

// The Lagna is never retrograde; a body is while its hour's motion runs backward.
bool clsGochara::Retrograde() const { return body_ != 0 && motion_.hourly < 0.0; }

void clsGochara::MoveTime() { GoPlanets->Person().AddMinutes(step_); }

double clsGochara::ObservedRate(double longitude) const {
  if (!previous_) return 0;
  const double moved = Functions::ShortArc(*previous_ - longitude);
  // A move that left the longitude where it was shows no rate.
  if (moved == 0) return LimitsOf(body_).FastRate;
  return std::fabs(step_ / moved);
}
