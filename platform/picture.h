// A picture held on the CPU with up to two GPU copies made from it. The CPU
// pixels are authoritative; a GPU copy remembers which part of the picture
// changed since it was last uploaded and refreshes only that, only when it is
// next drawn.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

namespace pf {

// Largest picture accepted: per side and in total.
constexpr int PICTURE_MAX_SIDE = 16384;
constexpr int64_t PICTURE_MAX_PIXELS = int64_t(8192) * 4096;
bool picture_size_allowed(int width, int height);

// Pixels are r | g << 8 | b << 16 | a << 24 (SDL_PIXELFORMAT_ABGR8888), so the
// low 24 bits are the game's colour r + 256 g + 65536 b.
constexpr uint32_t PIXEL_OPAQUE = 0xFF000000u;
constexpr uint32_t PIXEL_COLOUR_MASK = 0x00FFFFFFu;

struct PixelRegion {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

struct GpuCopy {
    SDL_Texture* texture = nullptr;
    PixelRegion stale;  // part of the picture not yet uploaded
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // Counts the writes into the pixels (picture_changed), so that what was
    // made from them earlier (the saved PNG) is known to be out of date.
    uint64_t generation = 0;
    GpuCopy opaque;  // drawn without blending, key colour shown
    GpuCopy keyed;   // key colour at alpha 0, drawn with alpha blending
};

// A black, opaque picture; false (and nothing changed) for a refused size.
bool make_black_picture(Picture& picture, int width, int height);

// After writing pixels [x0, x1) x [y0, y1) of the CPU image. Every path that
// writes pixels reports here.
void picture_changed(Picture& picture, int x0, int y0, int x1, int y1);
// After a change of the key colour: the keyed copy is made anew.
void picture_key_changed(Picture& picture);
// True when drawing the copy now would first upload pixels to it.
bool copy_is_stale(const GpuCopy& copy);

// The up-to-date GPU copies; null when the texture cannot be made.
SDL_Texture* opaque_texture(Picture& picture, SDL_Renderer* renderer);
SDL_Texture* keyed_texture(Picture& picture, SDL_Renderer* renderer, uint32_t key_colour);
// Sets the copy's sampling, first drawing what the renderer has queued with
// the old one.
void set_copy_scale(GpuCopy& copy, SDL_Renderer* renderer, SDL_ScaleMode scale);

// Destroys the GPU copies (the CPU image stays).
void drop_textures(Picture& picture);

}  // namespace pf
