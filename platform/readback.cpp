// Reading the composed back buffer: probes for tests, screenshots for anyone.
#include "platform/headless.h"
#include "platform/image_io.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace pf {

uint32_t screen_pixel(int x, int y) {
    SDL_Renderer* renderer = screen::renderer_for_drawing();
    // A missing screen or a point off the screen also gives 0.
    if (!renderer || x < 0 || y < 0 || x >= screen::width() || y >= screen::height()) return 0;
    if (SDL_Surface* back = screen::headless_surface()) {
        // Queued drawing must land in the surface before its memory is read directly.
        SDL_RenderFlush(renderer);
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(back->pixels) + size_t(y) * back->pitch);
        uint32_t argb = row[x];
        // Swaps the red and blue bytes and drops alpha, giving the same layout as the ABGR8888
        // read below. Example: 0xFF112233 becomes 0x00332211.
        return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
    }
    SDL_Rect rect{x, y, 1, 1};
    uint32_t pixel = 0;
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ABGR8888, &pixel, 4) != 0) return 0;
    return pixel & PIXEL_COLOUR_MASK;
}

int flip_count() {
    return screen::flips();
}

bool save_screen_png(const std::string& host_file) {
    SDL_Renderer* renderer = screen::renderer_for_drawing();
    if (!renderer) return false;
    int w = 0, h = 0;
    // The output size can differ from the screen's when the picture is scaled, and the screenshot
    // is taken at the output size.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0);
    SDL_Rect rect{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0)
        return false;
    std::vector<uint8_t> png;
    return encode_png(pixels.data(), w, h, w, png) && write_host_file(host_file, png);
}

}  // namespace pf
