/*
 * Turns image bytes into Pictures and Pictures into PNG bytes. Game files are read whole into
 * memory. A PNG is routed through check_png, and from outside also through the load budget, before
 * IMG_LoadPNG_RW; any other format goes to IMG_LoadTyped_RW. Every decoded surface ends in
 * picture_from_surface, which converts it to packed ABGR, copies it row by row and forces opacity
 * where the alpha carries nothing. enable_image_decoder remembers in decoder_flags what IMG_Init
 * accepted, so release_image_decoders knows whether IMG_Quit is owed.
 */
#include "platform/image_io.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <png.h>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/picture_loads.h"
#include "platform/png_check.h"
#include "platform/screen.h"
#include "platform/sprites.h"

namespace pf {

namespace {

// The IMG_INIT_* bits that IMG_Init confirmed; nonzero means IMG_Quit must run at release.
int decoder_flags = 0;

// Takes ownership of the surface.
bool picture_from_surface(SDL_Surface* surface, Picture& out) {
    if (!surface) return false;
    if (!picture_size_allowed(surface->w, surface->h)) {
        SDL_FreeSurface(surface);
        return false;
    }
    // Asked before the conversion, because the original surface and its format are freed right
    // after it.
    bool has_alpha =
        SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || SDL_HasColorKey(surface) == SDL_TRUE;
    // Packed ABGR8888 holds red in the low byte and alpha in the top byte of each 32-bit pixel,
    // the order the p >> 24 test and encode_png rely on.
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
    // Copied row by row because the surface's pitch may be wider than w * 4 bytes.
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
    // Example: a 32-bit BMP whose alpha bytes are all 0 would draw as nothing; with PIXEL_OPAQUE
    // OR-ed in it is solid. One nonzero alpha anywhere keeps every pixel's alpha as it is.
    if (!has_alpha || !any_visible)
        for (uint32_t& p : out.pixels) p |= PIXEL_OPAQUE;
    return true;
}

}  // namespace

bool enable_image_decoder(ImageDecoder decoder) {
    // Decoders can only be enabled while a screen is active.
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
    // Counts as success only when every requested bit came back.
    if ((IMG_Init(flag) & flag) != flag) return false;
    decoder_flags |= flag;
    return true;
}

void release_image_decoders() {
    // IMG_Init counts nothing: one IMG_Quit undoes every call.
    if (decoder_flags) IMG_Quit();
    decoder_flags = 0;
}

namespace {

// A PNG that passed check_png, decoded.
bool decode_png(const uint8_t* data, size_t size, Picture& out) {
    // SDL_RWFromConstMem takes an int size, so a larger buffer is refused rather than truncated.
    if (size > size_t(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here.
    SDL_RWclose(rw);
    return picture_from_surface(surface, out);
}

std::string extension_of(const std::string& file) {
    // The last dot, backslash or slash is searched together, so "maps.v2\\tiles" gives no
    // extension while "a\\b.tga" gives "tga".
    const size_t dot = file.find_last_of(".\\/");
    return dot != std::string::npos && file[dot] == '.' ? file.substr(dot + 1) : std::string();
}

}  // namespace

// The game's own images are read into memory, only from a regular file of a
// bounded size, and decoded from there; a PNG among them takes the same
// checks as one from outside.
bool load_picture_file(const std::string& game_file, Picture& out) {
    std::vector<uint8_t> bytes;
    if (!read_whole_file(game_file, bytes) || bytes.empty()) return false;
    // Files with the PNG signature go through load_picture_memory, so the game's own PNGs take the
    // same checks as outside ones.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0)
        return load_picture_memory(bytes.data(), bytes.size(), out);
    if (bytes.size() > size_t(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return false;
    // The decoders go by the contents, except TGA, which needs the extension
    // as a loader from a path would see it.
    const std::string type = extension_of(game_file);
    // With freesrc set to 1, IMG_LoadTyped_RW closes rw itself whether or not decoding succeeds.
    return picture_from_surface(IMG_LoadTyped_RW(rw, 1, type.c_str()), out);
}

bool load_png_file(const std::string& game_file, Picture& out) {
    std::vector<uint8_t> bytes;
    if (!read_whole_file(game_file, bytes)) return false;
    PngHeader header;
    PictureRefusal refusal = read_png_header(bytes.data(), bytes.size(), header);
    // The pixel count is multiplied in 64 bits, so a header near the size limits cannot overflow.
    if (refusal == PictureRefusal::None &&
        !take_load_pixels(int64_t(header.width) * int64_t(header.height)))
        refusal = PictureRefusal::OverBudget;
    if (refusal == PictureRefusal::None &&
        (check_png(bytes.data(), bytes.size(), header) != PictureRefusal::None ||
         !decode_png(bytes.data(), bytes.size(), out)))
        refusal = PictureRefusal::Damaged;
    // Reached with every outcome, None included; a file that cannot be read returns earlier and is
    // never passed here.
    refuse_picture(game_file, refusal);
    return refusal == PictureRefusal::None;
}

bool acceptable_png(const uint8_t* data, size_t size) {
    PngHeader header;
    return check_png(data, size, header) == PictureRefusal::None;
}

bool load_picture_memory(const uint8_t* data, size_t size, Picture& out) {
    if (!data || size == 0) return false;
    return acceptable_png(data, size) && decode_png(data, size, out);
}

bool encode_png(const uint32_t* pixels, int width, int height, int row_pixels,
                std::vector<uint8_t>& out) {
    out.clear();
    if (!pixels || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    uint8_t* o = rgb.data();
    for (int y = 0; y < height; ++y) {
        // row_pixels is the stride in pixels; it equals width for a tightly packed picture.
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
    // The first call has no buffer and only measures the encoded size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.resize(size);
    // The second call writes and sets size to the bytes actually produced, hence the resize after
    // it.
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
    // fclose is checked too, since buffered bytes can fail to flush after fwrite reported them all
    // written.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace pf
