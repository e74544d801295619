// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Numeric.h"

namespace {

TEST(Numeric, StoringAFractionRoundsHalvesToEven) {
  const struct { double in; int out; } cases[] = {
      {4.5, 4}, {5.5, 6}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {37.5, 38}, {0.3, 0}, {-0.5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Numeric::ToInt32(c.in), c.out) << c.in;
    EXPECT_EQ(Numeric::ToInt16(c.in), c.out) << c.in;
  }
}

TEST(Numeric, ReportsOverflow) {
  EXPECT_EQ(Numeric::ToInt16(32767.4), 32767);
  EXPECT_THROW(Numeric::ToInt16(32767.5), OverflowError);
  EXPECT_THROW(Numeric::ToInt16(-32769), OverflowError);
  EXPECT_THROW(Numeric::ToInt32(3e9), OverflowError);
  EXPECT_EQ(Numeric::ToInt32(-2147483648.0), INT32_MIN);
}

TEST(Numeric, WholeTextMustBeANumber) {
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(QStringLiteral(" 12.5 ")), 12.5);
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(QStringLiteral("+05.30")), 5.3);
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(QStringLiteral("-.25")), -0.25);
  EXPECT_DOUBLE_EQ(Numeric::NumberFromText(QStringLiteral("1E-05")), 1e-5);
  for (const char* bad : {"", " ", "abc", "12abc", "1,5", ".", "+", "1e999", "-1E+400"}) {
    EXPECT_THROW(Numeric::NumberFromText(QString::fromLatin1(bad)), ConversionError) << bad;
  }
}

TEST(Numeric, LeadingNumberReadsUpToTheFirstStrayCharacter) {
  EXPECT_DOUBLE_EQ(Numeric::LeadingNumber(QStringLiteral("+05.30")), 5.3);
  EXPECT_DOUBLE_EQ(Numeric::LeadingNumber(QStringLiteral("  -01.15xyz")), -1.15);
  EXPECT_DOUBLE_EQ(Numeric::LeadingNumber(QStringLiteral("12abc")), 12);
  EXPECT_DOUBLE_EQ(Numeric::LeadingNumber(QStringLiteral("abc")), 0);
  EXPECT_DOUBLE_EQ(Numeric::LeadingNumber(QString()), 0);
}

TEST(Numeric, WritesNumbersWithAPointAndNoTrailingZeros) {
  EXPECT_EQ(Numeric::NumberToText(7), QStringLiteral("7"));
  EXPECT_EQ(Numeric::NumberToText(7.5), QStringLiteral("7.5"));
  EXPECT_EQ(Numeric::NumberToText(-3.25), QStringLiteral("-3.25"));
  EXPECT_EQ(Numeric::NumberToText(5.3 - 5), QStringLiteral("0.3"));
  EXPECT_EQ(Numeric::NumberToText(0.00001), QStringLiteral("1E-05"));
  EXPECT_EQ(Numeric::NumberToText(1.5e16), QStringLiteral("1.5E+16"));
  EXPECT_EQ(Numeric::NumberToText(0), QStringLiteral("0"));
  EXPECT_EQ(Numeric::NumberToPlainText(0.00001), QStringLiteral("0.00001"));
  EXPECT_EQ(Numeric::NumberToText(123456.789), QStringLiteral("123456.789"));
}

}  // namespace

namespace {

TEST(Numeric, TwoDecimalFormsSettleHalvesTheirOwnWay) {
  const struct { double in; const char* toEven; const char* awayFromZero; } cases[] = {
      {13.125, "13.12", "13.13"},  {46.875, "46.88", "46.88"}, {6.125, "6.12", "6.13"},
      {0, "0.00", "0.00"},         {-0.125, "-0.12", "-0.13"}, {2.675, "2.68", "2.68"},
      {6.505, "6.50", "6.51"},     {99.995, "100.00", "100.00"}, {0.004, "0.00", "0.00"},
      {-0.001, "0.00", "0.00"},    {-0.005, "0.00", "-0.01"},  {191.45, "191.45", "191.45"},
      {60, "60.00", "60.00"},      {43.333333333333336, "43.33", "43.33"},
      {-22.5, "-22.50", "-22.50"}, {1234.5678, "1234.57", "1234.57"}, {0.5, "0.50", "0.50"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Numeric::NumberToFixed2(c.in), QString::fromLatin1(c.toEven)) << c.in;
    EXPECT_EQ(Numeric::NumberToFixed2AwayFromZero(c.in), QString::fromLatin1(c.awayFromZero)) << c.in;
  }
}

TEST(Numeric, PlainFormIsTheShortestText) {
  const struct { double in; const char* out; } cases[] = {
      {187.4, "187.4"}, {15, "15"}, {0.5, "0.5"}, {23.5, "23.5"}, {198.0 / 165.0, "1.2"}};
  for (const auto& c : cases) EXPECT_EQ(Numeric::NumberToPlainText(c.in), QString::fromLatin1(c.out)) << c.in;
}

}  // namespace
