/*
 * Takes the program from nothing to its first frame: the world model is cleared and rebuilt, the
 * platform services open in a fixed order, the screen takes the first desktop's size and depth,
 * and then the demo map, file lists, terrain sets and images are loaded. A failing service other
 * than sound shows its box and takes the common exit, and start_up returns false. A failing sound
 * service only sets sound_enabled to 0, so load_sounds is skipped.
 */
#include "game/startup.h"

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/mouse.h"
#include "platform/quads.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/exits.h"
#include "core/images.h"
#include "core/scan_codes.h"
#include "core/snow.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"

namespace {

constexpr const char* SCREEN_TITLE = " 'Belmorak' (Varnel)Oskeryn Dralvenko";

// The platform services in the order they are opened, with the text of the
// box a failure shows.
struct Service {
    // Opens the service; false means it failed.
    bool (*open)();
    // Shown as the body of the "Error" box.
    const char* failure_text;
};

const Service SERVICES_BEFORE_SOUND[] = {
    {pf::init_display, "ErrorSprite"},
    {pf::init_quads, "ErrorSprite3D"},
    {[] { return pf::enable_image_decoder(pf::ImageDecoder::Tga); }, "ErrorTGAImageDecoder"},
    {[] { return pf::enable_image_decoder(pf::ImageDecoder::Tiff); }, "ErrorTIFFImageDecoder"},
    {[] { return pf::enable_image_decoder(pf::ImageDecoder::Png); }, "ErrorPNGImageDecoder"},
    {[] { return pf::enable_image_decoder(pf::ImageDecoder::Jpeg); }, "ErrorJPEGImageDecoder"},
    {pf::init_keyboard, "ErrorKeyboard"},
    {pf::init_mouse, "ErrorMouse"},
};

const Service SERVICES_AFTER_SOUND[] = {
    {[] { return pf::enable_sound_decoder(pf::SoundDecoder::Ogg); }, "ErrorOGGSoundDecoder"},
    {[] { return pf::enable_sound_decoder(pf::SoundDecoder::Flac); }, "ErrorFLACSoundDecoder"},
};

// The false after common_exit lets start_up stop at once instead of opening later services.
bool open_or_end(const Service& service) {
    if (service.open()) return true;
    pf::show_message("Error", service.failure_text);
    common_exit();
    return false;
}

// A failing sound service is reported, and the game goes on silent.
void open_sound() {
    if (pf::init_sound()) return;
    pf::show_message("Error", "ErrorSound");
    sound_enabled = 0;
}

}  // namespace

void start_up_map_load() {
    read_map_file("mapy\\demo");
}

bool start_up() {
    clear_world_model();
    pf::platform_set_up();
    create_world_model();
    sound_enabled = 1;

    // Sound opens between these two lists, after keyboard and mouse and before its decoders.
    for (const Service& service : SERVICES_BEFORE_SOUND)
        if (!open_or_end(service)) return false;
    // A tap of End shorter than a frame still ends the game.
    pf::quit_on_key(KEY_END);
    open_sound();
    for (const Service& service : SERVICES_AFTER_SOUND)
        if (!open_or_end(service)) return false;

    // Sound is loaded only when it opened.
    if (sound_enabled == 1) load_sounds();
    set_default_settings();

    pf::count_desktops();
    // Desktop 0 gives the full-screen size used by the camera clamp.
    screen_width = pf::desktop_width(0);
    screen_height = pf::desktop_height(0);
    screen_depth = pf::desktop_depth(0);
    pf::open_screen(screen_width, screen_height, screen_depth, SCREEN_TITLE);

    start_up_map_load();
    rescan_file_lists();
    scan_terrain_sets();
    scan_decoration_images();
    load_images();
    if (snow_enabled == 1) seed_snow_at_start_up();
    return true;
}
