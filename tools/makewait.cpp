// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the busy animation of the program (a ring of dots with one bright dot running round
// and a fading trail behind it) and writes it as an endlessly looping GIF.
//   vantrel_makewait <output.gif>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kSize = 48;         // width and height in pixels
constexpr int kDots = 12;         // dots on the ring, one frame per step
constexpr int kDelay = 8;         // hundredths of a second per frame
constexpr double kRingRadius = 17.0;
constexpr double kDotRadius = 3.6;
constexpr int kShades = 15;       // palette: 0 transparent, 1..15 background to full colour
constexpr int kMinCodeSize = 4;   // 16 palette entries

struct Rgb {
  int r, g, b;
};
constexpr Rgb kBackground = {240, 240, 240};
constexpr Rgb kDot = {46, 82, 150};

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xff));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

// One frame as palette indices: each dot's brightness falls off behind the leading dot;
// edges are smoothed by sampling every pixel 4 x 4 times.
std::vector<uint8_t> Frame(int step) {
  const double pi = std::acos(-1.0);
  std::vector<double> level(kSize * kSize, 0.0);
  for (int dot = 0; dot < kDots; ++dot) {
    const int behind = (step - dot + kDots) % kDots;
    const double intensity = std::max(0.18, 1.0 - behind * 0.16);
    const double angle = 2.0 * pi * dot / kDots - pi / 2.0;
    const double cx = kSize / 2.0 + kRingRadius * std::cos(angle);
    const double cy = kSize / 2.0 + kRingRadius * std::sin(angle);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        int inside = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4.0 - cx;
            const double py = y + (sy + 0.5) / 4.0 - cy;
            if (px * px + py * py <= kDotRadius * kDotRadius) ++inside;
          }
        }
        if (inside) level[y * kSize + x] = std::max(level[y * kSize + x], intensity * inside / 16.0);
      }
    }
  }
  std::vector<uint8_t> pixels(level.size());
  for (size_t i = 0; i < level.size(); ++i) {
    pixels[i] = static_cast<uint8_t>(level[i] <= 0.0 ? 0 : std::max(1, static_cast<int>(std::lround(level[i] * kShades))));
  }
  return pixels;
}

// LZW data of one frame. Codes stay literal: a clear code comes before the table would
// grow past the starting code width, which keeps the encoder trivial at a modest size.
Bytes Compress(const std::vector<uint8_t>& pixels) {
  const int clear = 1 << kMinCodeSize;
  const int end = clear + 1;
  const int width = kMinCodeSize + 1;
  const int run = clear - 2;
  Bytes data;
  uint32_t buffer = 0;
  int bits = 0;
  auto emit = [&](int code) {
    buffer |= static_cast<uint32_t>(code) << bits;
    bits += width;
    while (bits >= 8) {
      data.push_back(static_cast<uint8_t>(buffer & 0xff));
      buffer >>= 8;
      bits -= 8;
    }
  };
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (i % run == 0) emit(clear);
    emit(pixels[i]);
  }
  emit(end);
  if (bits > 0) data.push_back(static_cast<uint8_t>(buffer & 0xff));

  Bytes blocks;
  blocks.push_back(kMinCodeSize);
  for (size_t at = 0; at < data.size(); at += 255) {
    const size_t n = std::min<size_t>(255, data.size() - at);
    blocks.push_back(static_cast<uint8_t>(n));
    blocks.insert(blocks.end(), data.begin() + at, data.begin() + at + n);
  }
  blocks.push_back(0);
  return blocks;
}

Bytes Gif() {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, kSize);
  Put16(out, kSize);
  out.push_back(0xF0 | (kMinCodeSize - 1));  // global palette of 2^kMinCodeSize colours
  out.push_back(0);                          // background: the transparent entry
  out.push_back(0);
  for (int i = 0; i <= kShades; ++i) {
    const double t = i == 0 ? 0.0 : static_cast<double>(i) / kShades;
    out.push_back(static_cast<uint8_t>(std::lround(kBackground.r + (kDot.r - kBackground.r) * t)));
    out.push_back(static_cast<uint8_t>(std::lround(kBackground.g + (kDot.g - kBackground.g) * t)));
    out.push_back(static_cast<uint8_t>(std::lround(kBackground.b + (kDot.b - kBackground.b) * t)));
  }
  // Loop for ever.
  const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00};
  out.insert(out.end(), std::begin(loop), std::end(loop));
  for (int step = 0; step < kDots; ++step) {
    // Graphic control: clear to the background after each frame, entry 0 transparent.
    out.insert(out.end(), {0x21, 0xF9, 0x04, 0x09});
    Put16(out, kDelay);
    out.insert(out.end(), {0x00, 0x00});
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, kSize);
    Put16(out, kSize);
    out.push_back(0);
    const Bytes image = Compress(Frame(step));
    out.insert(out.end(), image.begin(), image.end());
  }
  out.push_back(0x3B);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vantrel_makewait <output.gif>\n");
    return 2;
  }
  const Bytes gif = Gif();
  std::ofstream file(argv[1], std::ios::binary);
  file.write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
