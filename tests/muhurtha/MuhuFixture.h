// SPDX-License-Identifier: GPL-3.0-or-later
// A MUHU.DAT written by the test, a Muhurtha object over it, and fixture charts to judge on.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "engine/planets.h"
#include "muhurtha/clsMuhurtha.h"
#include "platform/Database.h"
#include "support/ChartFixture.h"

// Gives each test its own MUHU.DAT in a temporary folder, with empty Muhu, Score and MuhuConvert
// tables that the Add helpers fill through db_. Muhurtha() opens the same file by path on its
// first call and returns that one object afterwards. Rows the object must find when it opens the
// file, and the charts in natal_, therefore have to be in place before that call. Working() then
// ties its working chart to the one f_ casts.
class MuhuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("MUHU.DAT"));
    db_ = std::make_unique<Database>(Database::Create(path_));
    db_->Execute(QStringLiteral("CREATE TABLE Muhu (MCode TEXT COLLATE NOCASE, mname TEXT COLLATE NOCASE, "
                                "Category TEXT COLLATE NOCASE, val TEXT, Elements TEXT)"));
    db_->Execute(QStringLiteral("CREATE TABLE Score (element TEXT COLLATE NOCASE, maxeffect INTEGER, Presence INTEGER)"));
    db_->Execute(QStringLiteral("CREATE TABLE MuhuConvert (Muhuname TEXT COLLATE NOCASE, MuhuPredcode)"));
  }

  void AddMuhu(const QString& code, const QString& name, const QString& category, const QString& val,
               const QString& elements) {
    db_->Execute(QStringLiteral("INSERT INTO Muhu VALUES (?, ?, ?, ?, ?)"), {code, name, category, val, elements});
  }
  void AddScore(const QString& element, bool maxEffect, int presence) {
    db_->Execute(QStringLiteral("INSERT INTO Score VALUES (?, ?, ?)"), {element, maxEffect ? 1 : 0, presence});
  }

  clsMuhurtha& Muhurtha() {
    if (!muhurtha_) {
      muhurtha_ = std::make_unique<clsMuhurtha>(path_, f_.Settings(), f_.Messages(), &f_.Texts(), natal_);
    }
    return *muhurtha_;
  }

  // Makes the fixture's chart the working chart, so a Cast on the fixture recasts it in place.
  clsPlanets& Working() {
    // The deleter does nothing because f_ owns the chart; a normal shared_ptr would delete it a
    // second time.
    Muhurtha().MuhuPlanets = std::shared_ptr<clsPlanets>(&f_.Chart(), [](clsPlanets*) {});
    return f_.Chart();
  }

  std::shared_ptr<clsPlanets> Natal(double lagna, ChartFixture::Bodies bodies) {
    return std::shared_ptr<clsPlanets>(f_.NewChart(ChartFixture::Positions(lagna, bodies)));
  }

  // Members are destroyed from last to first: muhurtha_ goes before the settings and messages it
  // was given, and db_ before dir_ removes the file.
  QTemporaryDir dir_;
  QString path_;
  std::unique_ptr<Database> db_;
  ChartFixture f_;
  MuhurthaNatalCharts natal_;
  std::unique_ptr<clsMuhurtha> muhurtha_;
};
