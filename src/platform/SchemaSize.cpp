// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SchemaSize.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QVector>
#include <optional>

namespace SchemaSize {

namespace {

// The layout of an SQLite file (its documented file format): a 100-byte header on page 1,
// then each b-tree page's header, its cell pointers, and the cells.
constexpr int kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its closing zero, the first 16 bytes
constexpr quint8 kInteriorTable = 0x05;
constexpr quint8 kLeafTable = 0x0d;
// SQLite refuses a file whose pages leave less than this for cells.
constexpr int kLeastUsable = 480;

quint32 BigEndian(const QByteArray& bytes, qsizetype at, int width) {
  quint32 value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | static_cast<quint8>(bytes[at + i]);
  return value;
}

// The b-tree varint at `at` that must end before `end`, or nothing when it runs past.
std::optional<quint64> Varint(const QByteArray& bytes, qsizetype at, qsizetype end) {
  quint64 value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at + i >= end) return std::nullopt;
    const auto byte = static_cast<quint8>(bytes[at + i]);
    if (i == 8) return (value << 8) | byte;
    value = (value << 7) | (byte & 0x7f);
    if (!(byte & 0x80)) return value;
  }
  return std::nullopt;
}

}  // namespace

Measure Read(const QString& path, const Bounds& bounds) {
  Measure measure;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return measure;
  const qint64 size = file.size();
  if (size == 0) {
    measure.kind = Measure::Kind::Within;
    return measure;
  }
  const QByteArray header = file.read(kHeaderBytes);
  if (header.size() < kHeaderBytes || !header.startsWith(QByteArray(kMagic, sizeof kMagic))) return measure;
  qint64 pageSize = BigEndian(header, 16, 2);
  if (pageSize == 1) pageSize = 65536;
  const qint64 usable = pageSize - static_cast<quint8>(header[20]);
  const bool powerOfTwo = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  const bool fractions = header[21] == 64 && header[22] == 32 && header[23] == 32;
  if (!powerOfTwo || usable < kLeastUsable || !fractions) return measure;

  const qint64 pages = size / pageSize;
  const qint64 pageBudget = 4 * bounds.bytes;
  QVector<quint32> toRead = {1};
  QSet<quint32> read;
  measure.kind = Measure::Kind::Damaged;
  while (!toRead.isEmpty()) {
    const quint32 page = toRead.takeLast();
    if (page < 1 || page > pages || read.contains(page)) return measure;
    if ((read.size() + 1) * pageSize > pageBudget) {
      measure.kind = Measure::Kind::Beyond;
      return measure;
    }
    read.insert(page);
    if (!file.seek((page - 1) * pageSize)) return measure;
    const QByteArray bytes = file.read(pageSize);
    if (bytes.size() != pageSize) return measure;
    const qsizetype top = page == 1 ? kHeaderBytes : 0;
    const auto kind = static_cast<quint8>(bytes[top]);
    const qsizetype pointers = top + (kind == kInteriorTable ? 12 : 8);
    const qint64 cells = BigEndian(bytes, top + 3, 2);
    if ((kind != kInteriorTable && kind != kLeafTable) || pointers + 2 * cells > usable) return measure;
    for (qint64 i = 0; i < cells; ++i) {
      const qsizetype cell = BigEndian(bytes, pointers + 2 * i, 2);
      if (cell < pointers + 2 * cells || cell >= usable) return measure;
      if (kind == kInteriorTable) {
        if (cell + 4 > usable) return measure;
        toRead << BigEndian(bytes, cell, 4);
        continue;
      }
      const std::optional<quint64> payload = Varint(bytes, cell, usable);
      if (!payload) return measure;
      ++measure.definitions;
      measure.bytes += static_cast<qint64>(qMin<quint64>(*payload, static_cast<quint64>(bounds.bytes) + 1));
      if (measure.definitions > bounds.definitions || measure.bytes > bounds.bytes) {
        measure.kind = Measure::Kind::Beyond;
        return measure;
      }
    }
    if (kind == kInteriorTable) toRead << BigEndian(bytes, top + 8, 4);
  }
  measure.kind = Measure::Kind::Within;
  return measure;
}

}  // namespace SchemaSize
