/*
 * Checks a PNG held in memory before any decoder sees it. read_png_header reads the signature and
 * IHDR into a PngHeader, and png_image_data_size derives from that header the exact number of
 * bytes the image data must inflate to. PngDataCheck then follows the chunks after IHDR, which may
 * arrive in pieces of any size, inflating the IDAT run into a scratch buffer and counting that
 * number down. check_png runs both over one whole buffer and asks for the count to reach zero.
 */
#include "platform/png_check.h"

#include <algorithm>
#include <cstring>

#include "platform/picture.h"

namespace pf {

namespace {

const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool is_type(const uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Chunk types are four ASCII letters; any other byte means these bytes are not a chunk head at
// all.
bool letters_only(const uint8_t* type) {
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = type[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// Channels of a colour type whose depth is one the format allows; 0 otherwise.
int channels_of(int colour_type, int depth) {
    const bool byte_depth = depth == 8 || depth == 16;
    const bool low_depth = depth == 1 || depth == 2 || depth == 4;
    switch (colour_type) {
        case 0:
            return byte_depth || low_depth ? 1 : 0;
        case 2:
            return byte_depth ? 3 : 0;
        // Palette pictures allow depths 1, 2, 4 and 8 but not 16; colour types 2, 4 and 6 allow
        // only 8 and 16.
        case 3:
            return depth == 8 || low_depth ? 1 : 0;
        case 4:
            return byte_depth ? 2 : 0;
        case 6:
            return byte_depth ? 4 : 0;
        default:
            return 0;
    }
}

// Each row holds ceil(width × bits / 8) bytes plus one filter byte: width 10 at 24 bits gives (240
// + 7) / 8 = 30, plus 1 is 31, so height 5 gives 155. A pass with no columns or no rows adds
// nothing, not even filter bytes.
uint64_t rows_size(uint64_t width, uint64_t height, uint64_t bits_per_pixel) {
    if (width == 0 || height == 0) return 0;
    return height * (1 + (width * bits_per_pixel + 7) / 8);
}

// Image data comes in chunks of any length and is inflated into this, for
// counting only.
constexpr size_t SCRATCH_BYTES = 32 * 1024;

}  // namespace

PictureRefusal read_png_header(const uint8_t* data, size_t size, PngHeader& header) {
    if (!data || size < 8 || std::memcmp(data, SIGNATURE, 8) != 0) return PictureRefusal::NotPng;
    // The 33 header bytes are the 8 of the signature, then IHDR's length, type, 13 data bytes and
    // 4 checksum bytes; IHDR's checksum is not compared here.
    if (size < PNG_HEADER_BYTES || be32(data + 8) != 13 || !is_type(data + 12, "IHDR"))
        return PictureRefusal::Damaged;
    PngHeader h;
    h.width = be32(data + 16);
    h.height = be32(data + 20);
    h.depth = data[24];
    h.colour_type = data[25];
    h.interlace = data[28];
    const uint8_t compression = data[26], filter = data[27];
    if (h.width == 0 || h.height == 0 || channels_of(h.colour_type, h.depth) == 0 ||
        compression != 0 || filter != 0 || h.interlace > 1)
        return PictureRefusal::Damaged;
    // The sides are checked against PICTURE_MAX_SIDE before the int conversion, so
    // picture_size_allowed never sees a wrapped negative value.
    if (h.width > uint32_t(PICTURE_MAX_SIDE) || h.height > uint32_t(PICTURE_MAX_SIDE) ||
        !picture_size_allowed(int(h.width), int(h.height)))
        return PictureRefusal::TooLarge;
    // The caller's header is written only when nothing is refused.
    header = h;
    return PictureRefusal::None;
}

uint64_t png_image_data_size(const PngHeader& header) {
    const uint64_t bits = uint64_t(channels_of(header.colour_type, header.depth)) * header.depth;
    const uint64_t w = header.width, h = header.height;
    if (header.interlace == 0) return rows_size(w, h, bits);
    // The seven passes: first column and row, and their steps.
    static const int PASSES[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& p : PASSES) {
        // A pass's width is ceil((w − first) / step), and 0 when the picture has no column at or
        // past its first one: w = 5 in the pass starting at column 4 with step 8 gives (5 − 4 + 7)
        // / 8 = 1, while w = 3 gives 0.
        const uint64_t pw = w > uint64_t(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0;
        const uint64_t ph = h > uint64_t(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0;
        total += rows_size(pw, ph, bits);
    }
    return total;
}

uint64_t png_file_size_bound(const PngHeader& header) {
    // Deflate's stored blocks add 5 bytes in 65535, and encoders write image
    // data chunks of several kilobytes: a 64th covers both many times over.
    // The pack's own entries have no other chunks than sRGB.
    const uint64_t data = png_image_data_size(header);
    constexpr uint64_t OTHER_CHUNKS = 16 * 1024;
    // For 1,000,000 bytes of image data this gives 33 + 1,000,000 + 15,625 + 16,384 bytes.
    return PNG_HEADER_BYTES + data + data / 64 + OTHER_CHUNKS;
}

// data_left_ starts at the exact inflated size, and complete() holds once it reaches zero.
PngDataCheck::PngDataCheck(const PngHeader& header) : data_left_(png_image_data_size(header)) {}

PngDataCheck::~PngDataCheck() {
    if (zlib_open_) inflateEnd(&zlib_);
}

bool PngDataCheck::feed(const uint8_t* data, size_t size) {
    // Each pass of the loop takes bytes for one state: the 8-byte chunk head, the chunk's data, or
    // its checksum. Once every row has come, the remaining input is not looked at.
    while (size > 0 && !failed_ && !complete()) {
        if (chunk_left_ == 0) {
            const size_t n = std::min(size, sizeof head_ - head_have_);
            std::memcpy(head_ + head_have_, data, n);
            head_have_ += n;
            data += n;
            size -= n;
            // A head is only read once all 8 bytes are in, so a head split across feed calls is
            // put back together in head_.
            if (head_have_ == sizeof head_ && !take_chunk_head()) failed_ = true;
            continue;
        }
        // chunk_left_ counts the data and then the checksum, so the data still to come is
        // chunk_left_ less crc_left_; checksum bytes are skipped, not checked.
        const uint64_t data_part = chunk_left_ - crc_left_;
        if (data_part > 0) {
            const size_t n = size_t(std::min<uint64_t>(size, data_part));
            // Data of chunks other than IDAT is skipped unread.
            if (in_image_data_ && !inflate_image_data(data, n)) failed_ = true;
            chunk_left_ -= n;
            data += n;
            size -= n;
            continue;
        }
        const size_t n = size_t(std::min<uint64_t>(size, chunk_left_));
        chunk_left_ -= n;
        crc_left_ -= n;
        data += n;
        size -= n;
    }
    return !failed_;
}

bool PngDataCheck::take_chunk_head() {
    head_have_ = 0;
    const uint32_t length = be32(head_);
    const uint8_t* type = head_ + 4;
    if (length > 0x7FFFFFFFu || !letters_only(type)) return false;
    const bool image_data = is_type(type, "IDAT");
    // The image data is one run of chunks; anything after it while rows are
    // still missing means they never come.
    if (image_data && image_data_seen_ && !in_image_data_) return false;
    if (!image_data && in_image_data_) return false;
    // IEND here means the file ends while rows are still missing; a second IHDR is never allowed.
    if (is_type(type, "IEND") || is_type(type, "IHDR")) return false;
    in_image_data_ = image_data;
    image_data_seen_ |= image_data;
    // A chunk of length 0 leaves only its 4 checksum bytes, so data_part is 0 and feed goes
    // straight to the checksum.
    chunk_left_ = uint64_t(length) + 4;
    crc_left_ = 4;
    return true;
}

bool PngDataCheck::inflate_image_data(const uint8_t* data, size_t size) {
    if (!zlib_open_) {
        if (inflateInit(&zlib_) != Z_OK) return false;
        zlib_open_ = true;
        // Only the length counts here; the decoder checks the data's sum.
        inflateValidate(&zlib_, 0);
    }
    // thread_local gives each thread its own buffer, so checks on several threads do not share
    // output; what lands here is thrown away.
    thread_local uint8_t scratch[SCRATCH_BYTES];
    zlib_.next_in = const_cast<Bytef*>(data);
    zlib_.avail_in = uInt(size);
    while (true) {
        zlib_.next_out = scratch;
        zlib_.avail_out = uInt(sizeof scratch);
        const int result = inflate(&zlib_, Z_NO_FLUSH);
        const uint64_t produced = sizeof scratch - zlib_.avail_out;
        // The subtraction is clamped, so output beyond the expected size takes data_left_ to zero
        // instead of wrapping it.
        data_left_ -= std::min(produced, data_left_);
        if (complete()) return true;
        // The deflate stream ended before the last row came: the image data is short.
        if (result == Z_STREAM_END) return false;
        if (result != Z_OK && result != Z_BUF_ERROR) return false;
        // Output space left over means inflate stopped for want of input; a full buffer may leave
        // output pending, so the loop inflates again.
        if (zlib_.avail_out != 0) return true;  // all input taken; more to come
    }
}

PictureRefusal check_png(const uint8_t* data, size_t size, PngHeader& header) {
    const PictureRefusal refusal = read_png_header(data, size, header);
    if (refusal != PictureRefusal::None) return refusal;
    PngDataCheck check(header);
    // feed can succeed on data that simply ends early, so complete() is required as well.
    if (!check.feed(data + PNG_HEADER_BYTES, size - PNG_HEADER_BYTES) || !check.complete())
        return PictureRefusal::Damaged;
    return PictureRefusal::None;
}

}  // namespace pf
