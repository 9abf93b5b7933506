/*
 * Writes byte strings for image files and pack entries whose headers state sizes their data does
 * not hold. Small little- and big-endian writers and a PNG chunk writer build the headers.
 * pack_entry and deflate_bomb_entry share one entry layout: the unpacked size and the stored size
 * as little-endian 32-bit words, then the stored bytes.
 */
#include "tools/worldgen/hostile_files.h"

#include <algorithm>
#include <vector>
#include <zlib.h>

namespace worldgen {

namespace {

std::string le16(uint32_t v) {
    // Only the low 16 bits are written; le32 sends the high half through le16 again.
    return {char(v & 0xFF), char(v >> 8 & 0xFF)};
}
std::string le32(uint32_t v) {
    return le16(v & 0xFFFF) + le16(v >> 16);
}
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

std::string png_chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    // The length counts only the data, while the CRC runs over both type and data, as PNG
    // requires.
    return be32(uint32_t(data.size())) + body + be32(uint32_t(crc));
}

std::string png_head(uint32_t width, uint32_t height, int depth, int colour_type) {
    const std::string ihdr =
        be32(width) + be32(height) + char(depth) + char(colour_type) + std::string(3, '\0');
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr);
}

// The largest unpacked size the game's pack reader takes from an entry.
constexpr uint64_t MAX_UNPACKED = uint64_t(512) << 20;

}  // namespace

std::string bmp_claiming(uint32_t width, uint32_t height, int bits) {
    // The file size and the pixel offset both say 54, so the pixels the header promises would
    // start where the file ends. A value of 2835 pixels per metre is about 72 dpi.
    return "BM" + le32(54) + le32(0) + le32(54) + le32(40) + le32(width) + le32(height) + le16(1) +
           le16(uint32_t(bits)) + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
}

std::string gif_claiming(uint32_t width, uint32_t height) {
    // The string holds a 13-byte screen descriptor without a colour table and a 10-byte image
    // descriptor at 0, 0. A two-byte image data sub-block, its terminator and the trailer follow.
    return "GIF89a" + le16(width) + le16(height) + std::string("\0\0\0", 3) + "," + le16(0) +
           le16(0) + le16(width) + le16(height) + std::string("\0\x02\x02\x4c\x01\0;", 7);
}

std::string padded_one_bit_png(uint32_t width, uint32_t height, size_t padding) {
    // A zlib stream of one zero byte.
    const std::string one_byte("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    // The lower-case first letter of "paDd" marks the chunk as ancillary, so readers may skip it;
    // it only makes the file larger.
    return png_head(width, height, 1, 0) + png_chunk("paDd", std::string(padding, '\0')) +
           png_chunk("IDAT", one_byte) + png_chunk("IEND", "");
}

std::string pack_entry(const std::string& bytes) {
    std::vector<Bytef> packed(compressBound(uLong(bytes.size())));
    uLongf size = uLongf(packed.size());
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              uLong(bytes.size()), 9);
    const uint32_t unpacked = uint32_t(bytes.size());
    // Equal sizes mark a stored entry, because a compressed entry is used only when it is strictly
    // smaller.
    if (size >= bytes.size()) return le32(unpacked) + le32(unpacked) + bytes;
    return le32(unpacked) + le32(uint32_t(size)) +
           std::string(packed.begin(), packed.begin() + long(size));
}

std::string deflate_bomb_entry() {
    const std::string head = png_head(8192, 4096, 8, 2);
    z_stream z{};
    deflateInit(&z, 9);
    std::string out;
    std::vector<Bytef> zeros(1 << 20, 0), buffer(1 << 16);
    // pump loops while deflate fills the whole 64 KiB buffer, since a full buffer may leave output
    // still pending.
    const auto pump = [&](const Bytef* data, size_t size, int flush) {
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = uInt(size);
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    };
    pump(reinterpret_cast<const Bytef*>(head.data()), head.size(), Z_NO_FLUSH);
    // The total input is exactly 512 MiB: the 33-byte head plus 536870879 zeros, fed in 1 MiB
    // pieces. The last piece is passed with Z_FINISH to close the stream.
    for (uint64_t left = MAX_UNPACKED - head.size(); left > 0;) {
        const size_t n = size_t(std::min<uint64_t>(left, zeros.size()));
        left -= n;
        pump(zeros.data(), n, left == 0 ? Z_FINISH : Z_NO_FLUSH);
    }
    deflateEnd(&z);
    // Zeros deflate at about 1030 to 1: the 512 MB come from about 520 KB,
    // which is within what the reader lets an entry's bytes inflate to.
    return le32(uint32_t(MAX_UNPACKED)) + le32(uint32_t(out.size())) + out;
}

}  // namespace worldgen
