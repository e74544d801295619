// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the program's symbol font "Zoded Odizi": a TrueType file with a blank at U+0020 and
// the emblem drawn in an SVG file at U+00B2, the character report pages put in their symbol
// label.
//   vantrel_makefont <emblem.svg> <output.ttf>
//
// The SVG is read in a small subset: <circle cx cy r> and <path d> with M, L, Q and Z in
// absolute coordinates. Each closed shape becomes one contour; a contour inside an odd number
// of others is a hole. TrueType fills by the non-zero rule, so filled contours are written
// clockwise and holes counter-clockwise.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kUnitsPerEm = 1000;
constexpr int kAscent = 800;
constexpr int kDescent = 200;
constexpr int kAdvance = 1000;
const char* const kFamily = "Zoded Odizi";
const char* const kPostScriptName = "ZodedOdizi";
const char* const kVersion = "Version 1.000";
const char* const kCopyright = "Copyright the Vantrel developers. GPL-3.0-or-later.";

struct Point {
  double x, y;
  bool onCurve;
};
using Contour = std::vector<Point>;
using Bytes = std::vector<uint8_t>;

// ---- Reading the SVG ----

std::string Attribute(const std::string& element, const std::string& name) {
  const std::regex pattern("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
  std::smatch match;
  if (!std::regex_search(element, match, pattern)) throw std::runtime_error("missing attribute " + name);
  return match[1];
}

// A circle as eight quadratic arcs: on-curve points every 45 degrees, control points on the
// tangents' crossings.
Contour Circle(double cx, double cy, double r) {
  const double pi = std::acos(-1.0);
  const double control = r / std::cos(pi / 8);
  Contour contour;
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4;
    contour.push_back({cx + r * std::cos(a), cy + r * std::sin(a), true});
    contour.push_back({cx + control * std::cos(a + pi / 8), cy + control * std::sin(a + pi / 8), false});
  }
  return contour;
}

// A number of the drawing, read with "." whatever the locale the build runs under.
double SvgNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) throw std::runtime_error("not a number: \"" + text + "\"");
  return value;
}

std::vector<Contour> PathContours(const std::string& data) {
  std::vector<Contour> contours;
  Contour current;
  std::istringstream in(std::regex_replace(data, std::regex("([MLQZmlqz])"), " $1 "));
  std::string token;
  char command = 0;
  auto number = [&in] {
    std::string text;
    if (!(in >> text)) throw std::runtime_error("path ends inside a command");
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return SvgNumber(text);
  };
  auto close = [&] {
    // The last point repeats the first when the path draws its way back explicitly.
    if (current.size() > 1 && current.back().onCurve && current.back().x == current.front().x &&
        current.back().y == current.front().y) {
      current.pop_back();
    }
    if (current.size() >= 3) contours.push_back(current);
    current.clear();
  };
  while (in >> token) {
    if (token.size() == 1 && std::isalpha(static_cast<unsigned char>(token[0]))) {
      command = token[0];
      if (command == 'Z' || command == 'z') close();
      else if (command != 'M' && command != 'L' && command != 'Q')
        throw std::runtime_error(std::string("unsupported path command ") + command);
      continue;
    }
    in.seekg(-static_cast<std::streamoff>(token.size()), std::ios::cur);
    if (command == 'M') {
      close();
      current.push_back({number(), number(), true});
      command = 'L';  // further pairs after a move are lines
    } else if (command == 'L') {
      current.push_back({number(), number(), true});
    } else if (command == 'Q') {
      const double cx = number(), cy = number();
      current.push_back({cx, cy, false});
      current.push_back({number(), number(), true});
    } else {
      throw std::runtime_error("path coordinates without a command");
    }
  }
  close();
  return contours;
}

std::vector<Contour> ReadSvg(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string body = std::regex_replace(text, std::regex("<!--[\\s\\S]*?-->"), "");
  std::vector<Contour> contours;
  const std::regex element("<(circle|path)\\b[^>]*>");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string tag = (*it)[0];
    if ((*it)[1] == "circle") {
      contours.push_back(Circle(SvgNumber(Attribute(tag, "cx")), SvgNumber(Attribute(tag, "cy")),
                                SvgNumber(Attribute(tag, "r"))));
    } else {
      for (Contour& c : PathContours(Attribute(tag, "d"))) contours.push_back(std::move(c));
    }
  }
  if (contours.empty()) throw std::runtime_error("no shapes in " + path);
  return contours;
}

// ---- Outlines in font units ----

double SignedArea(const Contour& c) {
  double sum = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Point& a = c[i];
    const Point& b = c[(i + 1) % c.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

bool Inside(const Point& p, const Contour& c) {
  bool inside = false;
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    if ((c[i].y > p.y) != (c[j].y > p.y) &&
        p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

struct IntPoint {
  int x, y;
  bool onCurve;
};
using Outline = std::vector<std::vector<IntPoint>>;

// SVG units to font units (y up, the box's top at the ascent) with each contour turned the
// way its nesting asks.
Outline ToFontUnits(const std::vector<Contour>& svg) {
  Outline outline;
  for (std::size_t i = 0; i < svg.size(); ++i) {
    int depth = 0;
    for (std::size_t j = 0; j < svg.size(); ++j) {
      if (i != j && Inside(svg[i].front(), svg[j])) ++depth;
    }
    Contour c;
    for (const Point& p : svg[i]) c.push_back({p.x * kUnitsPerEm / 1000.0, kAscent - p.y * kUnitsPerEm / 1000.0, p.onCurve});
    const bool clockwise = SignedArea(c) < 0;
    const bool hole = depth % 2 == 1;
    if (clockwise == hole) {
      // Reverse, keeping the first point first so that on- and off-curve points stay paired.
      std::reverse(c.begin() + 1, c.end());
    }
    std::vector<IntPoint> points;
    for (const Point& p : c) points.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), p.onCurve});
    outline.push_back(points);
  }
  return outline;
}

// The box every font shows for a character it lacks.
Outline NotDefOutline() {
  const auto box = [](int x0, int y0, int x1, int y1, bool clockwise) {
    std::vector<IntPoint> p = {{x0, y0, true}, {x0, y1, true}, {x1, y1, true}, {x1, y0, true}};
    if (!clockwise) std::reverse(p.begin() + 1, p.end());
    return p;
  };
  return {box(100, 0, 600, 700, true), box(150, 50, 550, 650, false)};
}

// ---- Writing the file ----

void Put8(Bytes& b, int v) { b.push_back(static_cast<uint8_t>(v & 0xff)); }
void Put16(Bytes& b, int v) {
  Put8(b, v >> 8);
  Put8(b, v);
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, static_cast<int>(v >> 16));
  Put16(b, static_cast<int>(v & 0xffff));
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) Put8(b, tag[i]);
}
void Pad4(Bytes& b) {
  while (b.size() % 4) b.push_back(0);
}

struct Box {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

Box BoundsOf(const Outline& outline) {
  Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (const auto& c : outline)
    for (const IntPoint& p : c) {
      box.xMin = std::min(box.xMin, p.x);
      box.yMin = std::min(box.yMin, p.y);
      box.xMax = std::max(box.xMax, p.x);
      box.yMax = std::max(box.yMax, p.y);
    }
  return outline.empty() ? Box{} : box;
}

// A simple glyph: every coordinate written as a 16-bit difference, no instructions.
Bytes GlyphData(const Outline& outline) {
  Bytes b;
  if (outline.empty()) return b;
  const Box box = BoundsOf(outline);
  Put16(b, static_cast<int>(outline.size()));
  Put16(b, box.xMin);
  Put16(b, box.yMin);
  Put16(b, box.xMax);
  Put16(b, box.yMax);
  int end = -1;
  for (const auto& c : outline) {
    end += static_cast<int>(c.size());
    Put16(b, end);
  }
  Put16(b, 0);
  for (const auto& c : outline)
    for (const IntPoint& p : c) Put8(b, p.onCurve ? 1 : 0);
  int last = 0;
  for (const auto& c : outline)
    for (const IntPoint& p : c) {
      Put16(b, p.x - last);
      last = p.x;
    }
  last = 0;
  for (const auto& c : outline)
    for (const IntPoint& p : c) {
      Put16(b, p.y - last);
      last = p.y;
    }
  return b;
}

uint32_t CheckSum(const Bytes& table) {
  Bytes padded = table;
  Pad4(padded);
  uint32_t sum = 0;
  for (std::size_t i = 0; i < padded.size(); i += 4) {
    sum += (uint32_t(padded[i]) << 24) | (uint32_t(padded[i + 1]) << 16) | (uint32_t(padded[i + 2]) << 8) | padded[i + 3];
  }
  return sum;
}

Bytes NameTable() {
  const std::map<int, std::string> names = {
      {0, kCopyright}, {1, kFamily}, {2, "Regular"}, {3, std::string(kPostScriptName) + " 1.000"},
      {4, kFamily},    {5, kVersion}, {6, kPostScriptName}};
  Bytes records, strings;
  for (const auto& [id, text] : names) {
    Bytes utf16;
    for (char ch : text) Put16(utf16, static_cast<unsigned char>(ch));  // the texts are ASCII
    Put16(records, 3);       // Windows
    Put16(records, 1);       // Unicode BMP
    Put16(records, 0x0409);  // English
    Put16(records, id);
    Put16(records, static_cast<int>(utf16.size()));
    Put16(records, static_cast<int>(strings.size()));
    strings.insert(strings.end(), utf16.begin(), utf16.end());
  }
  Bytes b;
  Put16(b, 0);
  Put16(b, static_cast<int>(names.size()));
  Put16(b, 6 + static_cast<int>(records.size()));
  b.insert(b.end(), records.begin(), records.end());
  b.insert(b.end(), strings.begin(), strings.end());
  return b;
}

// Format 4 for the Windows Unicode map: one segment per character, then the closing one.
Bytes CmapTable(const std::vector<std::pair<int, int>>& charToGlyph) {
  const int segments = static_cast<int>(charToGlyph.size()) + 1;
  Bytes sub;
  Put16(sub, 4);
  Put16(sub, 16 + segments * 8);
  Put16(sub, 0);
  Put16(sub, segments * 2);
  int power = 1, log = 0;
  while (power * 2 <= segments) {
    power *= 2;
    ++log;
  }
  Put16(sub, power * 2);
  Put16(sub, log);
  Put16(sub, segments * 2 - power * 2);
  for (const auto& [code, glyph] : charToGlyph) Put16(sub, code);  // end codes
  Put16(sub, 0xFFFF);
  Put16(sub, 0);  // reserved
  for (const auto& [code, glyph] : charToGlyph) Put16(sub, code);  // start codes
  Put16(sub, 0xFFFF);
  for (const auto& [code, glyph] : charToGlyph) Put16(sub, (glyph - code) & 0xFFFF);
  Put16(sub, 1);
  for (int i = 0; i < segments; ++i) Put16(sub, 0);  // no range offsets
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, 3);
  Put16(b, 1);
  Put32(b, 12);
  b.insert(b.end(), sub.begin(), sub.end());
  return b;
}

void WriteFont(const std::vector<Outline>& glyphs, const std::vector<std::pair<int, int>>& charToGlyph,
               const std::string& path) {
  const int count = static_cast<int>(glyphs.size());
  Bytes glyf, loca;
  Box all{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  int maxPoints = 0, maxContours = 0;
  std::vector<Box> boxes;
  for (const Outline& g : glyphs) {
    Put32(loca, static_cast<uint32_t>(glyf.size()));
    Bytes data = GlyphData(g);
    Pad4(data);
    glyf.insert(glyf.end(), data.begin(), data.end());
    const Box box = BoundsOf(g);
    boxes.push_back(box);
    if (!g.empty()) {
      all.xMin = std::min(all.xMin, box.xMin);
      all.yMin = std::min(all.yMin, box.yMin);
      all.xMax = std::max(all.xMax, box.xMax);
      all.yMax = std::max(all.yMax, box.yMax);
    }
    int points = 0;
    for (const auto& c : g) points += static_cast<int>(c.size());
    maxPoints = std::max(maxPoints, points);
    maxContours = std::max(maxContours, static_cast<int>(g.size()));
  }
  Put32(loca, static_cast<uint32_t>(glyf.size()));

  Bytes head;
  Put32(head, 0x00010000);
  Put32(head, 0x00010000);
  Put32(head, 0);  // checksum adjustment, set at the end
  Put32(head, 0x5F0F3CF5);
  Put16(head, 0x000B);
  Put16(head, kUnitsPerEm);
  for (int i = 0; i < 4; ++i) Put32(head, 0);  // created and modified: not recorded
  Put16(head, all.xMin);
  Put16(head, all.yMin);
  Put16(head, all.xMax);
  Put16(head, all.yMax);
  Put16(head, 0);  // regular style
  Put16(head, 8);
  Put16(head, 2);
  Put16(head, 1);  // long offsets in loca
  Put16(head, 0);

  Bytes hhea;
  Put32(hhea, 0x00010000);
  Put16(hhea, kAscent);
  Put16(hhea, -kDescent);
  Put16(hhea, 0);
  Put16(hhea, kAdvance);
  Put16(hhea, all.xMin);
  Put16(hhea, kAdvance - all.xMax);
  Put16(hhea, all.xMax);
  Put16(hhea, 1);
  Put16(hhea, 0);
  Put16(hhea, 0);
  for (int i = 0; i < 4; ++i) Put16(hhea, 0);
  Put16(hhea, 0);
  Put16(hhea, count);

  Bytes hmtx;
  for (const Box& box : boxes) {
    Put16(hmtx, kAdvance);
    Put16(hmtx, box.xMin);
  }

  Bytes maxp;
  Put32(maxp, 0x00010000);
  Put16(maxp, count);
  Put16(maxp, maxPoints);
  Put16(maxp, maxContours);
  Put16(maxp, 0);
  Put16(maxp, 0);
  Put16(maxp, 2);
  for (int i = 0; i < 8; ++i) Put16(maxp, 0);

  Bytes os2;
  Put16(os2, 4);
  Put16(os2, kAdvance);
  Put16(os2, 400);
  Put16(os2, 5);
  Put16(os2, 0);  // installable
  const int script[] = {650, 600, 0, 75, 650, 600, 0, 350};
  for (int v : script) Put16(os2, v);
  Put16(os2, 50);
  Put16(os2, 300);
  Put16(os2, 0);
  for (int i = 0; i < 10; ++i) Put8(os2, 0);
  Put32(os2, 0x3);  // Basic Latin and Latin-1 Supplement
  Put32(os2, 0);
  Put32(os2, 0);
  Put32(os2, 0);
  PutTag(os2, "VNTR");
  Put16(os2, 0x40);
  Put16(os2, charToGlyph.front().first);
  Put16(os2, charToGlyph.back().first);
  Put16(os2, kAscent);
  Put16(os2, -kDescent);
  Put16(os2, 0);
  Put16(os2, kAscent);
  Put16(os2, kDescent);
  Put32(os2, 0x1);  // Latin 1 code page
  Put32(os2, 0);
  Put16(os2, 500);
  Put16(os2, 700);
  Put16(os2, 0);
  Put16(os2, 0x20);
  Put16(os2, 0);

  Bytes post;
  Put32(post, 0x00030000);
  Put32(post, 0);
  Put16(post, -100);
  Put16(post, 50);
  for (int i = 0; i < 5; ++i) Put32(post, 0);

  const std::vector<std::pair<const char*, Bytes>> tables = {
      {"OS/2", os2}, {"cmap", CmapTable(charToGlyph)}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
      {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}, {"name", NameTable()}, {"post", post}};

  Bytes font;
  const int n = static_cast<int>(tables.size());
  int power = 1, log = 0;
  while (power * 2 <= n) {
    power *= 2;
    ++log;
  }
  Put32(font, 0x00010000);
  Put16(font, n);
  Put16(font, power * 16);
  Put16(font, log);
  Put16(font, n * 16 - power * 16);
  uint32_t offset = 12 + 16 * n;
  std::size_t headOffset = 0;
  for (const auto& [tag, data] : tables) {
    PutTag(font, tag);
    Put32(font, CheckSum(data));
    Put32(font, offset);
    Put32(font, static_cast<uint32_t>(data.size()));
    if (std::string(tag) == "head") headOffset = offset;
    offset += static_cast<uint32_t>((data.size() + 3) / 4 * 4);
  }
  for (const auto& [tag, data] : tables) {
    font.insert(font.end(), data.begin(), data.end());
    Pad4(font);
  }
  const uint32_t adjustment = 0xB1B0AFBAu - CheckSum(font);
  for (int i = 0; i < 4; ++i) font[headOffset + 8 + i] = static_cast<uint8_t>(adjustment >> (24 - 8 * i));

  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <emblem.svg> <output.ttf>\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<Outline> glyphs = {NotDefOutline(), Outline{}, ToFontUnits(ReadSvg(argv[1]))};
    WriteFont(glyphs, {{0x20, 1}, {0xB2, 2}}, argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
