#include "platform/system.h"

#include <SDL.h>

#include "platform/internal.h"
#include "platform/quit_request.h"

namespace pf {

namespace {
bool ended = false;
bool sdl_started = false;
HeadlessConfig headless_settings;
bool headless_on = false;
uint32_t flip_ms = 0;
std::string base;
std::string forced_video_driver;
}  // namespace

void enable_headless(const HeadlessConfig& config) {
    headless_settings = config;
    headless_on = true;
    flip_ms = 0;
}

void disable_headless() {
    headless_on = false;
}
bool headless() {
    return headless_on;
}
void set_flip_ms(uint32_t ms) {
    flip_ms = ms;
}
void force_video_driver(const std::string& driver) {
    forced_video_driver = driver;
}

namespace internal {
const HeadlessConfig& headless_config() {
    return headless_settings;
}
uint32_t headless_flip_ms() {
    return flip_ms;
}
const std::string& base_folder() {
    return base;
}
}  // namespace internal

void platform_set_up() {
    ended = false;
    if (headless_on) {
        // The dummy drivers need no display and no sound card.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint("SDL_AUDIODRIVER", "dummy");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else if (!forced_video_driver.empty()) {
        // Over the environment variable, which the display still reads as
        // the user's choice.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, forced_video_driver.c_str(),
                                SDL_HINT_OVERRIDE);
    }
    if (headless_on && !headless_settings.base_folder.empty()) {
        base = headless_settings.base_folder;
    } else {
        char* path = SDL_GetBasePath();
        base = path ? path : "./";
        SDL_free(path);
    }
    if (base.empty() || base.back() != '/') base.push_back('/');
    // Before SDL's event queue starts, so that SDL leaves the signals to us.
    internal::quit_set_up();
    if (!sdl_started) {
        SDL_Init(0);
        sdl_started = true;
    }
    internal::clock_set_up();
    internal::files_set_up();
    internal::picture_memory_set_up();
    internal::graphics_set_up();
    internal::input_set_up();
    internal::sound_set_up();
}

void shutdown_and_exit() {
    if (ended) return;
    // While SDL's handlers, if it had any, are still where we found them.
    internal::quit_release();
    internal::sound_release();
    internal::input_release();
    internal::graphics_release();
    internal::files_release();
    if (sdl_started) {
        SDL_Quit();
        sdl_started = false;
    }
    ended = true;
}

bool program_ended() {
    return ended;
}

}  // namespace pf
