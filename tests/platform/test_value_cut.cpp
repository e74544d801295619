// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <string>

#include "platform/Database.h"
#include "platform/ValueCut.h"

namespace {

// A value as stored: the bytes of a text in the file's own encoding, a blob, or a number.
struct Stored {
  std::string what;
  QVariant value;
  bool text = false;
};

QByteArray Units(const QList<char16_t>& units, bool bigEndian) {
  QByteArray bytes;
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
  }
  return bytes;
}

// `count` continuation bytes of UTF-8, no two neighbours alike.
QByteArray Continuations(int count) {
  QByteArray run;
  for (int i = 0; i < count; ++i) run += static_cast<char>(0x80 + (i * 7) % 64);
  return run;
}

QList<Stored> Values(const QString& encoding) {
  const auto bytes = [](const char* b, qsizetype n) { return QByteArray(b, n); };
  QList<Stored> values = {{"empty blob", QByteArray(), false},
                          {"short blob", bytes("\x00\x01x", 3), false},
                          {"long blob", QByteArray(300, '\0'), false},
                          {"integer", 42, false},
                          {"real", 2.5, false},
                          {"no value", QVariant(), false}};
  if (encoding == QLatin1String("UTF-8")) {
    const QByteArray letters(500, 'x');
    const QList<std::pair<std::string, QByteArray>> texts = {
        {"empty", QByteArray()},
        {"short", QByteArray("Ram")},
        {"long", letters},
        {"NUL first", bytes("\0abc", 4)},
        {"NUL early", bytes("A\0", 2) + letters},
        {"NUL past the cut", letters + bytes("\0z", 2)},
        {"scripts", QString::fromUtf8("\u0915\u093f \U0001F469\U0001F3FD \U00010330").toUtf8().repeated(30)},
        {"a lead byte and a run of continuation bytes", QByteArray("a\xC3") + Continuations(40) + "b"},
        {"runs of each length", [] {
           QByteArray run;
           for (int i = 0; i < 12; ++i) run += QByteArray("\xE0") + Continuations(i);
           return run.repeated(10);
         }()},
        {"a run before a NUL", QByteArray("\xF4") + Continuations(9) + bytes("\0", 1)},
        {"continuation bytes alone", QByteArray(200, '\x9F')},
        {"a lead byte last", QByteArray("ab\xF0")},
        {"bytes no UTF-8 has", QByteArray("\xFF\xFE\xC0\x80\xED\xA0\x80z")},
    };
    for (const auto& [what, text] : texts) values.append({what, text, true});
    return values;
  }
  const bool bigEndian = encoding == QLatin1String("UTF-16be");
  QList<char16_t> letters(500, u'x');
  const QList<std::pair<std::string, QList<char16_t>>> texts = {
      {"empty", {}},
      {"short", {u'R', u'a', u'm'}},
      {"long", letters},
      {"NUL first", {0, u'a'}},
      {"NUL past the cut", letters + QList<char16_t>{0, u'z'}},
      {"scripts", [] {
         const QString text = QString::fromUtf8("\u0915\u093f \U0001F469\U0001F3FD \U00010330").repeated(30);
         return QList<char16_t>(text.utf16(), text.utf16() + text.size());
       }()},
      {"a high surrogate last", {u'a', 0xD800}},
      {"a low surrogate alone", {0xDC00, u'b', u'c'}},
      {"a surrogate before a NUL", {u'a', 0xD83D, 0, u'b'}},
      {"a surrogate before a NUL, then a NUL", {0xDBFF, 0, u'b', 0, u'c'}},
      {"two high surrogates", {0xD800, 0xD800, u'z'}},
      {"units of no character", {0xFFFE, 0xFFFF, 0xFFFD}},
  };
  for (const auto& [what, units] : texts) values.append({what, Units(units, bigEndian), true});
  // An odd last byte.
  values.append({"an odd last byte", Units({u'a', u'b'}, bigEndian) + QByteArray("c"), true});
  return values;
}

// The cut gives every value, in every encoding a file may have, as SQLite's own substr and
// instr give it (Qt reading both): texts cut short at their NUL with one NUL
// after them, texts SQLite counts in its own way (runs of continuation bytes, lone surrogates,
// a NUL a surrogate takes along), blobs, empty values and numbers.
TEST(ValueCut, ReadsEveryValueAsSqlitesOwnTextFunctionsDo) {
  for (const QString& encoding : {QStringLiteral("UTF-8"), QStringLiteral("UTF-16le"), QStringLiteral("UTF-16be")}) {
    SCOPED_TRACE(encoding.toStdString());
    const Database db = Database::InMemory();
    db.Execute(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding));
    db.Execute(QStringLiteral("CREATE TABLE T (v)"));
    const QList<Stored> values = Values(encoding);
    for (const Stored& stored : values) {
      // Bytes written into the statement: cast to text they are taken as text in the file's
      // encoding, byte for byte (bound ones are taken as UTF-8), and an empty blob bound is no
      // value.
      if (stored.value.typeId() == QMetaType::QByteArray) {
        db.Execute(QString::fromLatin1(stored.text ? "INSERT INTO T VALUES (CAST(x'%1' AS TEXT))" : "INSERT INTO T VALUES (x'%1')")
                       .arg(QString::fromLatin1(stored.value.toByteArray().toHex())));
      } else {
        db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {stored.value});
      }
    }
    ValueCut::Install(db);
    for (const int chars : {1, 3, 40, 101}) {
      const QString sqlite = QStringLiteral(
                                 "CASE typeof(v) WHEN 'text' THEN substr(v, 1, %1) || "
                                 "CASE WHEN instr(v, char(0)) > 0 THEN char(0) ELSE '' END "
                                 "WHEN 'blob' THEN substr(v, 1, %1) ELSE v END AS v")
                                 .arg(chars);
      // The type as SQLite holds it too: Qt reads no value and an empty blob alike.
      const QString read = QStringLiteral("SELECT v, typeof(v) AS type FROM (SELECT rowid AS k, %1 FROM T) ORDER BY k");
      Recordset expected = db.OpenQuery(read.arg(sqlite));
      Recordset cut = db.OpenQuery(read.arg(ValueCut::Expression(QStringLiteral("v"), chars)));
      ASSERT_EQ(cut.RecordCount(), values.size());
      for (const Stored& stored : values) {
        SCOPED_TRACE(stored.what + ", " + std::to_string(chars) + " characters");
        const QVariant want = expected.Field(QStringLiteral("v"));
        const QVariant got = cut.Field(QStringLiteral("v"));
        EXPECT_EQ(cut.Text(QStringLiteral("type")), expected.Text(QStringLiteral("type")));
        EXPECT_EQ(got.typeId(), want.typeId());
        EXPECT_EQ(got.isNull(), want.isNull());
        EXPECT_EQ(got, want) << got.toString().toStdString() << " | " << want.toString().toStdString();
        expected.MoveNext();
        cut.MoveNext();
      }
    }
  }
}

}  // namespace
