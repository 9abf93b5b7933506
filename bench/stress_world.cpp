/*
 * Builds the stress world that the frame benches share and gathers the helpers around it: opening
 * the screen at a size, centring the view, a full-HD start, and timing world drawing step by step.
 * build_stress_map clears the lists it fills, then lays the ground triangles, gives each terrain
 * piece its four drawn images, and adds ladders and soldiers. Every position and image comes from
 * one fixed-seed generator, so each call rebuilds the same world. start_full_hd_game runs platform
 * choice, start-up, phase observation and screen opening in that order. print_draw_world_steps
 * calls the drawing steps itself instead of draw_world.
 */
#include "bench/stress_world.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/decorations.h"
#include "rendering/effects_drawing.h"
#include "rendering/ladders.h"
#include "rendering/snow_drawing.h"
#include "rendering/terrain_pieces.h"
#include "rendering/triangles.h"
#include "rendering/units_drawing.h"
#include "rendering/visibility.h"
#include "rendering/world_drawing.h"

#include "bench/bench_support.h"
#include "bench/frame_phases.h"
#include "tools/worldgen/ground_band.h"

namespace bench {

namespace {

using worldgen::wavy_surface;

constexpr int PIECE_SIZE = 256;

// Makes piece n's four layer images, numbered n + layer * TERRAIN_IMAGE_BAND for layers 1 to 4.
// The ground line is drawn once per piece, between 60 and 180 pixels from the top, so all four
// layers share it and line up. Only the colour changes with n and the layer.
void make_piece_images(int n, std::mt19937& rng) {
    const int top = std::uniform_int_distribution<int>(60, 180)(rng);
    for (int layer = 1; layer <= 4; ++layer) {
        const int image = n + layer * TERRAIN_IMAGE_BAND;
        pf::create_sprite(image, PIECE_SIZE, PIECE_SIZE);
        pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
        // When drawing cannot start, the image stays created but blank, and the loop goes on to
        // the next layer.
        if (!pf::start_drawing(pf::sprite_output(image))) continue;
        // Filling with the key colour first leaves everything above the ground line transparent.
        pf::draw_box(0, 0, PIECE_SIZE, PIECE_SIZE, COLOUR_KEY_MAGENTA);
        const uint32_t colour = pf::rgb(40 + n % 200, 50 * layer, 40 + (n * 7) % 200);
        pf::draw_box(0, top, PIECE_SIZE, PIECE_SIZE - top, colour);
        pf::draw_box(PIECE_SIZE / 2, top - 40, 20, 40, colour);  // a post to bump into
        pf::stop_drawing();
    }
}

}  // namespace

void build_stress_map() {
    std::mt19937 rng(2024);
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(ladder_list);
    clear_list(helicopter_list);
    clear_list(bullet_list);
    back_decoration_last = front_decoration_last = -1;
    waypoint_last = -1;
    map_width = STRESS_MAP_WIDTH, map_height = STRESS_MAP_HEIGHT;

    // Columns of 40 pixels, rows of 40, two triangles to a cell: 20000,
    // water here and there in the upper rows.
    worldgen::add_ground_band(400, 40, 25, [](int c, int r) {
        // The band of five rows picks the entry, shifted by one for each column. For example,
        // column 2, row 7 gives (1 + 2) % 6 = 3, which is material 10.
        const int solid[] = {7, 1, 1, 10, 9, 8};
        return solid[(r / 5 + c) % 6];
    });
    for (int n = 1; n <= STRESS_PIECES; ++n) {
        make_piece_images(n, rng);
        TerrainPieceRecord* p = add_element(terrain_piece_list);
        // The spacing is 16000 / 300, about 53.3 pixels, while each piece is 256 wide, so
        // neighbouring pieces overlap. Each piece's top sits 200 pixels above the surface at its
        // left edge.
        p->x = float(n - 1) * (STRESS_MAP_WIDTH / STRESS_PIECES);
        p->y = wavy_surface(p->x) - 200;
        // The piece_id n matches the images that make_piece_images(n) just drew.
        p->piece_id = float(n);
        p->width = p->height = PIECE_SIZE;
    }
    worldgen::add_surface_ladders(STRESS_LADDERS, STRESS_MAP_WIDTH);
    // Three teams (0 keeps still), armed, a fifth by parachute; none is the
    // player, so no mission ends. All are important: none becomes dormant.
    std::uniform_real_distribution<float> along(100, STRESS_MAP_WIDTH - 100), above(0, 600);
    for (int i = 0; i < STRESS_SOLDIERS; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        // Soldier 500 is named Stress500, which is STRESS_FOLLOWED. He is put at the map's centre,
        // x 8000, where centre_view_on_followed looks.
        s->x = i == STRESS_SOLDIERS / 2 ? STRESS_MAP_WIDTH / 2 : std::round(along(rng));
        // A soldier whose index divides by 3 starts 33 pixels above the surface at x + 12. The
        // others start up to 600 pixels higher and fall.
        s->y = wavy_surface(s->x + 12) - 33 - (i % 3 == 0 ? 0 : std::round(above(rng)));
        s->name = "Stress" + std::to_string(i);
        s->team = int8_t(i == STRESS_SOLDIERS / 2 ? 0 : i % 3);
        s->health = 100;
        s->important = 1;
        s->has_parachute = int8_t(i % 5 == 0);
        s->has_pistol = 1;
        s->has_rifle = int8_t(i % 2);
        s->route_step = -1;
    }
    followed_unit_name = STRESS_FOLLOWED;
    player_name = "Varnel";
}

void centre_view_on_followed() {
    // For example, at 1920 wide the view's centre lands on x 8000 with scroll_x = -(8000 - 960) =
    // -7040. The surface there is centred vertically in the same way.
    scroll_x = -(STRESS_MAP_WIDTH / 2 - float(screen_width) / 2);
    scroll_y = -(wavy_surface(STRESS_MAP_WIDTH / 2) - float(screen_height) / 2);
}

bool set_screen_size(int width, int height) {
    // On failure, screen_width and screen_height keep their earlier values.
    if (!pf::open_screen(width, height, 32, " 'Belmorak' (Varnel)Oskeryn Dralvenko")) return false;
    screen_width = width;
    screen_height = height;
    return true;
}

bool start_full_hd_game(bool real, const std::string& base) {
    choose_full_hd_platform(real, base);
    // A failed start returns false here without a message of its own.
    if (!start_game()) return false;
    observe_frame_phases();
    frame_time_ms = 0;  // no pacing sleep
    simulation_running = 1;
    if (!set_screen_size(1920, 1080)) {
        std::printf("cannot open the screen at 1920 x 1080\n");
        return false;
    }
    return true;
}

void print_draw_world_steps(int frames) {
    Step steps[] = {
        {"triangle grid", prepare_line_of_sight},
        {"sky", draw_sky},
        {"back decorations", draw_back_decorations},
        {"snow", update_and_draw_snow},
        {"terrain pieces, back", draw_terrain_pieces_back},
        {"ladders", draw_ladders},
        {"units and projectiles (quads)", draw_units_and_projectiles},
        {"triangles (quads)", draw_triangles},
        {"smoke, pickups, corpses", draw_smoke_pickups_corpses},
        {"map border, bullets, blood", draw_map_border_bullets_blood},
        {"front decorations", draw_front_decorations},
        {"soldier names", draw_soldier_names},
        {"terrain pieces, front", draw_terrain_pieces_front},
    };
    for (int f = 0; f < frames; ++f) {
        run_steps(steps);
        // The flip falls outside the timed steps, so it does not count toward any step's time.
        pf::flip_buffers(0);
    }
    std::printf("  draw_world step by step (its steps called one by one, %d frames):\n", frames);
    print_steps(steps, frames);
}

}  // namespace bench
