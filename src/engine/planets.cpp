// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/planets.h"

#include "platform/Database.h"

clsPlanets::clsPlanets(const SettingsStore& settings, MessageSink& messages)
    : settings_(settings), messages_(messages) {}

clsPlanets::~clsPlanets() = default;

void clsPlanets::setTextDB(const Database* textDatabase, Database* mainDatabase) {
  textDb_ = textDatabase;
  if (mainDatabase) person_.SetDB(mainDatabase);
}
