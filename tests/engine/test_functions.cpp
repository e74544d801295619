// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/Functions.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/RecordingMessageSink.h"
#include "support/ProgramFixture.h"

namespace {

// The wraps here reduce by whole turns but give the bound itself where a plain remainder would
// give 0, so 720 degrees becomes 360. They differ on an input of 0: WrapDegrees and WrapSeven keep
// it, while WrapSign turns it into 12.
TEST(Functions, FixedBoundWrapsKeepTheBoundAndZero) {
  const struct { double in, out; } degrees[] = {
      {0, 0}, {360, 360}, {360.5, 0.5}, {720, 360}, {-360, 360}, {-0.5, 359.5}, {725, 5}, {1e6, 280}};
  // Traced: 1e6 less 2777 turns of 360 (999720) leaves 280, and -0.5 gains one turn to give 359.5.
  for (const auto& c : degrees) EXPECT_DOUBLE_EQ(Functions::WrapDegrees(c.in), c.out) << c.in;
  EXPECT_EQ(Functions::WrapDegrees(-720), 360);

  const struct { int in, out; } signs[] = {{0, 12}, {12, 12}, {13, 1}, {25, 1}, {24, 12}, {-1, 11}, {-12, 12}};
  for (const auto& c : signs) EXPECT_EQ(Functions::WrapSign(c.in), c.out) << c.in;
  // Text is read as a number before wrapping, so text that is not a number throws instead of
  // counting as 0.
  EXPECT_EQ(Functions::WrapSign(QStringLiteral("13")), 1);
  EXPECT_THROW(Functions::WrapSign(QStringLiteral("Leo")), ConversionError);
  // A fractional input keeps its fraction, 12.5 - 12 = 0.5, so the result can fall below 1, which
  // whole numbers do not do.
  EXPECT_DOUBLE_EQ(Functions::WrapSign(12.5), 0.5);
  // A longitude's sign: a sign's first degree belongs to it, and a full circle is Aries again.
  for (const auto& [longitude, sign] : std::initializer_list<std::pair<double, int>>{
           {0.0, 1}, {29.999, 1}, {30.0, 2}, {359.99, 12}, {360.0, 1}}) {
    EXPECT_EQ(Functions::SignOfLongitude(longitude), sign) << longitude;
  }

  EXPECT_EQ(Functions::WrapSeven(0), 0);
  EXPECT_EQ(Functions::WrapWeekDay(7), 7);
  EXPECT_EQ(Functions::WrapSeven(14), 7);
  EXPECT_EQ(Functions::WrapWeekDay(-1), 6);
  EXPECT_EQ(Functions::WrapNakshatra(28), 1);
  EXPECT_EQ(Functions::WrapHours(-1), 23);
  // Two full signs give the bound 30, not 0.
  EXPECT_DOUBLE_EQ(Functions::WrapDegreeInSign(60.0), 30.0);
  EXPECT_EQ(Functions::WrapForty(41), 1);
}

TEST(Functions, NineAndFreeBoundWraps) {
  // Whole numbers land in 1 to 9. Zero and multiples of nine, negative ones included, give 9.
  const struct { int in, out; } nines[] = {{0, 9}, {9, 9}, {10, 1}, {18, 9}, {-1, 8}, {-9, 9}};
  for (const auto& c : nines) EXPECT_EQ(Functions::WrapNine(c.in), c.out) << c.in;
  // WrapTo takes its bound as an argument and, unlike WrapDegrees, lifts 0 to that bound.
  EXPECT_DOUBLE_EQ(Functions::WrapTo(0, 13.333), 13.333);
  EXPECT_DOUBLE_EQ(Functions::WrapTo(26.666, 13.333), 13.333);
  EXPECT_NEAR(Functions::WrapTo(-0.1, 13.333), 13.233, 1e-12);
  EXPECT_DOUBLE_EQ(Functions::WrapTo(5, 13.333), 5);
}

TEST(Functions, FractionsAndTexts) {
  EXPECT_NEAR(Functions::FractionPart(5.3), 0.3, 1e-12);
  // The fraction keeps the sign of its number, whereas DecimalPartText below drops it: -3.5 gives
  // ".5".
  EXPECT_DOUBLE_EQ(Functions::FractionPart(-2.25), -0.25);
  EXPECT_NEAR(Functions::FractionPart(QStringLiteral("+05.30")), 0.3, 1e-12);
  EXPECT_THROW(Functions::FractionPart(QStringLiteral("five")), ConversionError);
  EXPECT_EQ(Functions::DecimalPartText(12.25), QStringLiteral(".25"));
  EXPECT_EQ(Functions::DecimalPartText(QStringLiteral("-3.5")), QStringLiteral(".5"));
  // With no fraction to show, the text is a bare "0" without a dot; a fraction as tiny as 0.00001
  // is treated the same way.
  EXPECT_EQ(Functions::DecimalPartText(7), QStringLiteral("0"));
  EXPECT_EQ(Functions::DecimalPartText(0.00001), QStringLiteral("0"));
  EXPECT_EQ(Functions::TextAfterDot(QStringLiteral("06.45")), QStringLiteral("45"));
  // A text without a dot comes back whole, not empty.
  EXPECT_EQ(Functions::TextAfterDot(QStringLiteral("645")), QStringLiteral("645"));
  EXPECT_EQ(Functions::NewLines(2), QStringLiteral("\r\n\r\n"));
  EXPECT_EQ(Functions::NewLines(-1), QString());
  EXPECT_EQ(Functions::PadTwoDigits(5), QStringLiteral("05"));
  EXPECT_EQ(Functions::PadTwoDigits(QStringLiteral("123")), QStringLiteral("123"));
}

TEST(Functions, TaggedTextIgnoresCase) {
  EXPECT_EQ(Functions::GetTaggedText(QStringLiteral("x[sun]abc[/SUN]y"), QStringLiteral("[SUN]")), QStringLiteral("abc"));
  // An empty pair of tags yields a text that is present but empty; a missing opening or closing
  // tag yields no value. Callers can tell the two apart.
  EXPECT_EQ(Functions::GetTaggedText(QStringLiteral("[ASC][/asc]"), QStringLiteral("[ASC]")), QString());
  EXPECT_FALSE(Functions::GetTaggedText(QStringLiteral("x[SUN]abc"), QStringLiteral("[SUN]")).has_value());
  EXPECT_FALSE(Functions::GetTaggedText(QStringLiteral("abc[/SUN]"), QStringLiteral("[SUN]")).has_value());
}

TEST(Functions, RoundTwoDecimalsRaisesOnlyFromSix) {
  const struct { double in, out; } cases[] = {
      {1.875, 1.87}, {1.876, 1.88}, {1.125, 1.12}, {0.996, 1}, {0, 0}, {7.25, 7.25}, {3.00001, 3}, {3.996, 4}};
  // A third decimal of 5 is dropped, so 1.875 gives 1.87 where rounding half up would give 1.88. A
  // raise carries into the whole part: 3.996 becomes 4.
  for (const auto& c : cases) EXPECT_NEAR(Functions::RoundTwoDecimals(c.in), c.out, 1e-12) << c.in;
}

TEST(Functions, SmallTables) {
  const int vim[] = {9, 3, 1, 7, 4, 8, 5, 6, 2};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(Functions::VimOrderPlanet(n), vim[n - 1]);
  EXPECT_FALSE(Functions::VimOrderPlanet(0));
  EXPECT_FALSE(Functions::VimOrderPlanet(10));
  // 1 stands for odd and 2 for even. A negative odd number must still give 1, although -3 % 2 is
  // -1 in C++.
  EXPECT_EQ(Functions::OddOrEven(-3), 1);
  EXPECT_EQ(Functions::OddOrEven(0), 2);
  const int order[] = {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2};
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(Functions::SignCountOrder(s), order[s - 1]) << s;
  EXPECT_EQ(Functions::SignCountOrder(13), 0);
  EXPECT_EQ(Functions::SignCountOrder(0), 0);
  // The arguments are low, high, value; the low end belongs to the range and the high end does
  // not.
  EXPECT_FALSE(Functions::IsBetween(10, 20, 20));
  EXPECT_TRUE(Functions::IsBetween(10, 20, 10));
  // 28 + 30/60 + 36/3600 = 28.51.
  EXPECT_NEAR(Functions::DegToDec(28, 30, 36), 28.51, 1e-12);
}

TEST(Functions, TextToDateCarriesAndRejectsNonNumbers) {
  const OleDate d = Functions::TextToDate(QStringLiteral("05/03/1980"));
  EXPECT_EQ(d.Day(), 5);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Year(), 1980);
  // February 1981 has 28 days, so day 31 runs three days over, to 3 March, instead of being
  // refused.
  const OleDate carried = Functions::TextToDate(QStringLiteral("31/02/1981"));
  EXPECT_EQ(carried.Month(), 3);
  EXPECT_EQ(carried.Day(), 3);
  EXPECT_THROW(Functions::TextToDate(QStringLiteral("ab/03/1980")), ConversionError);
  EXPECT_THROW(Functions::TextToDate(QStringLiteral("05/03/19x0")), ConversionError);
}

TEST(Functions, OpenLanguageDatabaseFindsTheFileOrTellsTheUser) {
  ProgramFixture program;
  RecordingMessageSink messages;
  EXPECT_EQ(Functions::OpenLanguageDatabase(QStringLiteral("HINDI"), messages), nullptr);
  // This must stop the test on failure, since the lines below index the first message.
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("File Not Found"));
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("Could Not Locate Data File For This Language.\r\nPlease Re-install Software."));
  EXPECT_EQ(messages.shown[0].icon, MessageSink::Icon::Exclamation);

  // The built file is ENGLISH/ENGLISH.Dat; the name asked for differs in case.
  program.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat"));
  auto db = Functions::OpenLanguageDatabase(QStringLiteral("English"), messages);
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(db->HasTable(QStringLiteral("CNVT")));
  // Still the one message from the failed attempt: a successful open shows nothing.
  EXPECT_EQ(messages.shown.size(), 1);

  // A file that exists but is no database is the caller's error to handle.
  QDir().mkpath(program.Path(QStringLiteral("EPHE/BROKEN")));
  QFile broken(program.Path(QStringLiteral("EPHE/BROKEN/BROKEN.DAT")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a database at all, only some words to fill the header page");
  // Closing flushes the buffered text to disk, so the open below meets the file's real contents.
  broken.close();
  EXPECT_THROW(Functions::OpenLanguageDatabase(QStringLiteral("BROKEN"), messages), DatabaseError);
}

}  // namespace
