// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a print or PDF run for the writers' tests: a throw-away program folder with the
// INI file the message window writes to, and charts that carry only their persons' names.
#pragma once

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <memory>

#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/ReportPage.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "state/AppState.h"
#include "support/ProgramFixture.h"

class PrintingFixture : public ::testing::Test {
 protected:
  PrintingFixture() {
    program_.Copy(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
    static const int symbolFont =
        QFontDatabase::addApplicationFont(QStringLiteral(VANTREL_PROGRAM_DIR "/EPHE/FONTI/ZodedOdizi.ttf"));
    (void)symbolFont;
    state_.CurrentChart = Named(QStringLiteral("Ravi Shankar"));
    state_.BoyChart = Named(QStringLiteral("Arjun"));
    state_.GirlChart = Named(QStringLiteral("Meera"));
  }

  std::shared_ptr<clsPlanets> Named(const QString& name) {
    auto chart = std::make_shared<clsPlanets>(settings_, messages_);
    chart->Person().setName(name);
    return chart;
  }

  // A page without the head every report page carries, for the controls a test places.
  static void ClearHead(ReportPage& page) {
    for (QWidget* head : std::initializer_list<QWidget*>{page.lblName, page.lblPageNo, page.lblSymbol, page.Shape5,
                                                         page.Line1, page.Line9}) {
      head->hide();
    }
  }

  // The message boxes shown so far, each as "title: text".
  QStringList Shown() const { return messages_.Titled(); }

  ProgramFixture program_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  AppState state_{settings_, messages_};
};
