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
