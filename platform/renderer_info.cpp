/*
 * Asks SDL about the open screen's renderer and fills a RendererInfo. With no renderer, or when
 * SDL's query fails, the defaults are returned.
 */
#include "platform/renderer_info.h"

#include <SDL.h>

#include "platform/screen.h"

namespace pf {

RendererInfo renderer_info() {
    RendererInfo result;
    SDL_Renderer* renderer = screen::renderer();
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return result;
    result.name = info.name ? info.name : "";
    result.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_GetRendererOutputSize(renderer, &result.output_width, &result.output_height);
    return result;
}

}  // namespace pf
