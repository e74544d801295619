// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/IniFile.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtSettingsStore.h"
#include "support/SettledFile.h"

namespace {

template <typename Store>
void ExpectSettingsBehaviour(Store& store) {
  EXPECT_EQ(store.Get(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("1")), QStringLiteral("1"));
  store.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("3"));
  EXPECT_EQ(store.Get(QStringLiteral("init"), QStringLiteral("AYANTYPE"), QStringLiteral("1")), QStringLiteral("3"));
  store.Save(QStringLiteral("SETTINGS"), QStringLiteral("donesetup"), SettingsStore::BoolText(true));
  store.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), SettingsStore::BoolText(false));
  EXPECT_EQ(store.Get(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QString()), QStringLiteral("False"));
  store.Save(QStringLiteral("Init"), QStringLiteral("CustAyan"), QStringLiteral("23.85"));
  EXPECT_EQ(store.Get(QStringLiteral("Init"), QStringLiteral("custayan"), QString()), QStringLiteral("23.85"));
}

TEST(SettingsStore, MemoryStoreKeysIgnoreCase) {
  MemorySettingsStore store;
  ExpectSettingsBehaviour(store);
}

TEST(SettingsStore, UserStoreKeysIgnoreCaseAndPersist) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Vantrel.ini"));
  {
    QtSettingsStore store(file);
    ExpectSettingsBehaviour(store);
  }
  QtSettingsStore reopened(file);
  EXPECT_EQ(reopened.Get(QStringLiteral("INIT"), QStringLiteral("ayantype"), QString()), QStringLiteral("3"));
  // One spelling per key in the file, whatever case the writers used.
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()).count(QStringLiteral("donesetup"), Qt::CaseInsensitive), 1);
}

TEST(IniFile, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath(QStringLiteral("GENDAT.INI")));
  EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("SelLang"), QStringLiteral("0")), QStringLiteral("0"));
  EXPECT_FALSE(QFile::exists(ini.Path()));
  ASSERT_TRUE(ini.Write(QStringLiteral("Vantrel"), QStringLiteral("SelLang"), QStringLiteral("2")));
  EXPECT_TRUE(QFile::exists(ini.Path()));
  EXPECT_EQ(ini.Read(QStringLiteral("VANTREL"), QStringLiteral("sellang"), QStringLiteral("0")), QStringLiteral("2"));
}

TEST(IniFile, SectionsAndKeysIgnoreCaseAndValuesAreCut) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath(QStringLiteral("t.ini")));
  ini.Write(QStringLiteral("PAGECOLORS"), QStringLiteral("PerNameCol"), QStringLiteral("255"));
  ini.Write(QStringLiteral("KUNCOLOR"), QStringLiteral("Style"), QStringLiteral("1"));
  ini.Write(QStringLiteral("pagecolors"), QStringLiteral("pernamecol"), QStringLiteral("-2147483643"));
  ini.Write(QStringLiteral("PageColors"), QStringLiteral("TopLogoCol"), QStringLiteral("16777215"));
  EXPECT_EQ(ini.Read(QStringLiteral("PageColors"), QStringLiteral("PERNAMECOL"), QString()), QStringLiteral("-2147483643"));
  EXPECT_EQ(ini.Read(QStringLiteral("PAGECOLORS"), QStringLiteral("TopLogoCol"), QString()), QStringLiteral("16777215"));
  EXPECT_EQ(ini.Read(QStringLiteral("KUNCOLOR"), QStringLiteral("style"), QString()), QStringLiteral("1"));
  EXPECT_EQ(ini.Read(QStringLiteral("KUNCOLOR"), QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));

  const QString longValue(300, u'x');
  ini.Write(QStringLiteral("Vantrel"), QStringLiteral("DispAdd"), longValue);
  EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("DispAdd"), QString()), QString(254, u'x'));
  EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("None"), longValue), QString(254, u'x'));

  QFile f(ini.Path());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  EXPECT_EQ(text.count(QStringLiteral("[PAGECOLORS]"), Qt::CaseInsensitive), 1);
  EXPECT_EQ(text.count(QStringLiteral("pernamecol"), Qt::CaseInsensitive), 1);
}

TEST(IniFile, ReadsFilesWrittenByHandTheWayProfilesDo) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("THEME1.ini"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; a comment\r\n[ THEME ]\r\n  HeadingCol =  \"255\"  \r\nName=Blue=ish\r\n\r\n[Other]\r\nHeadingCol=1\r\n");
  f.close();
  IniFile ini(path);
  EXPECT_EQ(ini.Read(QStringLiteral("theme"), QStringLiteral("headingcol"), QString()), QStringLiteral("255"));
  EXPECT_EQ(ini.Read(QStringLiteral("THEME"), QStringLiteral("Name"), QString()), QStringLiteral("Blue=ish"));
  ini.Write(QStringLiteral("THEME"), QStringLiteral("New"), QStringLiteral("7"));
  EXPECT_EQ(ini.Read(QStringLiteral("Other"), QStringLiteral("HeadingCol"), QString()), QStringLiteral("1"));
  EXPECT_EQ(ini.Read(QStringLiteral("THEME"), QStringLiteral("New"), QString()), QStringLiteral("7"));
  EXPECT_EQ(ini.Read(QStringLiteral("Other"), QStringLiteral("New"), QStringLiteral("none")), QStringLiteral("none"));
}

// Writes the text over the file in place and dates it back, as a file last changed long ago.
void WriteAged(const QString& path, const QByteArray& text, const QDateTime& modified) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
  f.write(text);
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
  f.close();
  // These tests count reads: a copy read now stands until the file changes again.
  ASSERT_TRUE(WaitTillIniCopiesStand(path));
}

TEST(IniFile, AFileIsReadFromDiskOncePerChangeOfIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("GENDAT.INI"));
  const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
  WriteAged(path, "[Vantrel]\r\nSelLang=0\r\nStartMode=Horo\r\n", hourAgo);
  const IniFile ini(path);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("StartMode"), QString()), QStringLiteral("Horo"));
    EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));
  }
  EXPECT_EQ(ini.Reads(), 1);
  // What the program writes itself needs no second read; another object of the same file
  // shares the one copy.
  ASSERT_TRUE(ini.Write(QStringLiteral("Vantrel"), QStringLiteral("SelLang"), QStringLiteral("1")));
  EXPECT_EQ(IniFile(path).Read(QStringLiteral("vantrel"), QStringLiteral("sellang"), QString()), QStringLiteral("1"));
  EXPECT_EQ(ini.Reads(), 1);

  // Changed by another program, even to a text of the same length under the same date: read
  // again, once per change.
  const struct {
    const char* text;
    QDateTime modified;
    const char* startMode;
  } changes[] = {{"[Vantrel]\r\nStartMode=Match\r\n", hourAgo.addSecs(60), "Match"},
                 {"[Vantrel]\r\nStartMode=Varsh\r\n", hourAgo.addSecs(60), "Varsh"}};
  qint64 reads = ini.Reads();
  for (const auto& c : changes) {
    SCOPED_TRACE(c.text);
    WriteAged(path, c.text, c.modified);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("StartMode"), QString()),
                QString::fromLatin1(c.startMode));
    }
    EXPECT_EQ(ini.Reads(), ++reads);
  }
}

TEST(IniFile, AFileOverOneMegabyteIsNeitherReadNorWritten) {
  QTemporaryDir dir;
  const QByteArray head = "[Vantrel]\r\nStartMode=Match\r\n";
  // Padded with comment lines to the bound, and one byte past it.
  for (const qint64 size : {IniFile::kMaxFileBytes, IniFile::kMaxFileBytes + 1}) {
    SCOPED_TRACE(size);
    const QString path = dir.filePath(QStringLiteral("GENDAT%1.INI").arg(size));
    QByteArray text = head;
    while (text.size() < size) text += QByteArray(std::min<qint64>(100, size - text.size() - 2), ';') + "\r\n";
    text.resize(size, ';');
    WriteAged(path, text, QDateTime::currentDateTime().addSecs(-3600));
    const IniFile ini(path);
    const bool over = size > IniFile::kMaxFileBytes;
    EXPECT_EQ(ini.TooLarge(), over);
    EXPECT_EQ(ini.Read(QStringLiteral("Vantrel"), QStringLiteral("StartMode"), QStringLiteral("Horo")),
              over ? QStringLiteral("Horo") : QStringLiteral("Match"));
    EXPECT_EQ(ini.Reads(), over ? 0 : 1);
    if (!over) continue;
    EXPECT_FALSE(ini.Write(QStringLiteral("Vantrel"), QStringLiteral("SelLang"), QStringLiteral("1")));
    EXPECT_FALSE(ini.Remove(QStringLiteral("Vantrel"), QStringLiteral("StartMode")));
    EXPECT_FALSE(ini.WriteOnlySection(QStringLiteral("Vantrel"), {{QStringLiteral("SelLang"), QStringLiteral("1")}}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == text) << "the file was changed";
  }
}

}  // namespace
