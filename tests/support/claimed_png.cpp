/*
 * Assembles PNG files as byte strings in memory. Every chunk goes through png_chunk, which frames
 * it with a big-endian length and a CRC-32 computed here, so a decoder accepts the framing.
 * png_claiming joins the signature, a header chunk that states a size and a one-byte image stream,
 * whatever that size is. plain_png builds real pixel rows of one colour and compresses them with
 * zlib, so its file is complete.
 */
#include "tests/support/claimed_png.h"

#include <vector>
#include <zlib.h>

namespace test_support {

namespace {

// Most significant byte first, as PNG stores integers: 0x01020304 gives the bytes 01 02 03 04.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

uint32_t crc32_of(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only for odd values, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

const std::string SIGNATURE("\x89PNG\r\n\x1a\n", 8);
// A zlib stream of one zero byte.
const std::string ONE_BYTE_OF_DATA("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);

std::string ihdr(uint32_t width, uint32_t height, int depth, int colour_type) {
    // Thirteen bytes: width, height, depth, colour type, then three zero bytes for compression,
    // filter and interlace.
    return be32(width) + be32(height) + char(depth) + char(colour_type) + std::string(3, '\0');
}

}  // namespace

std::string png_chunk(const std::string& type, const std::string& data) {
    // The length counts only the data, while the checksum covers the type and the data but not the
    // length.
    return be32(uint32_t(data.size())) + type + data + be32(crc32_of(type + data));
}

std::string png_claiming(uint32_t width, uint32_t height, const std::string& first) {
    return SIGNATURE + png_chunk(first, ihdr(width, height, 8, 2)) +
           png_chunk("IDAT", ONE_BYTE_OF_DATA) + png_chunk("IEND", "");
}

std::string plain_png(uint32_t width, uint32_t height, uint32_t colour) {
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        // Red comes from the lowest byte and blue from the third, so colour 0x0000FF gives a red
        // pixel.
        for (uint32_t x = 0; x < width; ++x)
            rows += {char(colour & 0xFF), char(colour >> 8 & 0xFF), char(colour >> 16 & 0xFF)};
    }
    std::vector<Bytef> packed(compressBound(uLong(rows.size())));
    uLongf size = uLongf(packed.size());
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()));
    return SIGNATURE + png_chunk("IHDR", ihdr(width, height, 8, 2)) +
           png_chunk("IDAT", std::string(packed.begin(), packed.begin() + long(size))) +
           png_chunk("IEND", "");
}

}  // namespace test_support
