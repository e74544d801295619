// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ValueCut.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/SqlFunction.h"

namespace ValueCut {

namespace {

constexpr char kFunction[] = "vantrel_cut";

// How the file stores its texts. The function reads a text's bytes as they are stored: asking
// SQLite for UTF-8 would have it copy a UTF-16 text whole.
enum class Encoding { Utf8, Utf16le, Utf16be };
constexpr Encoding kEncodings[] = {Encoding::Utf8, Encoding::Utf16le, Encoding::Utf16be};

// A continuation byte of UTF-8.
bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Appends the code point as SQLite writes UTF-8, which checks nothing: a lone surrogate gets
// its three bytes too.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A UTF-8 text's first `chars` characters as SQLite's substr counts them (a byte from 0xC0 up
// with every continuation byte after it, any other byte alone), ended at a NUL; `nul` tells
// whether one stands anywhere. A character of that count may run on over any number of
// continuation bytes, where a reader of the text (SQLite's own, when Qt takes the text as
// UTF-16) makes one code point of the lead byte and the continuation bytes in a 32-bit number
// that only the last six of them fill: so no more than those six are kept, and the cut stays
// small whatever the text holds, read back as it would have been.
std::string CutUtf8(const unsigned char* text, qint64 size, qint64 chars, bool& nul) {
  constexpr qint64 kKeptContinuations = 6;
  const unsigned char* const end = text + size;
  const unsigned char* at = text;
  std::string out;
  for (qint64 taken = 0; taken < chars && at < end && *at != 0; ++taken) {
    const unsigned char* const lead = at++;
    if (*lead >= 0xC0) {
      while (at < end && Continues(*at)) ++at;
    }
    if (at - lead - 1 > kKeptContinuations) {
      out += static_cast<char>(*lead);
      out.append(reinterpret_cast<const char*>(at - kKeptContinuations), kKeptContinuations);
    } else {
      out.append(reinterpret_cast<const char*>(lead), static_cast<size_t>(at - lead));
    }
  }
  // Nothing before `at` is a NUL: the loop stopped at one or took none.
  nul = at < end && std::memchr(at, 0, static_cast<size_t>(end - at)) != nullptr;
  return out;
}

// A UTF-16 text cut as CutUtf8 cuts it once SQLite made UTF-8 of it, as its text functions do.
// That reading takes the unit after any surrogate along, whatever that unit is, unless the
// surrogate is the last: a NUL unit so taken is no NUL of the text. An odd last byte is no unit.
std::string CutUtf16(const unsigned char* text, qint64 size, bool bigEndian, qint64 chars, bool& nul) {
  const qint64 units = size / 2;
  const auto unit = [&](qint64 i) -> char32_t {
    const char32_t first = text[2 * i];
    const char32_t second = text[2 * i + 1];
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  std::string out;
  nul = false;
  qint64 taken = 0;
  for (qint64 i = 0; i < units;) {
    char32_t c = unit(i++);
    if (c >= 0xD800 && c < 0xE000 && i < units) {
      const char32_t low = unit(i++);
      c = (low & 0x3FF) + ((c & 0x3F) << 10) + (((c & 0x3C0) + 0x40) << 10);
    }
    if (c == 0) {
      nul = true;
      break;
    }
    if (taken < chars) {
      AppendUtf8(out, c);
      ++taken;
    }
  }
  return out;
}

void Cut(sqlite3_context* context, int, sqlite3_value** arguments) {
  sqlite3_value* const value = arguments[0];
  const int type = sqlite3_value_type(value);
  if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
    sqlite3_result_value(context, value);
    return;
  }
  const qint64 chars = std::max<sqlite3_int64>(0, sqlite3_value_int64(arguments[1]));
  // The bytes as stored, then their number, in that order: asked the other way round SQLite
  // would make UTF-8 of a UTF-16 text first.
  const auto* const bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
  const qint64 size = sqlite3_value_bytes(value);
  if (type == SQLITE_BLOB) {
    // SQLite's substr gives an empty blob no value at all.
    if (size == 0) {
      sqlite3_result_null(context);
    } else {
      sqlite3_result_blob64(context, bytes, static_cast<sqlite3_uint64>(std::min(size, chars)), SQLITE_TRANSIENT);
    }
    return;
  }
  if (size == 0) {
    sqlite3_result_text(context, "", 0, SQLITE_STATIC);
    return;
  }
  const Encoding encoding = *static_cast<const Encoding*>(sqlite3_user_data(context));
  bool nul = false;
  std::string cut = encoding == Encoding::Utf8 ? CutUtf8(bytes, size, chars, nul)
                                               : CutUtf16(bytes, size, encoding == Encoding::Utf16be, chars, nul);
  if (nul) cut += '\0';
  sqlite3_result_text64(context, cut.data(), cut.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void Install(const Database& db) {
  // Made known through the SQLite library this program links, on the handle Qt's driver opened:
  // both must be one engine.
  sqlite3* const handle = SqlFunction::Handle(db);
  const QString name = db.FirstValue(QStringLiteral("PRAGMA encoding")).value_or(QVariant()).toString();
  std::optional<Encoding> encoding;
  if (name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0) encoding = Encoding::Utf8;
  if (name.compare(QLatin1String("UTF-16le"), Qt::CaseInsensitive) == 0) encoding = Encoding::Utf16le;
  if (name.compare(QLatin1String("UTF-16be"), Qt::CaseInsensitive) == 0) encoding = Encoding::Utf16be;
  if (!encoding) throw DatabaseError("the file's texts are in an encoding of no name known: " + name.toStdString());
  // The file's own views and triggers may not call it: only the statements written here.
  const int result = sqlite3_create_function_v2(
      handle, kFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
      const_cast<Encoding*>(&kEncodings[static_cast<int>(*encoding)]), &Cut, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) throw DatabaseError(std::string("the cut could not be installed: ") + sqlite3_errstr(result));
}

QString Expression(const QString& column, int chars) {
  return QStringLiteral("%1(%2, %3) AS %2").arg(QLatin1String(kFunction), column).arg(chars);
}

}  // namespace ValueCut
