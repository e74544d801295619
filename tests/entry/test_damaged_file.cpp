// SPDX-License-Identifier: GPL-3.0-or-later
// The main database damaged, or moved aside and replaced, while the entry screen is open: the
// look-ups tell it once, each save says what happened, and nothing is written into a file that
// took the data file's name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <functional>

#include "entry/EntryFixture.h"
#include "entry/frmLogin.h"
#include "platform/Database.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What happens to the data file under the running program.
struct Mishap {
  const char* name;
  std::function<void(const QString& path)> happen;
  const char* said;  // what every message says of it
};

const Mishap kMishaps[] = {
    {"written over by a text file",
     [](const QString& path) {
       QFile file(path);
       ASSERT_TRUE(file.open(QIODevice::ReadWrite));
       const QByteArray text = QByteArray("Shopping list: rice, dal, ghee.\n").repeated(4096);
       file.write(text);
       file.resize(text.size());
     },
     "is damaged"},
    {"cut to half",
     [](const QString& path) {
       QFile file(path);
       ASSERT_TRUE(file.resize(file.size() / 2));
     },
     "is damaged"},
    {"moved aside and another file put in its place",
     [](const QString& path) {
       ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".aside")));
       QFile file(path);
       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       file.write("Not the data file.\n");
     },
     "moved aside and another file put in its place"},
};

// Fourteen keys into the Country, Place and Name boxes of a data file damaged or replaced under
// the program open no more than one message; each save then says what happened to the file, in
// its own message, never that the drive can only be read, and the file now at the path is left
// as it was.
TEST_F(AtlasEntryTest, AFileDamagedOrReplacedUnderTheProgramIsToldOnceAndNeverWrittenOver) {
  for (const Mishap& mishap : kMishaps) {
    SCOPED_TRACE(mishap.name);
    // A program of its own over a fresh copy of the file.
    state_.SetMainDatabase(
        std::make_unique<Database>(Database::Open(program_.Copy(QStringLiteral("EPHE/COMMON/RECOS.Dat")))));
    Start();
    frmLogin& w = *login_;
    EnterBirthAtNewPlace(w, QStringLiteral("Zora Fault"), QStringLiteral("Faultpur"));
    const QString path = state_.MainDatabase()->Path();
    mishap.happen(path);
    const QByteArray standing = Bytes(path);
    messages_.shown.clear();
    Type(w.cmbCountry, QStringLiteral("India"));
    Type(w.cmbCity, QStringLiteral("Faultpur"));
    Type(w.cmbPerson, QStringLiteral("Z"));
    ASSERT_LE(messages_.shown.size(), 1);
    for (const auto& message : messages_.shown) {
      EXPECT_TRUE(message.text.contains(QLatin1String(mishap.said))) << message.text.toStdString();
    }
    EXPECT_EQ(w.cmbCity->currentText(), QStringLiteral("Faultpur"));
    // The commands tell it each time they are given.
    TypeInto(w.txtLati, QStringLiteral("024:10"));
    TypeInto(w.txtLongi, QStringLiteral("081:05"));
    EachSaveTells([&](const QString& told) {
      EXPECT_TRUE(told.contains(QLatin1String(mishap.said))) << told.toStdString();
      EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))) << told.toStdString();
      EXPECT_FALSE(told.contains(QLatin1String("can only be read"))) << told.toStdString();
    });
    EXPECT_EQ(Bytes(path), standing);
    main_.reset();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".aside"));
  }
}

}  // namespace
