/*
 * Writes pictures as 8-bit RGB PNGs in memory and reads that same kind back, both through libpng,
 * and classifies or measures PNG bytes by walking their chunks directly. encode_pack_png and
 * decode_plain_rgb_png make the libpng structs, hand them to write_png or read_png, which hold the
 * setjmp, and then destroy the structs whatever the outcome. Any libpng error reaches fail, which
 * jumps back to that setjmp, so the error becomes a false return. png_kind and png_picture_size
 * read the raw bytes without libpng's reader.
 */
#include "platform/png_codec.h"

#include <bit>
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace pf {

// Rows go to and from libpng as the picture's own bytes: r, g, b, then the
// alpha byte, which libpng drops on writing and adds on reading.
static_assert(std::endian::native == std::endian::little);

namespace {

// Deflate level 1 with the "none" filter encodes the terrain sets' pictures
// about ten times faster than libpng's defaults, for about a tenth more
// bytes; it also decodes fastest.
constexpr int PNG_DEFLATE_LEVEL = 1;
constexpr int PNG_ROW_FILTERS = PNG_FILTER_NONE;

// libpng's error handler must not return; jumping back to the setjmp in write_png or read_png
// turns every libpng error into a false result.
[[noreturn]] void fail(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
}
// Warnings are dropped, so only errors change the outcome.
void ignore_warning(png_structp, png_const_charp) {}

// The write callback appends each piece libpng produces to the vector given as the I/O pointer.
void append_bytes(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
// Output goes straight into the vector, so there is nothing to flush.
void no_flush(png_structp) {}

struct MemoryFile {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void read_bytes(png_structp png, png_bytep out, size_t size) {
    auto* file = static_cast<MemoryFile*>(png_get_io_ptr(png));
    // file->at never passes file->size, so size − at cannot wrap; a request past the end becomes a
    // libpng error that reaches fail.
    if (size > file->size - file->at) png_error(png, "cut short");
    std::memcpy(out, file->data + file->at, size);
    file->at += size;
}

uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool is_type(const uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Everything libpng needs between setjmp and longjmp lives outside the
// function that calls setjmp, so nothing is lost when an error jumps back.
bool write_png(png_structp png, png_infop info, const Picture& picture, std::vector<uint8_t>& out) {
    // setjmp returns nonzero when fail jumps back after an error.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, append_bytes, no_flush);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, PNG_DEFLATE_LEVEL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ROW_FILTERS);
    png_write_info(png, info);
    // The picture's fourth byte, its alpha, is dropped from each pixel: a row goes in as width × 4
    // bytes and comes out as width × 3.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(picture.pixels.data() +
                                                             size_t(y) * size_t(picture.width)));
    png_write_end(png, info);
    return true;
}

bool read_png(png_structp png, png_infop info, MemoryFile& file, Picture& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &file, read_bytes);
    png_read_info(png, info);
    // Only the plain kind: any other would need the general reader's
    // conversions to come out the same.
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_tRNS) != 0)
        return false;
    // A filler byte of 0xFF is added after b, so every decoded pixel is opaque.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // After the update each PNG row must be exactly width × 4 bytes, one picture row, so
    // png_read_row can write straight into pixels.
    if (png_get_rowbytes(png, info) != size_t(out.width) * 4) return false;
    for (int y = 0; y < out.height; ++y)
        png_read_row(png, reinterpret_cast<png_bytep>(out.pixels.data() + size_t(y) * out.width),
                     nullptr);
    // Like the general reader, nothing after the image data is read.
    return true;
}

}  // namespace

bool encode_pack_png(const Picture& picture, std::vector<uint8_t>& out) {
    out.clear();
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height))
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Without an info struct nothing is written; png_destroy_write_struct frees whatever was made.
    const bool ok = info && write_png(png, info, picture, out);
    png_destroy_write_struct(&png, &info);
    // A failed write may leave part of a file in out; clearing it keeps the promise that out is
    // empty on failure.
    if (!ok) out.clear();
    return ok;
}

PngKind png_kind(const uint8_t* data, size_t size) {
    PngKind kind;
    // 8 + 25 is the signature and the whole IHDR chunk: length, type, 13 data bytes and checksum.
    if (!data || size < 8 + 25 || std::memcmp(data, SIGNATURE, 8) != 0) return kind;
    const uint8_t* ihdr = data + 8;
    if (be32(ihdr) != 13 || !is_type(ihdr + 4, "IHDR")) return kind;
    const uint8_t* fields = ihdr + 8;
    const int bit_depth = fields[8], colour_type = fields[9];
    const int compression = fields[10], filter = fields[11], interlace = fields[12];
    if (bit_depth != 8 || colour_type != PNG_COLOR_TYPE_RGB || compression != 0 || filter != 0 ||
        interlace != 0)
        return kind;
    // Unknown chunks and wrong checksums only take away reusable; truncation, tRNS or no IDAT
    // leave both flags false.
    bool known_chunks_only = true, checksums_right = true, saw_data = false;
    // The walk starts at IHDR itself, so its checksum is checked too.
    size_t at = 8;
    while (true) {
        // at only grows by 12 + length after size − at − 12 ≥ length was checked, so at never
        // passes size and these subtractions cannot wrap.
        if (size - at < 12) return kind;
        const uint32_t length = be32(data + at);
        if (length > 0x7FFFFFFFu || size - at - 12 < length) return kind;
        const uint8_t* type = data + at + 4;
        // A tRNS chunk would make some colours transparent, so the pixels would not all be opaque.
        if (is_type(type, "tRNS")) return kind;

        saw_data |= is_type(type, "IDAT");
        if (!is_type(type, "IHDR") && !is_type(type, "sRGB") && !is_type(type, "IDAT") &&
            !is_type(type, "IEND"))
            known_chunks_only = false;
        const uint32_t stored_crc = be32(data + at + 8 + length);
        // A chunk's checksum covers its type and its data, length + 4 bytes starting at the type.
        if (uint32_t(crc32(crc32(0, nullptr, 0), type, uInt(length + 4))) != stored_crc)
            checksums_right = false;
        at += 12 + size_t(length);
        // Without an IEND the walk runs out of bytes and returns a kind with both flags false.
        if (is_type(type, "IEND")) break;
    }
    if (!saw_data) return kind;
    kind.plain_rgb = true;
    // at == size means no byte follows IEND.
    kind.reusable = known_chunks_only && checksums_right && at == size;
    return kind;
}

bool png_picture_size(const uint8_t* data, size_t size, int& width, int& height) {
    if (!data || size < 8 + 25 || std::memcmp(data, SIGNATURE, 8) != 0) return false;
    if (be32(data + 8) != 13 || !is_type(data + 12, "IHDR")) return false;
    const uint32_t w = be32(data + 16), h = be32(data + 20);
    // The sides are bounded before the int conversion, so picture_size_allowed never sees a
    // wrapped value.
    if (w > uint32_t(PICTURE_MAX_SIDE) || h > uint32_t(PICTURE_MAX_SIDE) ||
        !picture_size_allowed(int(w), int(h)))
        return false;
    width = int(w);
    height = int(h);
    return true;
}

bool decode_plain_rgb_png(const uint8_t* data, size_t size, Picture& picture) {
    int width = 0, height = 0;
    // The picture must already be made at the PNG's stated size with its pixels in place; read_png
    // writes into them without resizing.
    if (!png_picture_size(data, size, width, height) || width != picture.width ||
        height != picture.height || picture.pixels.size() != size_t(width) * size_t(height))
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    MemoryFile file{data, size, 0};
    const bool ok = info && read_png(png, info, file, picture);
    // Both libpng structs are destroyed whatever the outcome, after read_png has returned or
    // jumped back.
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

}  // namespace pf
