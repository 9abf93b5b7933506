#include "platform/picture.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/texels.h"

namespace pf {

namespace {

void add_region(PixelRegion& region, const PixelRegion& more) {
    if (more.empty()) return;
    if (region.empty()) {
        region = more;
        return;
    }
    region.x0 = std::min(region.x0, more.x0);
    region.y0 = std::min(region.y0, more.y0);
    region.x1 = std::max(region.x1, more.x1);
    region.y1 = std::max(region.y1, more.y1);
}

PixelRegion whole(const Picture& picture) {
    return {0, 0, picture.width, picture.height};
}

void drop_copy(GpuCopy& copy) {
    if (copy.texture) {
        screen::flush_quads();  // queued quads may still use the texture
        SDL_DestroyTexture(copy.texture);
    }
    copy = GpuCopy{};
}

// Makes the texture on first use; false when the renderer refuses it (too big
// for the GPU, out of memory): the picture is then simply not drawn.
bool ensure_texture(GpuCopy& copy, const Picture& picture, SDL_Renderer* renderer,
                    SDL_BlendMode blend, uint32_t format) {
    if (copy.texture) return true;
    if (picture.width <= 0 || picture.height <= 0) return false;
    copy.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, picture.width,
                                     picture.height);
    if (!copy.texture) return false;
    SDL_SetTextureBlendMode(copy.texture, blend);
    SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeNearest);
    copy.scale = SDL_ScaleModeNearest;
    copy.stale = whole(picture);
    return true;
}

}  // namespace

bool picture_size_allowed(int width, int height) {
    return width > 0 && height > 0 && width <= PICTURE_MAX_SIDE && height <= PICTURE_MAX_SIDE &&
           int64_t(width) * height <= PICTURE_MAX_PIXELS;
}

bool make_black_picture(Picture& picture, int width, int height) {
    if (!picture_size_allowed(width, height)) return false;
    drop_textures(picture);
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(size_t(width) * size_t(height), PIXEL_OPAQUE);
    ++picture.generation;
    return true;
}

void picture_changed(Picture& picture, int x0, int y0, int x1, int y1) {
    ++picture.generation;
    PixelRegion region{std::max(x0, 0), std::max(y0, 0), std::min(x1, picture.width),
                       std::min(y1, picture.height)};
    if (region.empty()) return;
    if (picture.opaque.texture) add_region(picture.opaque.stale, region);
    if (picture.keyed.texture) {
        // A keyed texel also depends on its neighbours (the bled colour).
        PixelRegion wider{std::max(region.x0 - 1, 0), std::max(region.y0 - 1, 0),
                          std::min(region.x1 + 1, picture.width),
                          std::min(region.y1 + 1, picture.height)};
        add_region(picture.keyed.stale, wider);
    }
}

void picture_key_changed(Picture& picture) {
    if (picture.keyed.texture) picture.keyed.stale = whole(picture);
}

bool copy_is_stale(const GpuCopy& copy) {
    return !copy.texture || !copy.stale.empty();
}

SDL_Texture* opaque_texture(Picture& picture, SDL_Renderer* renderer) {
    GpuCopy& copy = picture.opaque;
    // In the target's own format the renderer copies rows as they are; the
    // conversion is paid once per upload, not once per pixel drawn.
    const uint32_t format = screen::target_format();
    const bool fresh = !copy.texture;
    if (!ensure_texture(copy, picture, renderer, SDL_BLENDMODE_NONE, format)) return nullptr;
    if (!copy.stale.empty()) {
        // Queued draws must show the texture as it was when they were queued.
        if (!fresh) screen::flush_quads();
        const PixelRegion& r = copy.stale;
        const int w = r.x1 - r.x0, h = r.y1 - r.y0;
        SDL_Rect rect{r.x0, r.y0, w, h};
        const uint32_t* first = picture.pixels.data() + size_t(r.y0) * picture.width + r.x0;
        if (format == SDL_PIXELFORMAT_ABGR8888) {
            SDL_UpdateTexture(copy.texture, &rect, first, picture.width * 4);
        } else {
            static std::vector<uint32_t> converted;
            converted.resize(size_t(w) * size_t(h));
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, first, picture.width * 4, format,
                              converted.data(), w * 4);
            SDL_UpdateTexture(copy.texture, &rect, converted.data(), w * 4);
        }
        copy.stale = PixelRegion{};
    }
    return copy.texture;
}

SDL_Texture* keyed_texture(Picture& picture, SDL_Renderer* renderer, uint32_t key_colour) {
    GpuCopy& copy = picture.keyed;
    const bool fresh = !copy.texture;
    if (!ensure_texture(copy, picture, renderer, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_ABGR8888))
        return nullptr;
    if (!copy.stale.empty()) {
        if (!fresh) screen::flush_quads();
        // Kept between uploads: a refresh costs no allocation once it has grown.
        static std::vector<uint32_t> texels;
        const PixelRegion& r = copy.stale;
        int w = r.x1 - r.x0, h = r.y1 - r.y0;
        texels.resize(size_t(w) * size_t(h));
        make_keyed_texels(picture.pixels.data(), picture.width, picture.height, key_colour, r.x0,
                          r.y0, r.x1, r.y1, texels.data());
        SDL_Rect rect{r.x0, r.y0, w, h};
        SDL_UpdateTexture(copy.texture, &rect, texels.data(), w * 4);
        copy.stale = PixelRegion{};
    }
    return copy.texture;
}

void set_copy_scale(GpuCopy& copy, SDL_Renderer* renderer, SDL_ScaleMode scale) {
    if (!copy.texture || copy.scale == scale) return;
    // Queued draws read the texture's sampling when they run.
    screen::flush_quads();
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(copy.texture, scale);
    copy.scale = scale;
}

void drop_textures(Picture& picture) {
    drop_copy(picture.opaque);
    drop_copy(picture.keyed);
}

}  // namespace pf
