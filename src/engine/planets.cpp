// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/planets.h"

#include "engine/vakya.h"
#include "platform/Database.h"
#include "platform/SwissEphemeris.h"

namespace {
const Ephemeris& SharedSwissEphemeris() {
  // The library keeps its state process-wide anyway; one adapter serves every chart.
  static const SwissEphemeris ephemeris;
  return ephemeris;
}
}  // namespace

clsPlanets::clsPlanets(SettingsStore& settings, MessageSink& messages, const Ephemeris* ephemeris)
    : settings_(settings), messages_(messages), ephemeris_(ephemeris ? *ephemeris : SharedSwissEphemeris()) {
  rahuKetuMode_ = WholeSetting(QStringLiteral("Init"), QStringLiteral("RahuKetuMode"), 1, 1);
}

clsPlanets::~clsPlanets() = default;

void clsPlanets::setTextDB(const Database* textDatabase, Database* mainDatabase) {
  textDb_ = textDatabase;
  if (mainDatabase) person_.SetDB(mainDatabase);
}
