// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

#include "engine/config/StringTable.h"
#include "engine/config/UserSettings.h"
#include "engine/config/clsIni.h"
#include "platform/MemorySettingsStore.h"
#include "support/ProgramFixture.h"
#include "texts/PageStyle.h"

namespace {

// A file that cannot be opened gives a null QString, which compares equal to an empty one, so a
// missing file and an empty file look the same here; tests that care about the difference ask
// QFile::exists.
QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Raw bytes with no encoding applied, so a test can plant text that is not UTF-8. ASSERT_TRUE
// needs a function returning void and leaves only this helper, not the calling test. The file is
// flushed and closed when f goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Collects what the INI class writes to the log while it lives.
class IniLog {
 public:
  // The collected lines are shared by all instances, so each new log starts by emptying them. Use
  // one at a time, in a scope that covers just the calls whose warnings are to be counted.
  IniLog() {
    lines_.clear();
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      // Other messages are dropped while the log lives, since nothing is passed on to the previous
      // handler.
      if (type == QtWarningMsg && QString::fromUtf8(context.category) == QStringLiteral("vantrel.ini")) lines_ << text;
    });
  }
  ~IniLog() { qInstallMessageHandler(previous_); }
  const QStringList& Warnings() const { return lines_; }

 private:
  // Static because Qt takes a plain function pointer as its message handler: the lambda can
  // capture nothing and so can reach only static data.
  static inline QStringList lines_;
  QtMessageHandler previous_;
};

class IniTest : public ::testing::Test {
 protected:
  // The folder must exist before the first write, because a write does not create it;
  // LostWritesLeaveAWarning relies on exactly that.
  void SetUp() override { QDir().mkpath(program_.Path(QStringLiteral("EPHE/INIFILES"))); }
  QString Gendat() const { return program_.Path(QStringLiteral("EPHE/INIFILES/GENDAT.INI")); }
  ProgramFixture program_;
};

TEST_F(IniTest, NoFileGivesDefaultsAndFirstWriteCreatesGendat) {
  const clsIni ini = AppIni();
  EXPECT_EQ(ini.GetIniString(QStringLiteral("SelLang"), QStringLiteral("0")), QStringLiteral("0"));
  EXPECT_EQ(ini.GetIniString(QStringLiteral("13"), QStringLiteral("True"), QStringLiteral("SHOWERROR")),
            QStringLiteral("True"));
  // Reading must not create the file; only the write below does.
  EXPECT_FALSE(QFile::exists(Gendat()));

  AppIni().WriteIniString(QStringLiteral("SelLang"), QStringLiteral("2"), QString(), QString());
  // The exact text pins the layout: the section's header line first, then key=value, each line
  // ended by CR LF whatever the platform.
  EXPECT_EQ(ReadAll(Gendat()), QStringLiteral("[Vantrel]\r\nSelLang=2\r\n"));
  // An empty section is the application's section for reads and writes alike.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0"), QStringLiteral("Vantrel")),
            QStringLiteral("2"));
  AppIni().WriteIniString(QStringLiteral("StartMode"), QStringLiteral("Horo"), QStringLiteral("Vantrel"));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("STARTMODE"), QString()), QStringLiteral("Horo"));
}

TEST_F(IniTest, OtherFilesSectionsAndKeysIgnoreCase) {
  AppIni().WriteIniString(QStringLiteral("HeadCol"), QStringLiteral("255"), QStringLiteral("THEME"),
                          QStringLiteral("THEME2.ini"));
  // The file keeps the spelling of the write that created it. The read below asks for theme2.INI,
  // so on a case-sensitive file system the name has to be matched without regard to case.
  EXPECT_TRUE(QFile::exists(program_.Path(QStringLiteral("EPHE/INIFILES/THEME2.ini"))));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("headcol"), QString(), QStringLiteral("Theme"),
                                  QStringLiteral("theme2.INI")),
            QStringLiteral("255"));
  // A write that names its own file leaves the default one alone, so GENDAT.INI has not appeared
  // yet.
  EXPECT_FALSE(QFile::exists(Gendat()));

  AppIni().WriteIniString(QStringLiteral("Kundstyle"), QStringLiteral("1"), QStringLiteral("PAGECOLORS"));
  // Section and key differ from the line above only in case, so this has to replace the value 1 in
  // place. The counts below would be 2 if it had appended a second section or key.
  AppIni().WriteIniString(QStringLiteral("KundStyle"), QStringLiteral("0"), QStringLiteral("PageColors"));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("KUNDSTYLE"), QString(), QStringLiteral("pagecolors")),
            QStringLiteral("0"));
  const QString text = ReadAll(Gendat());
  EXPECT_EQ(text.count(QStringLiteral("[PAGECOLORS]"), Qt::CaseInsensitive), 1);
  EXPECT_EQ(text.count(QStringLiteral("kundstyle"), Qt::CaseInsensitive), 1);
}

// Each value holds something that has a meaning in an INI file or is easily lost: separators,
// quotes, comment and section marks, outer blanks, line breaks, or nothing at all.
TEST_F(IniTest, AnyValueReadsBackAsWritten) {
  const QStringList values = {
      QStringLiteral("Delhi, India"), QStringLiteral("a;b ; c"), QStringLiteral("x=y=z"),
      QStringLiteral("\"quoted\""), QStringLiteral("'single'"), QStringLiteral("He said \"hi\""),
      QStringLiteral("Côte d'Ivoire"), QStringLiteral("  padded  "), QString(), QStringLiteral("\"\""),
      QStringLiteral("C:\\My Kundlis"), QStringLiteral("12 Main Road\nPune\n[Evil]\nSelLang=9"),
      QStringLiteral("ends with a break\n"), QStringLiteral("; not a comment"), QStringLiteral("[not a section]")};
  // All values are written before the first is read, so one that upset the structure of the file
  // would also show in its neighbours.
  for (int i = 0; i < values.size(); ++i) {
    AppIni().WriteIniString(QStringLiteral("Key%1").arg(i), values[i]);
  }
  for (int i = 0; i < values.size(); ++i) {
    // The default "missing" tells an empty value that was stored from a key that was not found:
    // entry 8 is empty and must come back empty.
    EXPECT_EQ(AppIni().GetIniString(QStringLiteral("key%1").arg(i), QStringLiteral("missing")), values[i]) << i;
  }
  // The multi-line value stays one entry: no section or key of its own appears.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0"), QStringLiteral("Evil")),
            QStringLiteral("0"));
  // The value with line breaks contains the line SelLang=9. Read above under Evil and here under
  // the application's own section, it must turn up in neither, so both give the default 0.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0")), QStringLiteral("0"));
}

TEST_F(IniTest, ValuesAndDefaultsStopAt254Characters) {
  // The limit counts characters, not bytes: é takes two bytes in UTF-8, so a limit of 254 bytes
  // would leave only 127 of them.
  const QString longText(300, u'é');
  AppIni().WriteIniString(QStringLiteral("DispAdd"), longText);
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispAdd"), QString()), QString(254, u'é'));
  // DispName was not written, so this is the default coming back, cut to the same length as a
  // stored value.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispName"), longText), QString(254, u'é'));
}

TEST_F(IniTest, HandEditedOrUnreadableFilesGiveDefaults) {
  const char raw[] =
      "\xff\xfe\x00garbage\x01\r\n[Vantrel\r\n=orphan\r\nno equals sign\r\n"
      "[Vantrel]\r\nDispName=C\xf4te d'Ivoire\r\n[\r\n";
  // The length is passed because the data has a zero byte near its start, where a plain C string
  // would end; the 1 taken off is the literal's own terminator.
  WriteBytes(Gendat(), QByteArray(raw, sizeof raw - 1));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0")), QStringLiteral("0"));
  // A file saved by a Windows editor in its 8-bit code page.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("DispName"), QString()), QStringLiteral("Côte d'Ivoire"));
}

TEST_F(IniTest, LostWritesLeaveAWarning) {
  QDir(program_.Path(QStringLiteral("EPHE/INIFILES"))).removeRecursively();
  {
    // The inner block ends the capture before the later checks, which puts the previous message
    // handler back.
    IniLog log;
    AppIni().WriteIniString(QStringLiteral("13"), QStringLiteral("False"), QStringLiteral("SHOWERROR"));
    // An ASSERT, because the next lines index the first warning and must not run on an empty list.
    ASSERT_EQ(log.Warnings().size(), 1);
    EXPECT_TRUE(log.Warnings()[0].contains(QStringLiteral("GENDAT.INI")));
    EXPECT_TRUE(log.Warnings()[0].contains(QStringLiteral("SHOWERROR")));
  }
  // The installation's folder is not made up by a write.
  EXPECT_FALSE(QFile::exists(program_.Path(QStringLiteral("EPHE/INIFILES"))));
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("13"), QStringLiteral("True"), QStringLiteral("SHOWERROR")),
            QStringLiteral("True"));
}

TEST_F(IniTest, WritesThatCannotReachTheFileAreLost) {
  // A folder where the file should be stops every write, root's too: nothing can be read,
  // the write leaves one warning naming the file, and the folder stays as it was.
  QFile::remove(Gendat());
  // mkpath makes a folder under the file's own name, which cannot be opened as a file whatever the
  // user's permissions.
  QDir().mkpath(Gendat());
  {
    IniLog log;
    EXPECT_EQ(AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0")), QStringLiteral("0"));
    AppIni().WriteIniString(QStringLiteral("SelLang"), QStringLiteral("1"));
    EXPECT_EQ(AppIni().GetIniString(QStringLiteral("SelLang"), QStringLiteral("0")), QStringLiteral("0"));
    // One warning for two reads and one write: the failed reads are silent, and only the lost
    // write is reported.
    ASSERT_EQ(log.Warnings().size(), 1);
    EXPECT_TRUE(log.Warnings()[0].contains(QStringLiteral("GENDAT.INI")));
  }
  EXPECT_TRUE(QFileInfo(Gendat()).isDir());
  EXPECT_TRUE(QDir(Gendat()).isEmpty());
  // Lists plain files only, so the folder named GENDAT.INI does not count; an entry here would be
  // something the failed write left behind.
  EXPECT_EQ(QDir(QFileInfo(Gendat()).path()).entryList(QDir::Files), QStringList());

  // A read-only file keeps what it holds; root may write any file, so this half needs
  // another user.
  if (geteuid() == 0) return;
  // The folder has to go before a real file can take its name. The value True is then stored while
  // the file is still writable, and only after that is it made read-only.
  QDir(Gendat()).removeRecursively();
  AppIni().WriteIniString(QStringLiteral("13"), QStringLiteral("True"), QStringLiteral("SHOWERROR"));
  QFile(Gendat()).setPermissions(QFile::ReadOwner);
  IniLog log;
  AppIni().WriteIniString(QStringLiteral("13"), QStringLiteral("False"), QStringLiteral("SHOWERROR"));
  EXPECT_EQ(log.Warnings().size(), 1);
  // The default is empty here, so True can only have come from the file, which shows that the old
  // value survived.
  EXPECT_EQ(AppIni().GetIniString(QStringLiteral("13"), QString(), QStringLiteral("SHOWERROR")),
            QStringLiteral("True"));
}

TEST(UserSettings, DefaultsOfAnEmptyStore) {
  MemorySettingsStore store;
  const UserSettings settings(store);
  EXPECT_FALSE(settings.DoneSetup());
  EXPECT_TRUE(settings.BotBar());
  EXPECT_TRUE(settings.ToolBar());
  EXPECT_TRUE(settings.StatusBar());
  EXPECT_FALSE(settings.TopicListVis());
  EXPECT_EQ(settings.CalcVarMod(), 1);
  EXPECT_EQ(settings.CalcMangMod(), 1);
  EXPECT_EQ(settings.UpagrahaMode(), 1);
  EXPECT_EQ(settings.InstPath(), QString());
  EXPECT_EQ(settings.StartDir(), QString());
  EXPECT_EQ(settings.AyanType(), 1);
  EXPECT_EQ(settings.CustAyan(), QStringLiteral("00.00"));
  EXPECT_EQ(settings.RahuKetuMode(), 1);
  EXPECT_EQ(settings.KundStyle(), 2);
  // Reading a setting that is not there gives its default without saving it, so the store is still
  // empty after all the getters.
  EXPECT_EQ(store.Count(), 0);
}

TEST(UserSettings, StoresTextFormsUnderTheirSections) {
  MemorySettingsStore store;
  UserSettings settings(store);
  settings.SetDoneSetup(true);
  settings.SetToolBar(false);
  KundaliColors inForce;
  // The chart style is set through Functions2, not through a UserSettings setter, but it lands in
  // the same store, where KundStyle() reads it back below.
  Functions2::SetKundStyle(store, inForce, 0);
  settings.SetAyanType(13);
  settings.SetCustAyan(QStringLiteral("23.51"));
  settings.SetUpagrahaMode(2);
  settings.SetStartDir(QStringLiteral("/opt/vantrel"));
  EXPECT_EQ(store.Get(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QString()), QStringLiteral("True"));
  EXPECT_EQ(store.Get(QStringLiteral("Settings"), QStringLiteral("ToolBar"), QString()), QStringLiteral("False"));
  EXPECT_EQ(store.Get(QStringLiteral("Init"), QStringLiteral("KundStyle"), QString()), QStringLiteral("0"));
  EXPECT_EQ(store.Get(QStringLiteral("Init"), QStringLiteral("AyanType"), QString()), QStringLiteral("13"));
  EXPECT_EQ(store.Get(QStringLiteral("Init"), QStringLiteral("CustAyan"), QString()), QStringLiteral("23.51"));
  EXPECT_EQ(store.Get(QStringLiteral("Settings"), QStringLiteral("UpagrahaMode"), QString()), QStringLiteral("2"));
  EXPECT_EQ(settings.StartDir(), QStringLiteral("/opt/vantrel"));

  // Written under one spelling, read under another.
  store.Save(QStringLiteral("settings"), QStringLiteral("Toolbar"), QStringLiteral("True"));
  store.Save(QStringLiteral("INIT"), QStringLiteral("Kundstyle"), QStringLiteral("1"));
  EXPECT_TRUE(settings.ToolBar());
  EXPECT_EQ(settings.KundStyle(), 1);
}

TEST(UserSettings, TextsOfTheWrongTypeGiveTheDefault) {
  struct Case {
    const char* stored;
    // The default 7 is not the value of any stored text in the table, so a 7 means the text was
    // refused: "1x" for its trailing letter, 99999999999 because it does not fit an int. Blanks
    // around a number are accepted, and 2.5 gives 2.
    int number;   // read as a number with default 7
    // With true as the default, only 0 and either spelling of False give false. A 1 does not show
    // whether the text was understood or the default stood in, as for "Yes" or "abc".
    int truth;    // read as a truth value with default true: 1 true, 0 false
  };
  const Case cases[] = {
      {"3", 3, 1},      {" 2 ", 2, 1},   {"-1", -1, 1},         {"0", 0, 0},   {"abc", 7, 1},
      {"", 7, 1},       {"1x", 7, 1},    {"99999999999", 7, 1}, {"2.5", 2, 1}, {"False", 7, 0},
      {"false", 7, 0},  {"TRUE", 7, 1},  {"Yes", 7, 1},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.Save(QStringLiteral("Init"), QStringLiteral("Key"), QString::fromUtf8(c.stored));
    const UserSettings settings(store);
    EXPECT_EQ(settings.ReadInt(QStringLiteral("Init"), QStringLiteral("Key"), 7), c.number) << c.stored;
    EXPECT_EQ(settings.ReadBool(QStringLiteral("Init"), QStringLiteral("Key"), true), c.truth == 1) << c.stored;
  }
  MemorySettingsStore store;
  // The same unknown word is stored for two settings with opposite defaults, so the checks below
  // show that each falls back to its own and not to a fixed truth value.
  store.Save(QStringLiteral("Settings"), QStringLiteral("BotBar"), QStringLiteral("maybe"));
  store.Save(QStringLiteral("Settings"), QStringLiteral("DoneSetup"), QStringLiteral("maybe"));
  store.Save(QStringLiteral("Init"), QStringLiteral("KundStyle"), QStringLiteral("South"));
  const UserSettings settings(store);
  EXPECT_TRUE(settings.BotBar());
  EXPECT_FALSE(settings.DoneSetup());
  EXPECT_EQ(settings.KundStyle(), 2);
}

TEST(StringTable, HoldsTheProgramsTexts) {
  const std::pair<int, const char*> texts[] = {
      {2, "Item Not Found"},
      {5, "The Date You Have Entered is Invalid. Please Enter a Date from 01/01/1900 to 31/12/2399."},
      {6, "The Time You Have Entered is Invalid. Please Enter a Valid Time."},
      {9, "The GMT You Have Entered is Invalid, Please Enter Valid GMT"},
      {10, "The Latitude You Have Entered is Invalid. Please Enter a Latitude from 0 to 90 Degrees, 000:00 to 090:00."},
      {11, "The Longitude You Have Entered is Invalid, Please Enter Valid Longitude"},
      {12, "Printer Performed an Invalid Operation. Please Check if Printer is Connected or Has Enough Paper."},
      {13, "Your Screen resolution is low. For best display select a resolution of 800x600 pixels or higher."},
      {14, "Low Resolution"},
      {104, "Enter the date of birth in Day/Month/Year format, ex. if 2nd September 2000, enter 02/09/2000"},
      {107, "Enter the time of birth of the person. You can enter time in both 12 hr and 24 hr format, i.e. "
            "13.30 is the same as 01.30 PM"},
      {117, "The person's details have been saved."},
      {120, "The data has been saved in 'C:\\My Kundlis'"},
      {126, "Error Printing!"},
  };
  for (const auto& [number, text] : texts) EXPECT_EQ(StringTable::Text(number), QString::fromUtf8(text)) << number;
  // The field checks' own latitude and longitude messages.
  EXPECT_EQ(StringTable::Text(7), StringTable::Text(10));
  // Only the opening of text 8 is compared, so its remaining words are not pinned here.
  EXPECT_TRUE(StringTable::Text(8).startsWith(QStringLiteral("The Longitude You Have Entered is Invalid")));
  // Every hint number from 101 to 126 must have a text; a gap would make Text throw, as the next
  // test shows for 100 and 127 on either side of the range.
  for (int hint = 101; hint <= 126; ++hint) EXPECT_FALSE(StringTable::Text(hint).isEmpty()) << hint;
}

TEST(StringTable, UnknownNumbersAreErrors) {
  for (int number : {0, 1, 3, 4, 16, 100, 127, -5}) {
    EXPECT_FALSE(StringTable::Contains(number)) << number;
    // An unknown number throws instead of giving an empty text, so callers holding a number that
    // may not exist can ask Contains first.
    EXPECT_THROW(StringTable::Text(number), std::out_of_range) << number;
  }
}

}  // namespace
