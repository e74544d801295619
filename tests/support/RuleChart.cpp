// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RuleChart.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/Births.h"

namespace {

// Order matters here: a sign's index plus one is its number, so Ari is 1 and Pis is 12, and Place
// turns that number into a start longitude.
constexpr std::array<std::string_view, 12> kSigns = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                     "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
constexpr double kNavamsha = 30.0 / 9.0;
// One past the last index of kBodies (0 to 12), which is why Parse keeps fourteen places.
constexpr int kGulika = 13;  // a slot of the parse only; the chart keeps Gulika apart

// Token names by chart number (0 the Lagna); Ketu's slot is left empty.
constexpr std::array<std::string_view, 13> kBodies = {"La", "Su", "Me", "Ve", "Ma", "Ju", "Sa",
                                                      "Mo", "Ra", "",   "Ur", "Ne", "Pl"};

// Being noreturn, it lets SignNumber and Place end on a call to it without returning a value.
[[noreturn]] void Reject(std::string_view token, std::string_view why) {
  throw std::invalid_argument("chart token \"" + std::string(token) + "\": " + std::string(why));
}

int SignNumber(std::string_view name, std::string_view token) {
  for (size_t i = 0; i < kSigns.size(); ++i) {
    if (kSigns[i] == name) return static_cast<int>(i) + 1;
  }
  Reject(token, "no sign is called \"" + std::string(name) + "\"");
}

// Gives a value only when the whole text is a number: "20x" stops short of the end and yields
// nothing. from_chars ignores the locale, so the decimal mark is always a point.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The longitude a place names.
double Place(std::string_view place, std::string_view token) {
  if (place.empty()) Reject(token, "no place given");
  // A leading minus is taken as a number too, so that "-5" is refused for its range and not as an
  // unknown sign.
  if (place.front() == '-' || place.front() == '.' || (place.front() >= '0' && place.front() <= '9')) {
    const std::optional<double> longitude = Number(place);
    if (!longitude || *longitude < 0 || *longitude >= 360) Reject(token, "a longitude lies in [0, 360)");
    return *longitude;
  }
  // substr cuts a shorter text without throwing, and SignNumber then refuses it, so at least three
  // characters stand before the substr(3) below.
  const int sign = SignNumber(place.substr(0, 3), token);
  const double start = (sign - 1) * 30.0;
  const std::string_view rest = place.substr(3);
  if (rest.empty()) return start + 12.5;
  if (rest.front() == '@') {
    const std::optional<double> degree = Number(rest.substr(1));
    if (!degree || *degree < 0 || *degree >= 30) Reject(token, "a degree within the sign lies in [0, 30)");
    return start + *degree;
  }
  if (rest.front() == '/') {
    const std::string_view wanted = rest.substr(1);
    const int navamshaSign = wanted == "=" ? sign : SignNumber(wanted, token);
    // The sign's nine navamshas continue the zodiac's cycle of twelve from its first part.
    for (int part = 0; part < 9; ++part) {
      // Counts navamshas from the start of Aries. For Gem/= the sign is 3, so part 8 gives 26, and
      // 26 % 12 + 1 is 3: the longitude is 60 + 8.4 * 30 / 9 = 88.
      const int first = (sign - 1) * 9 + part;
      if (first % 12 + 1 == navamshaSign) {
        // Four tenths into the part: inside it, and clear of the hora bound at 15 degrees,
        // which the middle of the fifth part would meet.
        return start + (part + 0.4) * kNavamsha;
      }
    }
    // Nine parts reach only nine of the twelve signs: Aries holds Ari to Sag, so Ari/Cap ends
    // here.
    Reject(token, "the sign holds no such navamsha");
  }
  Reject(token, "a place is Xxx, Xxx@d, Xxx/Yyy, Xxx/= or a longitude");
}

}  // namespace

std::string RuleCharts::Longitude(double degrees) {
  char text[32];
  // to_chars writes no terminating zero, so the string is built up to end.ptr.
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, degrees);
  return std::string(text, end.ptr);
}

RuleChartText RuleCharts::Parse(std::string_view text) {
  RuleChartText chart;
  std::array<std::optional<double>, 14> places{};
  // Stays empty until a token says day or night, so a second one is caught even when it agrees
  // with the first.
  std::optional<bool> day;
  std::istringstream words{std::string(text)};
  std::string token;
  while (words >> token) {
    if (token == "day" || token == "night") {
      if (day) Reject(token, "day or night is said twice");
      day = token == "day";
      continue;
    }
    // The first equals sign divides the token, so "Ve=Gem/=" leaves "Gem/=" as the place.
    const size_t equals = token.find('=');
    if (equals == std::string::npos) Reject(token, "expected Body=place, day or night");
    const std::string_view name = std::string_view(token).substr(0, equals);
    if (name == "Ke") Reject(token, "Ketu always stands opposite Rahu; place Rahu");
    int slot = -1;
    if (name == "Gu") slot = kGulika;
    for (size_t b = 0; b < kBodies.size(); ++b) {
      // Skipping the empty name keeps a token such as "=Ari" from landing in Ketu's slot.
      if (!kBodies[b].empty() && kBodies[b] == name) slot = static_cast<int>(b);
    }
    if (slot < 0) Reject(token, "no body is called \"" + std::string(name) + "\"");
    if (places[slot]) Reject(token, "the body is placed twice");
    places[slot] = Place(std::string_view(token).substr(equals + 1), token);
  }
  // Slots 0 to 8, the Lagna through Rahu, must be filled before they are dereferenced below; the
  // error quotes the whole text, as no single token is at fault.
  for (int body = 0; body <= 8; ++body) {
    if (!places[body]) Reject(text, "the chart does not place " + std::string(kBodies[body]));
  }
  chart.positions.lagna = *places[0];
  for (int body = 1; body <= 12; ++body) {
    if (places[body]) chart.positions.bodies[body] = *places[body];
  }
  // fmod brings the sum back into the circle: Rahu at 200 gives 380, so Ketu stands at 20.
  chart.positions.bodies[9] = std::fmod(*places[8] + 180.0, 360.0);
  chart.positions.gulika = places[kGulika].value_or(15.0);
  chart.day = day.value_or(true);
  return chart;
}

std::shared_ptr<clsPlanets> RuleCharts::Build(std::string_view text) {
  RuleChartText chart = Parse(text);
  // Births at noon or at ten at night, between a sunrise at six and a sunset at six.
  chart.positions.sunrise = 6.0;
  chart.positions.sunset = 18.0;
  Birth birth;
  birth.hour = chart.day ? 12 : 22;
  return fixture_.NewChart(chart.positions, birth);
}
