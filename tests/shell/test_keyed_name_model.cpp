// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>

#include "shell/KeyedNameModel.h"

namespace {

TEST(KeyedNameModel, AListBoxReadsAndChangesItsEntriesThroughIt) {
  QComboBox list;
  list.setEditable(true);
  auto* model = new KeyedNameModel(&list);
  list.setModel(model);
  model->Reset({QStringLiteral("Agra"), QStringLiteral("Pune"), QStringLiteral("Ujjain")}, {7, 3, 11});
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.itemText(1), QStringLiteral("Pune"));
  EXPECT_EQ(list.itemData(2).toLongLong(), 11);
  EXPECT_EQ(list.findData(QVariant::fromValue<qint64>(3)), 1);
  EXPECT_EQ(list.findText(QStringLiteral("Ujjain")), 2);

  list.addItem(QStringLiteral("Nashik"), QVariant::fromValue<qint64>(20));
  list.removeItem(0);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.itemText(2), QStringLiteral("Nashik"));
  EXPECT_EQ(list.itemData(2).toLongLong(), 20);
  EXPECT_EQ(list.itemData(0).toLongLong(), 3);
  list.clear();
  EXPECT_EQ(model->rowCount(), 0);
}

}  // namespace
