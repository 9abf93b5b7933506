#include "platform/image_io.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <png.h>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/screen.h"
#include "platform/sprites.h"

namespace pf {

namespace {

int decoder_flags = 0;

// Takes ownership of the surface.
bool picture_from_surface(SDL_Surface* surface, Picture& out) {
    if (!surface) return false;
    if (!picture_size_allowed(surface->w, surface->h)) {
        SDL_FreeSurface(surface);
        return false;
    }
    bool has_alpha =
        SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || SDL_HasColorKey(surface) == SDL_TRUE;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) return false;
    if (SDL_LockSurface(converted) != 0) {
        SDL_FreeSurface(converted);
        return false;
    }
    int w = converted->w, h = converted->h;
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h));
    const auto* bytes = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.pixels.data() + size_t(y) * w, bytes + size_t(y) * converted->pitch,
                    size_t(w) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);

    // Alpha counts only where the file really has some: 32-bit BMPs often
    // carry an alpha channel that is zero everywhere.
    bool any_visible = false;
    if (has_alpha)
        for (uint32_t p : out.pixels)
            if (p >> 24) {
                any_visible = true;
                break;
            }
    if (!has_alpha || !any_visible)
        for (uint32_t& p : out.pixels) p |= PIXEL_OPAQUE;
    return true;
}

}  // namespace

bool enable_image_decoder(ImageDecoder decoder) {
    if (!screen::active()) return false;
    Service service = decoder == ImageDecoder::Tga    ? Service::TgaDecoder
                      : decoder == ImageDecoder::Tiff ? Service::TiffDecoder
                      : decoder == ImageDecoder::Png  ? Service::PngDecoder
                                                      : Service::JpegDecoder;
    if (headless() && internal::headless_config().fail[int(service)]) return false;
    int flag = decoder == ImageDecoder::Tiff   ? IMG_INIT_TIF
               : decoder == ImageDecoder::Png  ? IMG_INIT_PNG
               : decoder == ImageDecoder::Jpeg ? IMG_INIT_JPG
                                               : 0;
    if (flag == 0) return true;  // SDL2_image reads TGA itself
    if ((IMG_Init(flag) & flag) != flag) return false;
    decoder_flags |= flag;
    return true;
}

void release_image_decoders() {
    // IMG_Init counts nothing: one IMG_Quit undoes every call.
    if (decoder_flags) IMG_Quit();
    decoder_flags = 0;
}

// Deflate cannot expand data by more than about 1032 to 1.
constexpr uint64_t MAX_INFLATE_RATIO = 1032;

namespace {

bool is_png(const uint8_t* data, size_t size) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return data && size >= 8 && std::memcmp(data, signature, 8) == 0;
}

}  // namespace

// A PNG on disk goes through the same header check as one from a pack: a
// damaged file of a terrain set or a decoration can claim a picture of
// gigabytes, which the decoder would allocate and clear before it finds the
// data missing.
bool load_picture_file(const std::string& game_file, Picture& out) {
    std::vector<uint8_t> bytes;
    // Only a regular file of a bounded size is taken at all.
    if (!read_whole_file(game_file, bytes)) return false;
    if (is_png(bytes.data(), bytes.size()))
        return load_picture_memory(bytes.data(), bytes.size(), out);
    std::string path = host_path(game_file);
    // IMG_Load also looks at the extension, which TGA files need.
    return picture_from_surface(IMG_Load(path.c_str()), out);
}

// Pack entries come from files of any origin, and a few dozen bytes of a BMP
// or GIF header can claim gigabytes of pixels that a decoder would allocate
// before it finds the data missing. Only a PNG is taken, and only when its
// header states a size that a picture may have; nothing else reaches a
// decoder.
bool acceptable_png(const uint8_t* data, size_t size) {
    // The signature, then IHDR: length 13, type, width, height, five bytes, CRC.
    if (size < 33 || !is_png(data, size)) return false;
    const auto be32 = [&](size_t o) {
        return uint32_t(data[o]) << 24 | uint32_t(data[o + 1]) << 16 | uint32_t(data[o + 2]) << 8 |
               uint32_t(data[o + 3]);
    };
    if (be32(8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = be32(16), h = be32(20);
    if (w > uint32_t(PICTURE_MAX_SIDE) || h > uint32_t(PICTURE_MAX_SIDE)) return false;
    if (!picture_size_allowed(int(w), int(h))) return false;
    // The rows must fit in what the file's bytes can inflate to, or a small
    // file still makes the decoder allocate and clear a picture of the
    // largest size before it runs out of data.
    const uint8_t depth = data[24], colour_type = data[25];
    const int channels = colour_type == 0   ? 1
                         : colour_type == 2 ? 3
                         : colour_type == 3 ? 1
                         : colour_type == 4 ? 2
                         : colour_type == 6 ? 4
                                            : 0;
    if (channels == 0 || depth == 0 || depth > 16) return false;
    const uint64_t row_bytes = 1 + (uint64_t(w) * channels * depth + 7) / 8;
    return uint64_t(h) * row_bytes <= uint64_t(size) * MAX_INFLATE_RATIO;
}

bool load_picture_memory(const uint8_t* data, size_t size, Picture& out) {
    if (!data || size == 0 || size > size_t(INT32_MAX)) return false;
    if (!acceptable_png(data, size)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return picture_from_surface(surface, out);
}

bool encode_png(const uint32_t* pixels, int width, int height, int row_pixels,
                std::vector<uint8_t>& out) {
    out.clear();
    if (!pixels || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    uint8_t* o = rgb.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + size_t(y) * row_pixels;
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            *o++ = uint8_t(p);
            *o++ = uint8_t(p >> 8);
            *o++ = uint8_t(p >> 16);
        }
    }
    // The simplified libpng interface reports errors by return value.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool write_host_file(const std::string& host_file, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(host_file.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace pf
