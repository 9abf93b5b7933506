// The record counts a frame can bear: maps that hold many records of one
// list, built in memory, written by the game's writer and read back by its
// reader as a downloaded map would be, then played frame by frame at
// 1920 x 1080 (run_frame() itself, frame pacing off). Each case is measured
// at several counts; for each the bench prints the records written and
// loaded, the load's time, the status line, the first frame's time, the mean
// of the frames after it (simulation and drawing apart) and the worst.
//
// "spread" cases stand on the stress map's ground (bench/stress_world.h:
// 20000 triangles along a 16000 px wave): the soldiers of the soldier cases
// are spread over it, the other cases keep the stress map's 1000 soldiers of
// three teams (all important, none sleeps) and spread their records along it
// (the triangles make a longer band of that ground). "piled" cases put every
// record at one spot in the middle of the view, where 100 soldiers of two
// teams stand on a rock floor and see each other: the most a record costs.
//
// "spot" cases put every record at one and the same place, as a map made to
// freeze the game would: triangles whose corners lie far around the view
// (each covers the screen), pieces of one piece number or of many, ladders,
// guns, pickups, soldiers and helicopters. Each line also gives the sizes of
// the map's .dat and .pak files.
//
// Headless (SDL's dummy video driver, the software renderer into memory):
//   build-rel/bench_record_limits
// With the real renderer, in a window (under Xvfb: DISPLAY=:12):
//   build-rel/bench_record_limits --real
// Options: --case NAME (one case, or stress-map; default all), --counts
// A,B,C (default: a quarter, half, all of the list's limit and twice it; the
// spot cases their own), --frames N (default 5 after the first), --phases
// (the phases of the frames after the first), --plain (every draw drawn:
// none that later draws hide is left out), --base FOLDER. Build:
// cmake --build build-rel -j3 --target bench_record_limits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/renderer_info.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/list_limits.h"
#include "core/refused_pictures.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "bench/bench_support.h"
#include "bench/frame_phases.h"
#include "bench/stress_world.h"
#include "tools/worldgen/ground_band.h"

namespace {

using bench::Clock;
using bench::ms_since;

const char* const BASE = "save\\record_limits_bench";
constexpr int PIECE_IMAGE_SIZE = 64;
constexpr float PILE_FLOOR_Y = 2000;

// [SECTION] worlds

std::string numbered(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

void empty_lists() {
    empty_map_but_grenades();
    clear_list(grenade_list);
}

SoldierRecord& add_soldier(float x, float y, int team, const std::string& name) {
    SoldierRecord& s = *add_element(soldier_list);
    s.x = x, s.y = y, s.team = int8_t(team), s.name = name, s.health = 100;
    s.weapon = 1, s.has_rifle = 1, s.has_pistol = 1, s.route_step = -1;
    return s;
}

// The followed soldier, of team 0, stands where the view looks.
void follow(float x, float y) {
    SoldierRecord& s = add_soldier(x, y, 0, "Widz");
    s.important = 1;
    followed_unit_name = "Widz";
    player_name = "Varnel";  // not on the map: no mission ends
    scroll_x = -(x - float(screen_width) / 2);
    scroll_y = -(y - float(screen_height) / 2);
}

// The stress map's ground and soldiers, without its pieces and ladders.
void stress_ground(bool with_soldiers) {
    bench::build_stress_map();
    clear_list(terrain_piece_list);
    clear_list(ladder_list);
    if (!with_soldiers) clear_list(soldier_list);
    followed_unit_name = bench::STRESS_FOLLOWED;
    bench::centre_view_on_followed();
}

// A rock floor under the middle of the view and 100 soldiers of teams 1 and
// 2 on it, close enough to see each other.
void pile_ground(int soldiers) {
    empty_lists();
    map_width = 16000, map_height = 3000;
    TriangleRecord& t = *add_element(triangle_list);
    t.x1 = 0, t.y1 = PILE_FLOOR_Y, t.x2 = 16000, t.y2 = PILE_FLOOR_Y;
    t.x3 = 8000, t.y3 = PILE_FLOOR_Y + 500, t.material = 1;
    for (int i = 0; i < soldiers; ++i)
        add_soldier(7800 + float(i % 50) * 8, PILE_FLOOR_Y - 33 - float(i / 50 % 5) * 40, 1 + i % 2,
                    numbered("Kupa", i));
    follow(8000, PILE_FLOOR_Y - 33);
}

// Where piled records go: around the middle of the view, inside the crowd.
float pile_x(int i) {
    return 7900 + float(i % 200);
}
float pile_y(int i) {
    return PILE_FLOOR_Y - 60 + float(i % 40);
}

// The followed soldier is one of the n.
void soldiers_spread(int n) {
    stress_ground(false);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> along(100, bench::STRESS_MAP_WIDTH - 100);
    for (int i = 0; i < n - 1; ++i) {
        const float x = std::round(along(rng));
        add_soldier(x, worldgen::wavy_surface(x + 12) - 33, 1 + i % 3, numbered("S", i)).important =
            1;
    }
    follow(bench::STRESS_MAP_WIDTH / 2, worldgen::wavy_surface(bench::STRESS_MAP_WIDTH / 2) - 33);
}

void soldiers_piled(int n) {
    pile_ground(n - 1);
}

// Half of them asleep: sleepers are woken by enemies, so all are of one team
// and only those near the view wake.
void sleepers(int n) {
    soldiers_spread(1);
    std::mt19937 rng(8);
    std::uniform_real_distribution<float> along(100, bench::STRESS_MAP_WIDTH - 100);
    for (int i = 0; i < n - 1; ++i) {
        const float x = std::round(along(rng));
        const float y = worldgen::wavy_surface(x + 12) - 33;
        if (i % 2 == 0) {
            add_soldier(x, y, 1, numbered("A", i)).important = 1;
            continue;
        }
        DormantSoldierRecord& d = *add_element(dormant_soldier_list);
        d.x = x, d.y = y, d.team = 1, d.name = numbered("D", i), d.health = 100;
        d.route_step = -1;
    }
}

void add_helicopter(float x, float y, int i) {
    static const char* const models[] = {"cobra", "huey", "Schweizer"};
    HelicopterRecord& h = *add_element(helicopter_list);
    h.x = x, h.y = y, h.team = int8_t(1 + i % 3), h.model = models[i % 3];
    h.pilot_name = numbered("Pilot", i), h.has_pilot = 1, h.health = 100;
    h.rockets = 20, h.accuracy = 5, h.destination_x = float(i * 37 % 16000);
}

void helicopters_spread(int n) {
    stress_ground(true);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> along(200, bench::STRESS_MAP_WIDTH - 456);
    for (int i = 0; i < n; ++i) add_helicopter(std::round(along(rng)), 60, i);
}

void helicopters_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i)
        add_helicopter(7600 + float(i % 40) * 20, PILE_FLOOR_Y - 900 + float(i % 23) * 20, i);
}

// As many columns of the band as make n triangles, the soldiers spread over it.
void triangles_spread(int n) {
    empty_lists();
    const int columns = std::max(1, n / 50);
    worldgen::add_ground_band(columns, 40, 25, [](int c, int r) { return 1 + ((c + r) % 2) * 6; });
    map_width = float(columns) * 40, map_height = 3000;
    std::mt19937 rng(10);
    std::uniform_real_distribution<float> along(100, std::max(200.0f, map_width - 100));
    for (int i = 0; i < bench::STRESS_SOLDIERS; ++i) {
        const float x = std::round(along(rng));
        add_soldier(x, worldgen::wavy_surface(x + 12) - 33, 1 + i % 3, numbered("S", i)).important =
            1;
    }
    follow(map_width / 2, worldgen::wavy_surface(map_width / 2) - 33);
}

void triangles_piled(int n) {
    pile_ground(100);
    for (int i = 1; i < n; ++i) {
        TriangleRecord& t = *add_element(triangle_list);
        t.x1 = pile_x(i), t.y1 = PILE_FLOOR_Y - 100, t.x2 = pile_x(i) + 60;
        t.y2 = PILE_FLOOR_Y - 100, t.x3 = pile_x(i) + 30, t.y3 = PILE_FLOOR_Y - 40;
        t.material = int8_t(i % 2 == 0 ? 1 : 7);
    }
}

// The pieces' images: 64 x 64, ground in the lower half, for every id.
void make_piece_images() {
    for (int id = 1; id <= MAX_PIECE_ID; ++id)
        for (int layer = 1; layer <= 4; ++layer) {
            const int image = id + layer * TERRAIN_IMAGE_BAND;
            pf::create_sprite(image, PIECE_IMAGE_SIZE, PIECE_IMAGE_SIZE);
            pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
            if (!pf::start_drawing(pf::sprite_output(image))) continue;
            pf::draw_box(0, 0, PIECE_IMAGE_SIZE, PIECE_IMAGE_SIZE, COLOUR_KEY_MAGENTA);
            pf::draw_box(0, PIECE_IMAGE_SIZE / 2, PIECE_IMAGE_SIZE, PIECE_IMAGE_SIZE / 2,
                         pf::rgb(80, 60 + layer * 30, 40));
            pf::stop_drawing();
        }
}

TerrainPieceRecord& add_piece(float x, float y, int i) {
    TerrainPieceRecord& p = *add_element(terrain_piece_list);
    p.x = x, p.y = y, p.piece_id = float(1 + i % MAX_PIECE_ID);
    p.width = p.height = PIECE_IMAGE_SIZE;
    return p;
}

void pieces_spread(int n) {
    stress_ground(true);
    make_piece_images();
    for (int i = 0; i < n; ++i) {
        const float x = float(i) * (bench::STRESS_MAP_WIDTH / float(std::max(1, n)));
        add_piece(x, worldgen::wavy_surface(x) - 40, i);
    }
}

void pieces_piled(int n) {
    pile_ground(100);
    make_piece_images();
    for (int i = 0; i < n; ++i) add_piece(pile_x(i) - 100, PILE_FLOOR_Y - 64, i);
}

void ladders_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        LadderRecord& l = *add_element(ladder_list);
        l.x = pile_x(i), l.y = PILE_FLOOR_Y - 300, l.width = 40, l.height = 300;
    }
}

void guns_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        MountedGunRecord& g = *add_element(mounted_gun_list);
        g.x = pile_x(i), g.y = PILE_FLOOR_Y - 20;
    }
}

void pickups_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        PickupRecord& p = *add_element(pickup_list);
        p.x = pile_x(i), p.y = pile_y(i), p.amount = 50, p.kind = int8_t(i % 2);
    }
}

void bullets_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        BulletRecord& b = *add_element(bullet_list);
        b.x = pile_x(i), b.y = pile_y(i) - 100, b.team = int8_t(1 + i % 2);
        b.vx = float(i % 7) - 3, b.vy = 1;
    }
}

void rockets_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        RocketRecord& r = *add_element(rocket_list);
        r.x = pile_x(i), r.y = pile_y(i) - 300, r.angle = 180, r.team = int8_t(1 + i % 2);
        r.vy = 1;
    }
}

void guided_missiles_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        GuidedMissileRecord& g = *add_element(guided_missile_list);
        g.x = pile_x(i), g.y = pile_y(i) - 300, g.heading = 180, g.team = int8_t(1 + i % 2);
    }
}

void explosions_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        ExplosionRecord& e = *add_element(explosion_list);
        e.x = pile_x(i), e.y = pile_y(i) - 200, e.frame = float(i % 20);
    }
}

void smoke_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        SmokeRecord& s = *add_element(smoke_list);
        s.x = pile_x(i), s.y = pile_y(i), s.life = float(50 + i % 100);
    }
}

void blood_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        BloodDropRecord& b = *add_element(blood_list);
        b.x = pile_x(i), b.y = pile_y(i) - 100, b.direction = float(i % 360);
    }
}

void corpses_piled(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        CorpseRecord& c = *add_element(corpse_list);
        c.x = pile_x(i), c.y = pile_y(i) - 100, c.variant = int8_t(1 + i % 10);
    }
}

// [SECTION] one spot

// The middle of the view of the spot cases.
constexpr float SPOT_X = 8000, SPOT_Y = PILE_FLOOR_Y - 60;

// n triangles whose corners lie thousands of pixels around the view, each
// covering all of it, in turn of every material and a little apart.
void covering_triangles(int n) {
    empty_lists();
    map_width = 16000, map_height = 3000;
    for (int i = 0; i < n; ++i) {
        TriangleRecord& t = *add_element(triangle_list);
        const float dx = float(i % 13) * 7, dy = float(i % 11) * 5;
        t.x1 = SPOT_X - 4000 + dx, t.y1 = SPOT_Y - 3000 + dy;
        t.x2 = SPOT_X + 4000 - dy, t.y2 = SPOT_Y - 3000 + dx;
        t.x3 = SPOT_X + dx - dy, t.y3 = SPOT_Y + 5000;
        t.material = int8_t(1 + i % 10);
    }
    follow(SPOT_X, SPOT_Y);
}

// Four screen-sized pictures for a piece number: ground below a hill line,
// key colour above it, so that none of them hides what lies behind it.
void make_screen_piece_images(int id) {
    const int w = screen_width, h = screen_height;
    for (int layer = 1; layer <= 4; ++layer) {
        const int image = id + layer * TERRAIN_IMAGE_BAND;
        pf::create_sprite(image, w, h);
        pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
        if (!pf::start_drawing(pf::sprite_output(image))) continue;
        pf::draw_box(0, 0, w, h, COLOUR_KEY_MAGENTA);
        for (int x = 0; x < w; x += 8) {
            const int top = h / 2 + int(std::lround(std::sin(x / 90.0 + layer) * h / 6));
            pf::draw_box(x, top, 8, h - top, pf::rgb(70 + layer * 30, 90, 40 + (x / 8) % 3 * 20));
        }
        pf::stop_drawing();
    }
}

void pieces_shared_spot(int n) {
    pile_ground(100);
    make_screen_piece_images(1);
    for (int i = 0; i < n; ++i) {
        TerrainPieceRecord& p = *add_element(terrain_piece_list);
        p.x = SPOT_X - float(screen_width) / 2, p.y = SPOT_Y - float(screen_height) / 2;
        p.piece_id = 1, p.width = float(screen_width), p.height = float(screen_height);
    }
}

// Every piece number, each with four pictures as large as one load takes
// for all of them, the pieces all at one place.
void pieces_distinct_spot(int n) {
    pile_ground(100);
    const int ids = std::min(n, MAX_PIECE_ID);
    const int side = int(std::sqrt(double(LOAD_PIXEL_BUDGET) / (4.0 * std::max(ids, 1)))) & ~7;
    for (int id = 1; id <= ids; ++id)
        for (int layer = 1; layer <= 4; ++layer) {
            const int image = id + layer * TERRAIN_IMAGE_BAND;
            pf::create_sprite(image, side, side);
            pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
            if (!pf::start_drawing(pf::sprite_output(image))) continue;
            pf::draw_box(0, 0, side, side, COLOUR_KEY_MAGENTA);
            pf::draw_box(0, side / 2 - (id + layer) % 17, side, side / 2,
                         pf::rgb(60 + id % 50, 60 + layer * 30, 40 + id % 7 * 20));
            pf::stop_drawing();
        }
    for (int i = 0; i < n; ++i) {
        TerrainPieceRecord& p = *add_element(terrain_piece_list);
        p.x = SPOT_X - float(side) / 2, p.y = SPOT_Y - float(side) / 2;
        p.piece_id = float(1 + i % std::max(ids, 1)), p.width = p.height = float(side);
    }
}

void ladders_spot(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        LadderRecord& l = *add_element(ladder_list);
        l.x = SPOT_X, l.y = PILE_FLOOR_Y - 300, l.width = 40, l.height = 300;
    }
}

void guns_spot(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        MountedGunRecord& g = *add_element(mounted_gun_list);
        g.x = SPOT_X, g.y = PILE_FLOOR_Y - 20;
    }
}

void pickups_spot(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) {
        PickupRecord& p = *add_element(pickup_list);
        p.x = SPOT_X, p.y = SPOT_Y, p.amount = 50, p.kind = int8_t(i % 2);
    }
}

// Two teams at one place: every soldier sees every other.
void soldiers_spot(int n) {
    pile_ground(0);
    for (int i = 0; i < n - 1; ++i)
        add_soldier(SPOT_X, PILE_FLOOR_Y - 33, 1 + i % 2, numbered("Kupa", i));
}

void helicopters_spot(int n) {
    pile_ground(100);
    for (int i = 0; i < n; ++i) add_helicopter(SPOT_X - 128, PILE_FLOOR_Y - 600, i);
}

// The demo map's name made long; its records as the demo has them.
void long_map_name(int n) {
    read_map_file("mapy\\demo");
    map_name = text(size_t(std::max(n, 0)), 'a');
}

struct Case {
    const char* name;
    ListKind list;
    void (*build)(int n);
    std::vector<int> counts = {};  // empty: a quarter, half, all of the limit and twice it
};

const Case CASES[] = {
    {"soldiers-spread", ListKind::Soldiers, soldiers_spread},
    {"soldiers-piled", ListKind::Soldiers, soldiers_piled},
    {"sleepers", ListKind::Soldiers, sleepers},
    {"helicopters-spread", ListKind::Helicopters, helicopters_spread},
    {"helicopters-piled", ListKind::Helicopters, helicopters_piled},
    {"triangles-spread", ListKind::Triangles, triangles_spread},
    {"triangles-piled", ListKind::Triangles, triangles_piled},
    {"pieces-spread", ListKind::TerrainPieces, pieces_spread},
    {"pieces-piled", ListKind::TerrainPieces, pieces_piled},
    {"ladders-piled", ListKind::Ladders, ladders_piled},
    {"mounted-guns-piled", ListKind::MountedGuns, guns_piled},
    {"pickups-piled", ListKind::Pickups, pickups_piled},
    {"bullets-piled", ListKind::Bullets, bullets_piled},
    {"rockets-piled", ListKind::Rockets, rockets_piled},
    {"guided-missiles-piled", ListKind::GuidedMissiles, guided_missiles_piled},
    {"explosions-piled", ListKind::Explosions, explosions_piled},
    {"smoke-piled", ListKind::Smoke, smoke_piled},
    {"blood-piled", ListKind::Blood, blood_piled},
    {"corpses-piled", ListKind::Corpses, corpses_piled},
    {"demo-map", ListKind::Triangles, [](int) { read_map_file("mapy\\demo"); }, {0}},
    {"covering-triangles", ListKind::Triangles, covering_triangles, {1, 10, 20, 100, 1000, 100000}},
    {"pieces-shared-spot", ListKind::TerrainPieces, pieces_shared_spot, {TERRAIN_PIECE_LIMIT}},
    {"pieces-distinct-spot", ListKind::TerrainPieces, pieces_distinct_spot, {TERRAIN_PIECE_LIMIT}},
    {"ladders-spot", ListKind::Ladders, ladders_spot, {LADDER_LIMIT}},
    {"mounted-guns-spot", ListKind::MountedGuns, guns_spot, {MOUNTED_GUN_LIMIT}},
    {"pickups-spot", ListKind::Pickups, pickups_spot, {1000, PICKUP_LIMIT}},
    {"soldiers-spot", ListKind::Soldiers, soldiers_spot, {1000, SOLDIER_LIMIT}},
    {"helicopters-spot", ListKind::Helicopters, helicopters_spot, {HELICOPTER_LIMIT}},
    {"long-map-name", ListKind::Triangles, long_map_name, {10 << 20}},
};

// [SECTION] measuring

struct Options : bench::GameOptions {
    std::string only;
    std::vector<int> counts;
    bool phases = false;
    bool plain = false;
};

uint64_t file_bytes(const std::string& name) {
    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(pf::host_path(name), error);
    return error ? 0 : uint64_t(bytes);
}

void measure(const Case& c, int n, const Options& options) {
    const int frames = options.frames;
    c.build(n);
    const int32_t built = list_records(c.list);
    // The builder's view is the one the file keeps.
    if (!write_map_file(BASE)) {
        std::printf("  %-22s %8d: the map could not be written\n", c.name, n);
        return;
    }
    const uint64_t dat = file_bytes(std::string(BASE) + ".dat");
    const uint64_t pak = file_bytes(std::string(BASE) + ".pak");
    status_message.clear();
    const Clock::time_point loading = Clock::now();
    read_map_file(BASE);
    const double load_ms = ms_since(loading);
    const int32_t loaded = list_records(c.list);
    const std::string message = status_message;

    const Clock::time_point first = Clock::now();
    const bool going = bench::run_frames(0, 1, {}).frames == 1;
    const double first_ms = ms_since(first);
    const bench::FrameRun after = going ? bench::run_frames(0, frames, {}) : bench::FrameRun{};
    const double n_after = std::max(1, after.frames);
    std::printf(
        "  %-22s %7d written %7d loaded: .dat %9.1f KB, .pak %9.1f KB, load %7.1f ms, first frame "
        "%8.1f ms, then %8.1f ms (simulation %8.1f, drawing %8.1f), worst %8.1f ms\n",
        c.name, built, loaded, double(dat) / 1024, double(pak) / 1024, load_ms, first_ms,
        after.total_ms / n_after, bench::phase_kind_ms(bench::SIMULATION) / n_after,
        bench::phase_kind_ms(bench::DRAWING) / n_after, after.worst_work_ms);
    if (!message.empty()) std::printf("      status line: \"%s\"\n", message.c_str());
    if (options.phases && after.frames > 0) bench::print_frame_run(after, 1.0);
}

// The stress map whole, with the battle's 100 helicopters: every list must
// come back from the file as it was written.
void load_the_stress_map() {
    bench::build_stress_map();
    for (int i = 0; i < 100; ++i) add_helicopter(200 + float(i) * 150, 60, i);
    int32_t written[LIST_KINDS];
    for (int k = 0; k < LIST_KINDS; ++k) written[k] = list_records(ListKind(k));
    if (!write_map_file(BASE)) {
        std::printf("stress map: could not be written\n");
        return;
    }
    const Clock::time_point loading = Clock::now();
    read_map_file(BASE);
    const double load_ms = ms_since(loading);
    bool whole = last_load_note.empty();
    for (int k = 0; k < LIST_KINDS; ++k) whole = whole && written[k] == list_records(ListKind(k));
    std::printf(
        "stress map (%d soldiers, %d helicopters, %d triangles, %d pieces, %d ladders): "
        "load %.1f ms, %s\n",
        written[int(ListKind::Soldiers)], written[int(ListKind::Helicopters)],
        written[int(ListKind::Triangles)], written[int(ListKind::TerrainPieces)],
        written[int(ListKind::Ladders)], load_ms, whole ? "loaded whole" : "NOT WHOLE");
}

std::vector<int> read_counts(const char* text) {
    std::vector<int> counts;
    for (const char* p = text; *p;) {
        counts.push_back(std::max(0, std::atoi(p)));
        while (*p && *p != ',') ++p;
        if (*p == ',') ++p;
    }
    return counts;
}

Options read_options(int argc, char** argv) {
    Options o;
    o.frames = 5;
    for (int i = 1; i < argc; ++i) {
        if (bench::read_game_option(argc, argv, i, o)) continue;
        const std::string arg = argv[i];
        if (arg == "--case" && i + 1 < argc)
            o.only = argv[++i];
        else if (arg == "--phases")
            o.phases = true;
        else if (arg == "--plain")
            o.plain = true;
        else if (arg == "--counts" && i + 1 < argc)
            o.counts = read_counts(argv[++i]);
        else
            std::printf("unknown option %s\n", arg.c_str());
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = read_options(argc, argv);
    if (!bench::start_full_hd_game(options.real, options.base)) return 1;
    pf::set_draw_culling(!options.plain);
    std::printf("record counts at 1920 x 1080, %s (%s), %s; %d frames after the first\n",
                options.real ? "real renderer" : "headless", pf::renderer_info().name.c_str(),
                options.plain ? "every draw drawn" : "hidden draws left out", options.frames);
    if (options.only.empty() || options.only == "stress-map") load_the_stress_map();
    for (const Case& c : CASES) {
        if (!options.only.empty() && options.only != c.name) continue;
        const int limit = list_limit(c.list);
        std::vector<int> counts = options.counts;
        if (counts.empty()) counts = c.counts;
        if (counts.empty()) counts = {limit / 4, limit / 2, limit, 2 * limit};
        std::printf("%s (limit %d)\n", c.name, limit);
        for (int n : counts) {
            measure(c, n, options);
            if (pf::program_ended()) return 0;
        }
    }
    pf::delete_file(std::string(BASE) + ".dat");
    pf::delete_file(std::string(BASE) + ".pak");
    pf::shutdown_and_exit();
    return 0;
}
