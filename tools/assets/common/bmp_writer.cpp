/*
 * Builds a whole BMP file in memory, then writes it with one call. encode_bmp emits the 14-byte
 * file header and the 40-byte info header in little-endian order through put16 and put32. It then
 * writes the pixel rows from the bottom row up, each as B, G, R bytes padded to a multiple of
 * four, and drops alpha. An empty vector stands for a canvas with no pixels, and write_bmp turns
 * it into false without creating a file.
 */
#include "tools/assets/common/bmp_writer.h"

#include <cstdio>

namespace art {

namespace {

void put16(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& o, uint32_t v) {
    put16(o, v & 0xFFFF);
    put16(o, v >> 16);
}

}  // namespace

std::vector<uint8_t> encode_bmp(const Canvas& c) {
    std::vector<uint8_t> o;
    if (c.w <= 0 || c.h <= 0) return o;
    // Row stride rounded up to four bytes: w = 5 gives 15 bytes, rounded up to 16, so each row
    // gets one zero pad byte.
    const uint32_t row = (uint32_t(c.w) * 3 + 3) & ~3u;
    const uint32_t image = row * uint32_t(c.h);
    const uint32_t offset = 14 + 40;
    o.reserve(offset + image);
    // File header.
    o.push_back('B');
    o.push_back('M');
    put32(o, offset + image);
    put32(o, 0);
    put32(o, offset);
    // BITMAPINFOHEADER: positive height means bottom-up rows.
    put32(o, 40);
    put32(o, uint32_t(c.w));
    put32(o, uint32_t(c.h));
    put16(o, 1);
    put16(o, 24);
    put32(o, 0);  // BI_RGB
    put32(o, image);
    put32(o, 2835);  // 72 dpi
    put32(o, 2835);
    put32(o, 0);
    put32(o, 0);
    for (int y = c.h - 1; y >= 0; --y) {
        for (int x = 0; x < c.w; ++x) {
            const Color& p = c.at(x, y);
            o.push_back(p.b);
            o.push_back(p.g);
            o.push_back(p.r);
        }
        for (uint32_t pad = uint32_t(c.w) * 3; pad < row; ++pad) o.push_back(0);
    }
    return o;
}

bool write_bmp(const std::string& path, const Canvas& c) {
    std::vector<uint8_t> bytes = encode_bmp(c);
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The fclose result counts as well, because buffered bytes can still fail to reach the file
    // when it is closed.
    return (std::fclose(f) == 0) && ok;
}

}  // namespace art
