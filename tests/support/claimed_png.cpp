#include "tests/support/claimed_png.h"

#include <vector>
#include <zlib.h>

namespace test_support {

namespace {

std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

uint32_t crc32_of(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string png_chunk(const std::string& type, const std::string& data) {
    return be32(uint32_t(data.size())) + type + data + be32(crc32_of(type + data));
}

}  // namespace

std::string png_claiming(uint32_t width, uint32_t height, const std::string& first) {
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk(first, ihdr) +
           png_chunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) +
           png_chunk("IEND", "");
}

std::string plain_png(uint32_t width, uint32_t height) {
    // Each row: filter type 0, then its pixels.
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) {
        rows.push_back('\0');
        for (uint32_t x = 0; x < width; ++x) rows += "\x33\x66\x99";
    }
    std::vector<uint8_t> packed(compressBound(uLong(rows.size())));
    uLongf packed_size = uLongf(packed.size());
    if (compress(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(rows.data()),
                 uLong(rows.size())) != Z_OK)
        return std::string();
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) +
           png_chunk("IDAT", std::string(packed.begin(), packed.begin() + long(packed_size))) +
           png_chunk("IEND", "");
}

}  // namespace test_support
