// make_demo_map <game folder>: builds the shipped mission "mapy\demo.dat" with
// "mapy\demo.pak" in the world model and writes it with the game's own map
// writer. The folder must already hold the terrain sets ("tereny") and the
// decoration images ("ozdobki"); the empty "save" folder is made beside them.
#include <cstdio>
#include <string>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace {

// The view on the player (as the camera follow places it with the pointer at
// the centre of the screen) and the pointer at the centre.
void set_header() {
    map_name = "demo";
    map_width = demo::MAP_WIDTH;
    map_height = demo::MAP_HEIGHT;
    player_name = "Varnel";
    followed_unit_name = "Varnel";
    mouse_x = demo::SCREEN_W / 2;
    mouse_y = demo::SCREEN_H / 2;
    for (SoldierRecord& s : soldier_list)
        if (s.name == player_name) {
            scroll_x = float(demo::SCREEN_W / 2) - (s.x + 17);
            scroll_y = float(demo::SCREEN_H / 2) - (s.y + 16);
        }
}

bool build_map() {
    const demo::Ground ground = demo::make_ground();
    demo::add_ground_triangles(ground);
    demo::add_water(ground);
    demo::Pieces pieces;
    if (!demo::add_terrain_pieces(pieces)) return false;
    demo::add_cave_ledge(pieces);
    demo::add_ladders(pieces);
    demo::add_waypoints(ground, pieces);
    demo::add_soldiers(ground);
    demo::add_helicopters(ground, pieces);
    demo::add_mounted_guns(pieces);
    demo::add_pickups(ground, pieces);
    if (!demo::add_decorations(ground)) return false;
    set_header();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_map <game folder>\n");
        return 2;
    }
    pf::HeadlessConfig config;
    config.base_folder = std::string(argv[1]) + "/";
    pf::enable_headless(config);
    pf::platform_set_up();
    bool ok = pf::init_display() && pf::enable_image_decoder(pf::ImageDecoder::Png);

    clear_world_model();
    create_world_model();
    set_default_settings();
    scan_decoration_images();

    ok = ok && build_map();
    pf::create_folder("mapy");
    pf::create_folder("save");
    ok = ok && write_map_file("mapy\\demo");
    if (!ok) std::fprintf(stderr, "make_demo_map: the demo map was not written\n");
    pf::shutdown_and_exit();
    return ok ? 0 : 1;
}
