// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/AppState.h"

#include <stdexcept>

#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "kp/KPSystem.h"
#include "persons/Atlas.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "strengths/shadbala.h"
#include "varshaphala/AnnualChart.h"
#include "varshaphala/Varsha.h"

namespace {
AppState* g_current = nullptr;
}

AppState::AppState(SettingsStore& settings, MessageSink& messages)
    : settings_(settings), messages_(messages), previous_(g_current) {
  g_current = this;
}

AppState::~AppState() {
  MessageWindow.reset();
  // Calculators and charts hold handles to the databases: they go first.
  CurrentJaimini.reset();
  CurrentKP.reset();
  CurrentVarsha.reset();
  CurrentMarr.reset();
  CurrentMuhurtha.reset();
  CurrentGochara.reset();
  PDFExporter.reset();
  YogaRules.reset();
  ReleaseCharts();
  VarshaChart.reset();
  CloseMainDatabase();
  TextDatabase.reset();
  g_current = previous_;
}

bool AppState::CastVarsha() {
  if (!VarshaChart) {
    VarshaChart = std::make_shared<clsPlanets>(settings_, messages_);
    VarshaChart->setTextDB(TextDatabase.get(), MainDatabase());
  }
  AnnualChart::VarshaCast cast =
      AnnualChart::Cast(CurrentChart, VarshaChart, VarshaYearOffset, AnnualChart::ReadTable(), messages_);
  CurrentVarsha = std::move(cast.varsha);
  VarshaLongi = cast.VarshaLongi;
  VarshaLagnaLongi = cast.VarshaLagnaLongi;
  VarshaHouse = cast.VarshaHouse;
  return cast.cast;
}

AppState& AppState::Current() {
  if (!g_current) throw std::logic_error("no process-wide state: main() creates it before any window");
  return *g_current;
}

bool AppState::Exists() { return g_current != nullptr; }

PageStyle& AppState::Style() {
  if (!style_) {
    style_.emplace();
    Functions2::LoadPageColors(*style_, settings_);
  }
  return *style_;
}

clsKPSystem& AppState::KP() {
  if (!CurrentChart) throw std::runtime_error("no chart has been cast");
  if (!CurrentKP || &CurrentKP->Chart() != CurrentChart.get()) CurrentKP = std::make_shared<clsKPSystem>(CurrentChart);
  return *CurrentKP;
}

clsJaiminiSystem& AppState::Jaimini() {
  if (!CurrentJaimini) {
    CurrentJaimini = std::make_shared<clsJaiminiSystem>([this]() -> const clsPlanets& {
      if (!CurrentChart) throw std::logic_error("the Jaimini calculator was asked with no chart cast");
      return *CurrentChart;
    });
  }
  return *CurrentJaimini;
}

std::shared_ptr<clsShadBala> AppState::ShadBala(const std::shared_ptr<clsPlanets>& chart) {
  if (!chart) throw std::runtime_error("no chart has been cast");
  // The kept model holds its chart, so no other chart can take that address while it lives.
  if (!shadBala_ || shadBalaChart_ != chart.get()) {
    struct Kept {
      std::shared_ptr<clsPlanets> chart;
      clsShadBala model;
    };
    auto kept = std::make_shared<Kept>(Kept{chart, clsShadBala(*chart)});
    shadBala_ = std::shared_ptr<clsShadBala>(kept, &kept->model);
    shadBalaChart_ = chart.get();
  }
  return shadBala_;
}

void AppState::ReleaseCharts() {
  CurrentChart.reset();
  BoyChart.reset();
  GirlChart.reset();
  shadBala_.reset();
  shadBalaChart_ = nullptr;
}

void AppState::SetMainDatabase(std::unique_ptr<Database> database) {
  atlas_.reset();
  mainDatabase_ = std::move(database);
}

void AppState::CloseMainDatabase() { SetMainDatabase(nullptr); }

void AppState::RefreshAtlas() {
  if (!atlas_) return;
  try {
    // The program coming to the front does not wait for another program's hold on the file:
    // the next look-up reads what changed.
    const NoWaitForFile noWait(*mainDatabase_);
    atlas_->Refresh();
  } catch (const DatabaseError&) {
  }
}

Atlas* AppState::MainAtlas() {
  if (!mainDatabase_) return nullptr;
  if (!atlas_) {
    auto atlas = std::make_unique<Atlas>(*mainDatabase_);
    atlas->Open();
    atlas_ = std::move(atlas);
  }
  return atlas_.get();
}
