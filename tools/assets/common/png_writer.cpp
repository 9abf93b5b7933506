/*
 * Writes a Canvas as a non-interlaced 8-bit PNG through libpng, as RGB or, when alpha is set,
 * RGBA. The pixels are first copied into one packed byte buffer with a pointer per row, then
 * handed to png_write_png without transforms. A setup failure or a libpng error closes the file
 * and returns false; on success the result is whether fclose succeeded.
 */
#include "tools/assets/common/png_writer.h"

#include <cstdio>
#include <png.h>
#include <vector>

namespace art {

bool write_png(const std::string& path, const Canvas& c, bool alpha) {
    // An empty canvas returns false before the file is opened, so no file is created.
    if (c.w <= 0 || c.h <= 0) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    const int channels = alpha ? 4 : 3;
    // Packed by channel count, so in RGB mode alpha is simply not copied.
    std::vector<png_byte> rows(size_t(c.w) * size_t(c.h) * size_t(channels));
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const Color& p = c.at(x, y);
            png_byte* o = &rows[(size_t(y) * size_t(c.w) + size_t(x)) * size_t(channels)];
            o[0] = p.r;
            o[1] = p.g;
            o[2] = p.b;
            if (alpha) o[3] = p.a;
        }
    std::vector<png_bytep> row_ptrs(size_t(c.h));
    for (int y = 0; y < c.h; ++y)
        row_ptrs[size_t(y)] = &rows[size_t(y) * size_t(c.w) * size_t(channels)];
    // libpng reports errors by longjmp; nothing with a destructor is created
    // between here and the end, so the jump skips no clean-up.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(c.w), png_uint_32(c.h), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_set_rows(png, info, row_ptrs.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    // The structs are destroyed before fclose, so the result reflects whether the file closed
    // cleanly.
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace art
