// SPDX-License-Identifier: GPL-3.0-or-later
// The Options window over a copy of the shipped atlas, and what its tests read back.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QStringList>
#include <memory>
#include <ostream>

#include "persons/Atlas.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/Recordset.h"
#include "settings/frmEditLongLat.h"
#include "support/ProgramFixture.h"

// The columns of a City row as the window writes them.
struct CityRow {
  QString City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF;
  friend bool operator==(const CityRow&, const CityRow&) = default;
  friend std::ostream& operator<<(std::ostream& out, const CityRow& r) {
    return out << QStringList({r.City, r.Lat, r.Longy, r.NOSO, r.EaWe, r.Country, r.GMTDIFF}).join(u'|').toStdString();
  }
};

class OptionsTest : public ::testing::Test {
 protected:
  // The atlas as shipped, copied into the test's own data folder.
  void OpenAtlas() {
    program_.Copy(QStringLiteral("EPHE/INIFILES/GENDAT.INI"));
    db_ = std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));
  }
  // The first call keeps the atlas as it stands; each later call puts that back, so that each
  // case of a table starts from it.
  void Restore() {
    const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
    const QString kept = program_.Path(QStringLiteral("kept.Dat"));
    if (!QFile::exists(kept)) {
      db_->Execute(QStringLiteral("VACUUM INTO ?"), {kept});
      return;
    }
    atlas_.reset();
    db_.reset();
    for (const char* end : {"", "-wal", "-shm", "-journal"}) QFile::remove(path + QString::fromLatin1(end));
    ASSERT_TRUE(QFile::copy(kept, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    db_ = std::make_unique<Database>(Database::Open(path));
  }
  void SetUp() override {
    OpenAtlas();
    // The shipped atlas makes way for four places and their countries.
    db_->Execute(QStringLiteral("DELETE FROM City"));
    db_->Execute(QStringLiteral("DELETE FROM Country"));
    for (const auto& [name, gmt] : {std::pair{"India", "+05.30"}, std::pair{"Italy", "+01.00"},
                                    std::pair{"Côte d'Ivoire", "+00.00"}, std::pair{"Chile", "-04.00"}}) {
      db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?)"),
                   {QString::fromUtf8(name), QString::fromLatin1(gmt)});
    }
    AddCity({QStringLiteral("Delhi"), QStringLiteral("02838"), QStringLiteral("07712"), QStringLiteral("N"),
             QStringLiteral("E"), QStringLiteral("India"), QStringLiteral("+05.30")});
    AddCity({QStringLiteral("L'Aquila"), QStringLiteral("04221"), QStringLiteral("01323"), QStringLiteral("N"),
             QStringLiteral("E"), QStringLiteral("Italy"), QStringLiteral("+01.00")});
    AddCity({QStringLiteral("Santiago"), QStringLiteral("3326"), QStringLiteral("07040"), QStringLiteral("S"),
             QStringLiteral("W"), QStringLiteral("Chile"), QStringLiteral("-04.00")});
    AddCity({QStringLiteral("Abidjan"), QStringLiteral("00519"), QStringLiteral("00401"), QStringLiteral("N"),
             QStringLiteral("W"), QString::fromUtf8("Côte d'Ivoire"), QStringLiteral("+00.00")});
  }

  void AddCity(const CityRow& r) {
    db_->Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {r.City, r.Lat, r.Longy, r.NOSO, r.EaWe, r.Country, r.GMTDIFF});
  }
  QList<CityRow> Cities() const {
    QList<CityRow> rows;
    Recordset r = db_->OpenQuery(QStringLiteral("SELECT * FROM City ORDER BY rowid"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
      const auto t = [&](const char* c) { return r.Text(QString::fromLatin1(c)); };
      rows.append({t("City"), t("Lat"), t("Longy"), t("NOSO"), t("EaWe"), t("Country"), t("GMTDIFF")});
    }
    return rows;
  }
  QStringList Countries() const {
    QStringList rows;
    Recordset r = db_->OpenQuery(QStringLiteral("SELECT Name, GMTDIF FROM Country ORDER BY rowid"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) rows << r.Text(QStringLiteral("Name")) + u'|' + r.Text(QStringLiteral("GMTDIF"));
    return rows;
  }
  static QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  std::unique_ptr<frmEditLongLat> Open(int tab) {
    auto form = std::make_unique<frmEditLongLat>(settings_, TheAtlas(), messages_);
    form->EditTab->setCurrentIndex(tab);
    return form;
  }
  static void Choose(QComboBox* box, int index) {
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  QStringList Titles() const {
    QStringList titles;
    for (const auto& m : messages_.shown) titles << m.title;
    return titles;
  }

  // The atlas over the file, made and opened (Atlas::Open) at its first use, as the program
  // opens it: rows a test writes before then are taken as an older file's are.
  Atlas& TheAtlas() {
    if (!atlas_) {
      atlas_ = std::make_unique<Atlas>(*db_);
      atlas_->Open();
    }
    return *atlas_;
  }

  ProgramFixture program_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Atlas> atlas_;
  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
};

// The whole atlas, as shipped.
class AtlasOptionsTest : public OptionsTest {
 protected:
  void SetUp() override { OpenAtlas(); }
  qint64 Count(const QString& sql, const QVariantList& values = {}) const {
    return db_->FirstValue(sql, values).value_or(QVariant()).toLongLong();
  }
  qint64 CitiesIn(const QString& country) const {
    // Spelled as stored, letter for letter.
    return Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country = ? COLLATE BINARY"), {country});
  }
  static QStringList CityShown(const frmEditLongLat& form) {
    return {form.cmbCityList->currentText(), form.txtLat->displayText(), form.txtLong->displayText(),
            form.cbocCountry->currentText(), form.txtCitGMT->displayText()};
  }
};
