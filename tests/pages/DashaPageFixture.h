// SPDX-License-Identifier: GPL-3.0-or-later
// The report's state for the dasha pages and the transit view: the built English texts and
// main database in a throw-away program folder, and a chart cast by the ephemeris for a
// birth in Delhi.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "engine/planets.h"
#include "pages/SymbolFont.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "state/AppState.h"
#include "support/ProgramFixture.h"

class DashaPageFixture : public ::testing::Test {
 protected:
  DashaPageFixture() {
    for (const char* file : {"EPHE/COMMON/RECOS.Dat", "EPHE/ENGLISH/ENGLISH.Dat", "EPHE/INIFILES/GENDAT.INI"}) {
      program_.Copy(QString::fromLatin1(file));
    }
    RegisterSymbolFont();
    state_.SetMainDatabase(std::make_unique<Database>(Database::Open(program_.Path("EPHE/COMMON/RECOS.Dat"))));
    state_.TextDatabase = std::make_unique<Database>(Database::Open(program_.Path("EPHE/ENGLISH/ENGLISH.Dat")));
    state_.CurrentChart = Delhi();
  }

  // 15/08/1987 10:00 at Delhi, five and a half hours east of Greenwich.
  std::shared_ptr<clsPlanets> Delhi() {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    chart->setTextDB(state_.TextDatabase.get(), state_.MainDatabase());
    clsPerson& p = chart->Person();
    p.setName(QStringLiteral("Ravi Shankar Iyer"));
    p.setSex(1);
    p.setDay(15);
    p.setMonth(8);
    p.setYear(1987);
    p.setHour(10);
    p.setMinutes(0);
    p.setAMPM(1);
    p.setPLOB(QStringLiteral("Delhi"));
    p.setCountry(QStringLiteral("India"));
    p.setGMTDIFF(QStringLiteral("5.5"));
    p.setLatDeg(28);
    p.setLatMT(38);
    p.setTextNS(QStringLiteral("N"));
    p.setLongDeg(77);
    p.setLongMT(12);
    p.setTextEW(QStringLiteral("E"));
    chart->Calculate();
    return chart;
  }

  // Removes text rows, as a language database that lacks them would.
  void DropTexts(const QString& category, const QStringList& heads) {
    for (const QString& head : heads) {
      state_.TextDatabase->Execute(QStringLiteral("DELETE FROM CNVT WHERE Category = ? AND Head = ?"),
                                   {category, head});
    }
  }

  // The "Item Not Found" boxes shown so far that name a head.
  int NotFound(const QString& head) const {
    int count = 0;
    for (const MessageSink::Message& m : messages_.shown) {
      if (m.text.startsWith(QStringLiteral("Item Not Found")) && m.text.contains(u'\'' + head + u'\'')) ++count;
    }
    return count;
  }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
};
