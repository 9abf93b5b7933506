/*
 * Drives the map editor through the real frame loop of a GameHarness. A test first gets a folder
 * of shipped assets from give_shipped_assets, or a ShippedGame that does this before start-up. It
 * then calls empty_the_world and open_editor, and acts through page buttons and the pointer. The
 * menu bar is rebuilt here from two parallel tables of labels and x positions. Pointer helpers
 * place the pointer, press or release buttons, and run whole frames, so each input is seen the way
 * a mouse would deliver it. Screen coordinates and read-back colours let a test check what the
 * editor drew.
 */
#include "tests/support/editor_driver.h"

#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

namespace fs = std::filesystem;

namespace {

const std::string_view MENU_BAR_LABELS[] = {" Mapa "_pl,     " Teren "_pl,      " Trójkąt "_pl,
                                            " Żołnierz "_pl, " Helikopter "_pl, " Waypoint "_pl,
                                            " Inne "_pl,     " Ozdobki "_pl,    " Puste===== "_pl,
                                            "* Stop"_pl,     "Start *"_pl};
// Left edges of the bar buttons, in the same order as MENU_BAR_LABELS; both arrays must keep
// eleven entries each.
const int MENU_BAR_X[] = {10, 80, 150, 220, 300, 380, 470, 520, 600, 700, 750};

// A point that no widget of the bar or of a page covers.
void point_at_nothing() {
    point_at(screen_width - 5, screen_height / 2);
}

}  // namespace

void give_shipped_assets(const GameHarness& game, bool demo_map) {
    const fs::path built(BELMORAK_BUILD_DIR);
    for (const char* shared : {"grafa", "dzwieki", "ozdobki"})
        fs::create_directory_symlink(built / shared, game.path(shared));
    fs::create_directories(game.path("tereny"));
    // Here the folder itself is real and each set inside it is a link, so a test can add its own
    // sets next to the shipped ones.
    for (const fs::directory_entry& set : fs::directory_iterator(built / "tereny"))
        fs::create_directory_symlink(set.path(),
                                     game.path("tereny/" + set.path().filename().string()));
    fs::create_directories(game.path("mapy"));
    fs::create_directories(game.path("save"));
    if (demo_map)
        for (const char* file : {"demo.dat", "demo.pak"})
            fs::copy_file(built / "mapy" / file, game.path(std::string("mapy/") + file));
}

ShippedGame::ShippedGame(bool demo_map, pf::HeadlessConfig config) : GameHarness(config, false) {
    // The assets must be in place before start(), since start-up reads the folder, which is why
    // the base constructor is told not to start.
    give_shipped_assets(*this, demo_map);
    start();
}

void empty_the_world() {
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(helicopter_list);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(mounted_gun_list);
    clear_list(ladder_list);
    clear_list(pickup_list);
    clear_list(bullet_list);
    clear_list(rocket_list);
    clear_list(grenade_list);
    clear_list(guided_missile_list);
    clear_list(explosion_list);
    clear_list(corpse_list);
    clear_list(smoke_list);
    clear_list(blood_list);
    // The link table is cleared over the old range before waypoint_last is reset to -1; in the
    // other order the loop would run over no entries.
    for (int32_t a = 0; a <= waypoint_last; ++a)
        for (int32_t b = 0; b <= waypoint_last; ++b) waypoint_links.at(a, b) = 0;
    waypoint_last = -1;
    link_start_waypoint = -1;
    back_decoration_last = front_decoration_last = -1;
    scroll_x = scroll_y = 0;
}

LabelBox menu_bar_button(int index) {
    // Buttons are numbered from 1: index 10 reads entry 9, x 700, "* Stop". Indexes outside 1 to
    // 11 read past the tables.
    const int i = index - 1;
    return label_box(MENU_BAR_X[i], 10, text(MENU_BAR_LABELS[i]));
}

void open_editor(GameHarness& game, bool stop, EditorView view) {
    // The pointer is moved off every widget and both buttons are released first, so the two frames
    // of the F2 tap click nothing.
    point_at_nothing();
    release_button(1);
    release_button(2);
    game.tap(KEY_F2);
    if (stop) {
        // Stopping needs a click on the bar and one more frame with the pointer away, so that the
        // editor no longer sees it over the button.
        click(game, menu_bar_button(10));
        point_at_nothing();
        game.frame();
    }
    // Scroll is set after the frames have run, so no frame run by this call can move it again.
    if (view == EditorView::AtOrigin) scroll_x = scroll_y = 0;
}

void open_editor_on_empty_world(GameHarness& game, bool running) {
    empty_the_world();
    // Stop is the opposite of running: by default the world is emptied and stopped.
    open_editor(game, !running, EditorView::AtOrigin);
}

void choose_page(GameHarness& game, int page) {
    click(game, menu_bar_button(page));
    point_at_nothing();
    game.frame();
}

void rest_at(GameHarness& game, int x, int y) {
    point_at(x, y);
    game.frame();
}

void rest_away(GameHarness& game) {
    point_at_nothing();
    game.frame();
}

void press_at(GameHarness& game, const LabelBox& box, int button) {
    press_at(game, box.centre_x(), box.centre_y(), button);
}

void press_at(GameHarness& game, int x, int y, int button) {
    point_at(x, y);
    hold_button(button);
    // Two frames: one with the button down, then one with it up, so the editor sees both the press
    // and the release.
    game.frame();
    release_button(button);
    game.frame();
}

void hold_on(GameHarness& game, const LabelBox& box, int frames, int button) {
    point_at(box);
    hold_button(button);
    // The release takes one more frame, so the call runs frames + 1 frames in all.
    for (int i = 0; i < frames; ++i) game.frame();
    release_button(button);
    game.frame();
}

void drag_by(GameHarness& game, int dx, int dy, int button) {
    // The button is left held after the frame, so several calls in a row make one continuous drag.
    hold_button(button);
    pf::script_mouse_motion(dx, dy);
    game.frame();
}

int screen_x_of(float world_x) {
    // Adds the scroll and rounds to the nearest whole pixel: world x 10.4 with scroll_x -3 gives
    // 7.4, so pixel 7.
    return int(std::nearbyint(double(world_x) + double(scroll_x)));
}
int screen_y_of(float world_y) {
    return int(std::nearbyint(double(world_y) + double(scroll_y)));
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    // Red is the low byte, green the next, and blue what lies above bit 16.
    return out << "rgb(" << (c.v & 255) << "," << ((c.v >> 8) & 255) << "," << (c.v >> 16) << ")";
}

Rgb pixel(int x, int y) {
    return Rgb{pf::screen_pixel(x, y)};
}
