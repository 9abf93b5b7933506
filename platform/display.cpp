// The display: video start-up, the full-screen window and its renderer, and
// the flip. In headless runs the window is a dummy and the picture is composed
// by SDL's software renderer into a surface of our own, which read-back reads.
#include "platform/display.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <string_view>

#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/font.h"
#include "platform/graphics_parts.h"
#include "platform/headless.h"
#include "platform/image_io.h"
#include "platform/internal.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"

namespace pf {

namespace {

struct Display {
    bool active = false;
    bool video = false;
    bool font_service = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* back = nullptr;  // headless only
    bool software = false;
    uint32_t target_format = SDL_PIXELFORMAT_ABGR8888;
    int width = 0;
    int height = 0;
    int frame_rate = 0;
    int flips = 0;
    // OpenGL's glFinish, when the renderer draws through OpenGL.
    void (*finish_gl)() = nullptr;
    double held_area = 0;  // pixels handed over since the renderer last drew
};

Display display;

bool headless_fails(Service service) {
    return headless() && internal::headless_config().fail[int(service)];
}

// Whether SDL_VIDEODRIVER (a driver name, or several separated by commas)
// names the driver.
bool driver_asked_for(std::string_view driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    std::string_view rest(asked);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (name.size() == driver.size() &&
            SDL_strncasecmp(name.data(), driver.data(), driver.size()) == 0)
            return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

// Without a display SDL falls back on a driver that shows nothing, and the
// game would play on unseen; that is a display that failed to open, unless
// the user asked for that driver by name.
bool shows_nothing_unasked() {
    if (headless()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    for (std::string_view unseen : {"offscreen", "dummy"})
        if (SDL_strcasecmp(driver, unseen.data()) == 0) return !driver_asked_for(unseen);
    return false;
}

bool open_headless(int width, int height, const std::string& title) {
    display.window = SDL_CreateWindow(title.c_str(), 0, 0, width, height, SDL_WINDOW_HIDDEN);
    display.back = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!display.window || !display.back) return false;
    display.renderer = SDL_CreateSoftwareRenderer(display.back);
    return display.renderer != nullptr;
}

bool open_real(int width, int height, const std::string& title) {
    display.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!display.window) return false;
    display.renderer = SDL_CreateRenderer(display.window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!display.renderer)
        display.renderer = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_SOFTWARE);
    if (!display.renderer) return false;
    int output_w = 0, output_h = 0;
    SDL_GetRendererOutputSize(display.renderer, &output_w, &output_h);
    if (output_w != width || output_h != height)
        SDL_RenderSetLogicalSize(display.renderer, width, height);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(display.renderer, &info) == 0 && info.name &&
        SDL_strncmp(info.name, "opengl", 6) == 0)
        display.finish_gl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void clear_back_buffer() {
    SDL_SetRenderDrawBlendMode(display.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
}

}  // namespace

namespace screen {

bool active() {
    return display.active;
}
SDL_Renderer* renderer() {
    return display.renderer;
}

SDL_Renderer* renderer_for_drawing() {
    if (!display.renderer) return nullptr;
    flush_quads();
    return display.renderer;
}

int width() {
    return display.renderer ? display.width : 0;
}
int height() {
    return display.renderer ? display.height : 0;
}
SDL_Surface* headless_surface() {
    return display.back;
}
bool software_renderer() {
    return display.software;
}
uint32_t target_format() {
    return display.target_format;
}
int flips() {
    return display.flips;
}

// Eight screens: a battle frame's ground of a few thousand triangles stays
// within it and keeps the renderer drawing beside the game, while a frame of
// screen-covering pictures still reaches a look for a quit every few tenths
// of a second.
constexpr double DRAWN_SCREENS_HELD = 8;

bool drawn_area_due(double pixels) {
    if (!display.renderer || display.back) return false;  // the headless one draws at once
    display.held_area += pixels;
    if (display.held_area < DRAWN_SCREENS_HELD * display.width * display.height) return false;
    display.held_area = 0;
    return true;
}

void draw_what_was_sent() {
    if (!display.renderer) return;
    SDL_RenderFlush(display.renderer);
    if (display.finish_gl) display.finish_gl();
}

}  // namespace screen

namespace internal {

int screen_width() {
    return screen::width();
}
int screen_height() {
    return screen::height();
}

void graphics_set_up() {
    graphics_release();
    display.active = true;
}

void graphics_release() {
    if (!display.active) return;
    close_screen();
    release_quads();
    release_pictures();
    clear_sprites();
    font_release();
    reset_drawing();
    release_image_decoders();
    if (display.font_service) TTF_Quit();
    if (display.video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    display = Display{};
}

}  // namespace internal

bool init_display() {
    if (!display.active || headless_fails(Service::Display)) return false;
    if (!display.video) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        display.video = true;
    }
    if (shows_nothing_unasked()) return false;
    // Without the font service texts draw nothing; the display still works.
    if (!display.font_service) display.font_service = TTF_Init() == 0;
    return true;
}

int count_desktops() {
    if (!display.video) return 0;
    if (headless()) return 1;
    return std::max(SDL_GetNumVideoDisplays(), 0);
}

namespace {
bool desktop_mode(int desktop, SDL_DisplayMode& mode) {
    return display.video && desktop >= 0 && desktop < count_desktops() &&
           SDL_GetDesktopDisplayMode(desktop, &mode) == 0;
}
}  // namespace

int desktop_width(int desktop) {
    if (headless())
        return display.video && desktop == 0 ? internal::headless_config().desktop_width : 0;
    SDL_DisplayMode mode;
    return desktop_mode(desktop, mode) ? mode.w : 0;
}

int desktop_height(int desktop) {
    if (headless())
        return display.video && desktop == 0 ? internal::headless_config().desktop_height : 0;
    SDL_DisplayMode mode;
    return desktop_mode(desktop, mode) ? mode.h : 0;
}

int desktop_depth(int desktop) {
    if (headless())
        return display.video && desktop == 0 ? internal::headless_config().desktop_depth : 0;
    SDL_DisplayMode mode;
    // Bytes rather than bits: a 32-bit desktop's format counts 24 colour bits.
    return desktop_mode(desktop, mode) ? SDL_BYTESPERPIXEL(mode.format) * 8 : 0;
}

// The depth is not used: the renderer composes in 32 bits whatever the desktop.
bool open_screen(int width, int height, int, const std::string& title) {
    if (!display.video || width <= 0 || height <= 0 || width > PICTURE_MAX_SIDE ||
        height > PICTURE_MAX_SIDE)
        return false;
    close_screen();
    std::string utf8_title = cp1250_to_utf8(title);
    bool opened = headless() ? open_headless(width, height, utf8_title)
                             : open_real(width, height, utf8_title);
    if (!opened) {
        close_screen();
        return false;
    }
    display.width = width;
    display.height = height;
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(display.renderer, &info) == 0;
    display.software = known && (info.flags & SDL_RENDERER_SOFTWARE);
    display.target_format = SDL_PIXELFORMAT_ABGR8888;
    if (display.back) {
        display.target_format = display.back->format->format;
    } else if (display.software) {
        const uint32_t window = SDL_GetWindowPixelFormat(display.window);
        if (!SDL_ISPIXELFORMAT_FOURCC(window) && SDL_BYTESPERPIXEL(window) == 4)
            display.target_format = window;
    } else if (known && info.num_texture_formats > 0) {
        const uint32_t first = info.texture_formats[0];
        if (!SDL_ISPIXELFORMAT_FOURCC(first) && SDL_BYTESPERPIXEL(first) == 4)
            display.target_format = first;
    }
    clear_back_buffer();
    return true;
}

std::string screen_title() {
    return display.window ? utf8_to_cp1250(SDL_GetWindowTitle(display.window)) : std::string();
}

bool screen_is_open() {
    return display.renderer != nullptr;
}
int screen_pixel_width() {
    return screen::width();
}
int screen_pixel_height() {
    return screen::height();
}

// With vsync on, the present itself waits for the vertical blank.
void flip_buffers(int) {
    if (!display.renderer) return;
    screen::flush_quads();
    SDL_RenderPresent(display.renderer);
    display.held_area = 0;
    ++display.flips;
    // Not cleared: what a flip leaves in the back buffer is undefined on
    // GPUs, but every frame starts by drawing the screen-sized sky over all
    // of it.
    if (headless()) advance_clock(internal::headless_flip_ms());
    // In 64 bits: n + 1 must not overflow for the largest n.
    if (display.frame_rate >= 1) sleep_ms(int(1000 / (int64_t(display.frame_rate) + 1)));
}

void set_frame_rate(int n) {
    if (display.active) display.frame_rate = std::max(n, 0);
}

void close_screen() {
    if (!display.renderer && !display.window && !display.back) return;
    screen::drop_queued_quads();
    drop_sprite_textures();
    drop_picture_textures();
    font_drop_textures();
    if (display.renderer) SDL_DestroyRenderer(display.renderer);
    if (display.back) SDL_FreeSurface(display.back);
    if (display.window) SDL_DestroyWindow(display.window);
    if (!headless()) SDL_ShowCursor(SDL_ENABLE);
    display.renderer = nullptr;
    display.back = nullptr;
    display.window = nullptr;
    display.width = 0;
    display.height = 0;
    display.software = false;
    display.target_format = SDL_PIXELFORMAT_ABGR8888;
    display.finish_gl = nullptr;
    display.held_area = 0;
}

}  // namespace pf
