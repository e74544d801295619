// SPDX-License-Identifier: GPL-3.0-or-later
// A table of computed values kept beside a test: one row per case, a label and numbers.
// The test computes its rows and compares them with the stored table, each column within
// its own tolerance; run with VANTREL_WRITE_VALUES=1, it writes the table from what it
// computed instead. A table written before a change to the code and checked after it shows
// that the change left every value as it was.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <vector>

struct ValueRow {
  QString label;
  std::vector<double> values;
};

inline QByteArray ValueTableText(const std::vector<ValueRow>& rows) {
  QByteArray text;
  char number[32];
  for (const ValueRow& row : rows) {
    text += row.label.toUtf8();
    for (const double v : row.values) {
      // The shortest text that reads back as the same double.
      const std::to_chars_result end = std::to_chars(number, number + sizeof number, v);
      text += '\t';
      text += QByteArray(number, static_cast<qsizetype>(end.ptr - number));
    }
    text += '\n';
  }
  return text;
}

// Compares the rows with the table at path, column k within tolerances[k]; reports the
// first few differences and how many there are.
inline void ExpectSameAsTable(const QString& path, const std::vector<ValueRow>& rows,
                              const std::vector<double>& tolerances) {
  if (qEnvironmentVariableIntValue("VANTREL_WRITE_VALUES") == 1) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    out.write(ValueTableText(rows));
    return;
  }
  QFile in(path);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
  const QList<QByteArray> lines = in.readAll().split('\n');
  std::size_t compared = 0;
  int differences = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_LT(static_cast<qsizetype>(r), lines.size()) << "the table has fewer rows";
    const QStringList fields = QString::fromUtf8(lines[static_cast<qsizetype>(r)]).split(u'\t');
    const ValueRow& row = rows[r];
    ASSERT_EQ(fields.value(0), row.label) << "row " << r;
    ASSERT_EQ(static_cast<std::size_t>(fields.size()), row.values.size() + 1) << row.label.toStdString();
    for (std::size_t k = 0; k < row.values.size(); ++k) {
      const double stored = fields[static_cast<qsizetype>(k + 1)].toDouble();
      const double tolerance = k < tolerances.size() ? tolerances[k] : 0.0;
      ++compared;
      if (std::fabs(stored - row.values[k]) <= tolerance) continue;
      if (++differences <= 10) {
        ADD_FAILURE() << row.label.toStdString() << " column " << k << ": " << row.values[k] << ", stored "
                      << stored;
      }
    }
  }
  EXPECT_EQ(differences, 0) << "of " << compared << " values";
}
