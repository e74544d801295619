// SPDX-License-Identifier: GPL-3.0-or-later
// The yoga headings of the English text database against the keys the yoga engines report
// from: a row for every key, and no row that no engine can ask for.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QStringList>
#include <span>

#include "platform/Database.h"
#include "support/ProgramFixture.h"
#include "yogas/AshtakYogas.h"
#include "yogas/DhanaYogas.h"
#include "yogas/MainYogas.h"
#include "yogas/clsYoga.h"

namespace {

using CheckYogas::YogaKeys;

// Every key pair of every engine, in the order the engines run.
QList<YogaKeys> AllPairs() {
  QList<YogaKeys> pairs;
  for (std::span<const YogaKeys> table : {std::span<const YogaKeys>(CheckYogas::kAshtakYogaKeys),
                                          std::span<const YogaKeys>(CheckYogas::kMainYogaKeys),
                                          std::span<const YogaKeys>(CheckYogas::kDhanaYogaKeys),
                                          std::span<const YogaKeys>(clsYoga::kReportedKeys)}) {
    for (const YogaKeys& keys : table) pairs.append(keys);
  }
  return pairs;
}

QStringList HeadingKeys() {
  QStringList keys;
  for (const YogaKeys& pair : AllPairs()) {
    const QString key = QString::fromLatin1(pair.heading);
    if (!keys.contains(key)) keys << key;
  }
  return keys;
}

class YogaTexts : public ::testing::Test {
 protected:
  YogaTexts() : db_(Database::Open(program_.Copy(QStringLiteral("EPHE/ENGLISH/ENGLISH.Dat")))) {}

  // Head to Val, with the Head's case as stored; a null Val reads as "<null>" and a Head
  // stored twice as "<twice>".
  QMap<QString, QString> Rows(const QString& table) const {
    QMap<QString, QString> rows;
    Recordset rs = db_.OpenQuery(QStringLiteral("SELECT Head, Val FROM %1").arg(table));
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString head = rs.Field(QStringLiteral("Head")).toString();
      const QVariant val = rs.Field(QStringLiteral("Val"));
      rows.insert(head, rows.contains(head) ? QStringLiteral("<twice>")
                        : val.isNull()      ? QStringLiteral("<null>")
                                            : val.toString());
    }
    return rows;
  }

  ProgramFixture program_;
  Database db_;
};

// The lookup ignores letter case, so a row matches its key only when spelled exactly as the
// key, and keys that differ only by case would share one row.
TEST_F(YogaTexts, EveryHeadingKeyHasItsOwnHeadingAndNoRowIsLeftOver) {
  const QStringList keys = HeadingKeys();
  EXPECT_EQ(keys.size(), 123);
  QSet<QString> folded;
  for (const QString& key : keys) {
    EXPECT_FALSE(folded.contains(key.toLower())) << "two keys spelled " << key.toStdString();
    folded.insert(key.toLower());
  }

  const QMap<QString, QString> rows = Rows(QStringLiteral("YOGNAME"));
  for (const QString& key : keys) {
    ASSERT_TRUE(rows.contains(key)) << "no heading for " << key.toStdString();
    const QString heading = rows.value(key);
    EXPECT_FALSE(heading.trimmed().isEmpty()) << key.toStdString();
    EXPECT_FALSE(heading.startsWith(u'<')) << key.toStdString() << " " << heading.toStdString();
    EXPECT_FALSE(heading.contains(u'\n') || heading.contains(u'\r')) << key.toStdString();
    EXPECT_LE(heading.size(), 40) << key.toStdString();
  }
  for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
    EXPECT_TRUE(keys.contains(row.key())) << "no engine reports " << row.key().toStdString();
  }

  // Yogas that can stand on one page are told apart by their headings; the two Brahma rules
  // may share theirs.
  QMap<QString, QString> keyOfHeading;
  for (const QString& key : keys) {
    const QString heading = rows.value(key);
    const QString other = keyOfHeading.value(heading);
    const bool brahmaPair = QSet<QString>{key, other} == QSet<QString>{"Brahma", "BrahmaYoga"};
    EXPECT_TRUE(other.isEmpty() || brahmaPair) << key.toStdString() << " and " << other.toStdString();
    keyOfHeading.insert(heading, key);
  }
}

}  // namespace
