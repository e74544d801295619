// SPDX-License-Identifier: GPL-3.0-or-later
// The seventeen upagrahas: arcs from the Sun, and the Lagna at moments of the day or night
// of birth.
#include <cmath>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "platform/SettingsStore.h"
#include "queries/UpagrahaTiming.h"

namespace {

constexpr int kFirstTimeBased = 10;
constexpr int kLastCached = 16;
constexpr int kMandi = 17;

// The lords of Dhuma, Vyatipata, Parivesha, Indrachapa and Upaketu.
constexpr int kLord[5] = {4, 8, 7, 3, 9};

double Wrap(double x) { return Functions::WrapDegrees(x); }

}  // namespace

// ---- The mode ----

int clsPlanets::UpagrahaMode() const {
  const QString text = settings_.Get(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QStringLiteral("1"));
  double value = 0;
  try {
    value = Numeric::NumberFromText(text);
  } catch (const ConversionError&) {
    throw ConversionError("UpagrahaMode: \"" + text.toStdString() + "\" is not a whole number");
  }
  if (value != std::trunc(value)) {
    throw ConversionError("UpagrahaMode: \"" + text.toStdString() + "\" is not a whole number");
  }
  upagrahaMode_ = Numeric::ToInt32(value);
  return upagrahaMode_;
}

void clsPlanets::setUpagrahaMode(int mode) {
  settings_.Save(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QString::number(mode));
  ForgetTimeOfDay();
  for (int n = kFirstTimeBased; n <= kLastCached; ++n) upagrahas_[n].reset();
}

// ---- Arcs from the Sun ----
// Each reads the one before it through its member, so the chain fills as it goes.

double clsPlanets::DhumaLongi() const {
  auto& value = upagrahas_[1];
  if (!value) value = Wrap(LysPlnt(1) + 400.0 / 3.0);
  return *value;
}

double clsPlanets::VyatipataLongi() const {
  auto& value = upagrahas_[2];
  if (!value) value = Wrap(360.0 - DhumaLongi());
  return *value;
}

double clsPlanets::PariveshaLongi() const {
  auto& value = upagrahas_[3];
  if (!value) value = Wrap(VyatipataLongi() + 180.0);
  return *value;
}

double clsPlanets::IndraChapaLongi() const {
  auto& value = upagrahas_[4];
  if (!value) value = Wrap(360.0 - PariveshaLongi());
  return *value;
}

double clsPlanets::UpaketuLongi() const {
  auto& value = upagrahas_[5];
  if (!value) value = Wrap(IndraChapaLongi() + 50.0 / 3.0);
  return *value;
}

double clsPlanets::BhukampaLongi() const {
  auto& value = upagrahas_[6];
  if (!value) value = Wrap(LysPlnt(1) + 80.0);
  return *value;
}

double clsPlanets::UlkaLongi() const {
  auto& value = upagrahas_[7];
  if (!value) value = Wrap(BhukampaLongi() + 40.0);
  return *value;
}

double clsPlanets::BrahmadandaLongi() const {
  auto& value = upagrahas_[8];
  if (!value) value = Wrap(UlkaLongi() + 200.0 / 3.0);
  return *value;
}

double clsPlanets::DhwajaLongi() const {
  auto& value = upagrahas_[9];
  if (!value) value = Wrap(BrahmadandaLongi() + 80.0);
  return *value;
}

// ---- The Lagna at moments of the day or night ----

clsPlanets::UpagrahaDay clsPlanets::DayOfUpagrahas() const {
  // The day or night that holds the birth, counted from the midnight of the date whose
  // sunrise began it: before sunrise that is the date before, whose weekday rules.
  const DayOfBirth& d = BirthDay();
  const double midnight = 24.0 * d.dateShift;
  return {d.byDay, d.weekday, d.start - midnight, d.length, d.dateShift};
}

double clsPlanets::LagnaAt(double moment, int dateShift) const {
  // The moment is on the clock of sunrise and sunset: zone time, no correction of its own,
  // cast to the second.
  const std::unique_ptr<clsPlanets> work = MakeWorkChart();
  CopySettingTo(*work);
  work->setCastsToTheSecond(true);
  clsPerson& record = work->Person();
  record.setHour(0);
  record.setMinutes(0);
  record.setseconds(0);
  if (dateShift != 0) record.AddDays(dateShift);
  UpagrahaTiming::PlaceRecord(record, moment);
  work->Calculate();
  return work->LysPlnt(0);
}

double clsPlanets::TimeUpagraha(int n) const {
  const UpagrahaDay d = DayOfUpagrahas();
  const int mode = n == kMandi ? 1 : UpagrahaMode();
  return LagnaAt(UpagrahaTiming::Moment(n, d.day, mode, d.weekday, d.start, d.length), d.dateShift);
}

double clsPlanets::KalaBelaLong() const {
  auto& value = upagrahas_[10];
  if (!value) value = TimeUpagraha(10);
  return *value;
}

double clsPlanets::ParidhiLong() const {
  auto& value = upagrahas_[11];
  if (!value) value = TimeUpagraha(11);
  return *value;
}

double clsPlanets::MrityuLong() const {
  auto& value = upagrahas_[12];
  if (!value) value = TimeUpagraha(12);
  return *value;
}

double clsPlanets::ArdhaPraharLong() const {
  auto& value = upagrahas_[13];
  if (!value) value = TimeUpagraha(13);
  return *value;
}

double clsPlanets::YamaKantakaLong() const {
  auto& value = upagrahas_[14];
  if (!value) value = TimeUpagraha(14);
  return *value;
}

double clsPlanets::KodandaLong() const {
  auto& value = upagrahas_[15];
  if (!value) value = TimeUpagraha(15);
  return *value;
}

double clsPlanets::GulikaLong() const {
  auto& value = upagrahas_[16];
  if (!value) value = TimeUpagraha(16);
  return *value;
}

double clsPlanets::MandiLong() const { return TimeUpagraha(kMandi); }

double clsPlanets::GulikaSign() const { return ConvertRashiNum(GulikaLong()); }

// ---- By number ----

double clsPlanets::UpagrahaLongi(int n) const {
  switch (n) {
    case 1: return DhumaLongi();
    case 2: return VyatipataLongi();
    case 3: return PariveshaLongi();
    case 4: return IndraChapaLongi();
    case 5: return UpaketuLongi();
    case 6: return BhukampaLongi();
    case 7: return UlkaLongi();
    case 8: return BrahmadandaLongi();
    case 9: return DhwajaLongi();
    case 10: return KalaBelaLong();
    case 11: return ParidhiLong();
    case 12: return MrityuLong();
    case 13: return ArdhaPraharLong();
    case 14: return YamaKantakaLong();
    case 15: return KodandaLong();
    case 16: return GulikaLong();
    case 17: return MandiLong();
    default: return 0;
  }
}

int clsPlanets::UpagrahaSign(int n) const {
  if (n < 1 || n > kMandi) return 0;
  return static_cast<int>(std::floor(Functions::WrapLongitude(UpagrahaLongi(n)) / 30.0)) + 1;
}

int clsPlanets::UpagrahaNak(int n) const {
  if (n < 1 || n > kMandi) return 0;
  return NakshatraNum(Functions::WrapLongitude(UpagrahaLongi(n)));
}

int clsPlanets::UpaNakPada(int n) const {
  if (n < 1 || n > kMandi) return 0;
  return NakPadaNum(Functions::WrapLongitude(UpagrahaLongi(n)));
}

int clsPlanets::UpagrahaLord(int n) { return n >= 1 && n <= 5 ? kLord[n - 1] : 0; }

QString clsPlanets::UpagrahaName(int n) { return GetHeadValue(1, n, "Upagrahas").ToText(); }

QString clsPlanets::UpagrahaNameSmall(int n) { return GetHeadValue(1, n, "UpagrahaSmall").ToText(); }
