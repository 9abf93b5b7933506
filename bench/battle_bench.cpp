// The full game under a battle, frame by frame: the stress map
// (bench/stress_world.h: 20000 triangles, 300 terrain pieces, 100 ladders)
// with its 1000 soldiers made three fighting teams, the seven weapons spread
// over them (rifle, bazooka, machine gun, shotgun, pistol, guided missile,
// grenade, each with its ammunition), and 100 helicopters of the teams, each
// with a computer pilot, most in the pilots' band near the top of the map
// where they fight each other with gun and rockets, a third of them carrying
// two of the soldiers. Every frame is run_frame() itself at 1920 x 1080,
// timed phase by phase (bench/frame_phases.h).
//
// The same frames then run a second time from the same world and the same
// random seed with the plain methods: every bullet against every triangle,
// piece and soldier, every soldier's probes against every triangle and piece,
// every soldier against every soldier for targeting, every sight line
// against every triangle, every helicopter against every triangle, bullet
// and rocket, every blood drop, corpse, grenade, rocket, guided missile,
// package and mounted gun against every triangle. The world and the next random
// draw are hashed after every frame; the hashes of the frames both runs made must be equal. Both
// runs' times and their ratio are printed.
//
// To keep the fight going as long as the bench runs, before every frame
// (both runs alike): a soldier or helicopter below 40 health is healed to
// 100, and a launcher or grenade hand that is about to run dry is filled
// again. A soldier who dies all the same (a blast can take more than 40 in
// one frame) is replaced by a fresh one of his kind dropped by parachute.
// Nothing else is touched: the soldiers aim, move, fire, get hit and bleed as
// in play, and none becomes dormant (all are important, as in the stress
// map), which costs more than play, where far soldiers sleep.
//
// Headless (SDL's dummy video driver, the software renderer into memory):
//   build-rel/bench_battle
// With the real renderer (a real window; here under Xvfb):
//   Xvfb :59 -screen 0 1920x1080x24 &
//   env -u SDL_VIDEODRIVER DISPLAY=:59 build-rel/bench_battle --real
// Options: --real or --headless (or BELMORAK_BENCH_RENDERER=real), --frames N
// (default 200), --plain-frames N (default 3: a plain frame takes seconds),
// --warm-up N (default 30 frames before the measured ones, through the grids
// in both runs, so that the fight has begun), --plain-mask N (which methods
// the second run takes the plain way, the sum of 1 targeting and sight
// lines, 2 bullets, 4 probes, 8 helicopters, 16 the point tests of the
// effects and projectiles; default 31, all), --base FOLDER (default: the program's folder). Build:
// cmake --build build-rel -j3 --target bench_battle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/renderer_info.h"
#include "platform/system.h"
#include "platform/workers.h"

#include "core/snow.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/weapons/weapons.h"

#include "bench/bench_support.h"
#include "bench/compare.h"
#include "bench/frame_phases.h"
#include "bench/stress_world.h"
#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/helicopter_field.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::Clock;
using bench::ms_between;
using worldgen::mix;
using worldgen::wavy_surface;

constexpr int HELICOPTERS = 100, CARRYING = 33, RIDERS = 2;
constexpr uint64_t SEED = 2024;
constexpr int8_t HEALED_BELOW = 40;
const char* const MODELS[] = {"cobra", "huey", "Schweizer"};

// [SECTION] the battle

// What soldier i carries: his weapon in hand (1 to 7 by turns), the pistol
// besides, and the ammunition of his weapon.
void arm(SoldierRecord& s, int i) {
    s.weapon = int8_t(1 + i % 7);
    s.weapon_ready = 100;
    s.has_pistol = 1;
    s.has_rifle = int8_t(s.weapon == WEAPON_RIFLE || i % 2 == 0);
    s.has_machine_gun = int8_t(s.weapon == WEAPON_MACHINE_GUN);
    s.has_shotgun = int8_t(s.weapon == WEAPON_SHOTGUN);
    s.rockets = int8_t(s.weapon == WEAPON_BAZOOKA ? 10 : 0);
    s.guided_missiles = int8_t(s.weapon == WEAPON_GUIDED_MISSILE ? 5 : 0);
    s.grenades = int8_t(s.weapon == WEAPON_GRENADE ? 10 : 0);
    s.inaccuracy = int8_t(i % 5);
    // The launchers wait 100 frames between shots: not all at once.
    s.reload_timer = float(i % 120);
}

std::mt19937 reinforcement_rng;
int reinforcements = 0;

// A fresh soldier of kind i (his team and arms as the built ones), dropped
// by parachute somewhere over the map.
void add_soldier(int i, float x, float y, const std::string& name) {
    SoldierRecord* s = add_element(soldier_list);
    s->x = x;
    s->y = y;
    s->name = name;
    s->team = int8_t(1 + i % 3);
    s->health = 100;
    s->important = 1;
    s->has_parachute = int8_t(i % 5 == 0);
    s->route_step = -1;
    arm(*s, i);
}

void add_helicopter(int i, float x, float y) {
    HelicopterRecord* h = add_element(helicopter_list);
    h->x = x;
    h->y = y;
    h->team = int8_t(1 + i % 3);
    h->model = MODELS[i % 3];
    h->pilot_name = "Pilot" + std::to_string(i);
    h->has_pilot = 1;
    h->health = 100;
    h->rockets = 20;
    h->accuracy = int8_t(5 + i % 10);
    h->facing_left = int8_t(i % 2);
    h->destination_x = float(i) * (bench::STRESS_MAP_WIDTH / HELICOPTERS);
}

void build_battle() {
    bench::build_stress_map();
    clear_list(rocket_list);
    clear_list(grenade_list);
    clear_list(guided_missile_list);
    clear_list(mounted_gun_list);
    clear_list(explosion_list);
    clear_list(corpse_list);
    clear_list(pickup_list);
    clear_list(smoke_list);
    clear_list(blood_list);
    int i = 0;
    for (SoldierRecord& s : soldier_list) {
        s.team = int8_t(1 + i % 3);
        arm(s, i);
        ++i;
    }
    std::mt19937 rng(SEED);
    std::uniform_real_distribution<float> along(200, bench::STRESS_MAP_WIDTH - 456);
    for (int h = 0; h < HELICOPTERS; ++h) {
        const float x = std::round(along(rng));
        // Two in three in the pilots' band, the rest on their way up to it.
        const float y = h % 3 != 2 ? 60 : std::round(wavy_surface(x) - 900);
        add_helicopter(h, x, y);
    }
    // The riders: soldiers 1, 2, 4, 5, ... (never the followed one).
    int rider = 1;
    for (int h = 0; h < CARRYING; ++h)
        for (int k = 0; k < RIDERS; ++k, ++rider) {
            if (rider == bench::STRESS_SOLDIERS / 2) ++rider;
            SoldierRecord* s = select_element(soldier_list, rider);
            const HelicopterRecord* heli = select_element(helicopter_list, h * 3);
            s->riding_in = heli->pilot_name;
            s->team = heli->team;
        }
    reinforcement_rng.seed(SEED);
    reinforcements = 0;
}

int loaded(int8_t ammunition, int8_t full) {
    return ammunition < 2 ? full : ammunition;
}

// Before every frame: see the header.
void keep_fighting() {
    for (SoldierRecord& s : soldier_list) {
        if (s.health < HEALED_BELOW) s.health = 100;
        if (s.weapon == WEAPON_BAZOOKA) s.rockets = int8_t(loaded(s.rockets, 10));
        if (s.weapon == WEAPON_GUIDED_MISSILE)
            s.guided_missiles = int8_t(loaded(s.guided_missiles, 5));
        if (s.weapon == WEAPON_GRENADE) s.grenades = int8_t(loaded(s.grenades, 10));
    }
    for (HelicopterRecord& h : helicopter_list) {
        if (h.health < HEALED_BELOW) h.health = 100;
        h.rockets = int8_t(loaded(h.rockets, 20));
    }
    std::uniform_real_distribution<float> along(100, bench::STRESS_MAP_WIDTH - 100);
    while (count_list(soldier_list) < bench::STRESS_SOLDIERS) {
        const float x = std::round(along(reinforcement_rng));
        add_soldier(reinforcements, x, std::round(wavy_surface(x) - 600),
                    "Reinforcement" + std::to_string(reinforcements));
        ++reinforcements;
    }
    while (count_list(helicopter_list) < HELICOPTERS)
        add_helicopter(HELICOPTERS + reinforcements++, std::round(along(reinforcement_rng)), 60);
}

// [SECTION] what the frames leave

uint64_t world_hash() {
    uint64_t h = mix(worldgen::soldiers_hash(), float(worldgen::helicopter_field_hash() % 65521));
    for (const SoldierRecord& s : soldier_list)
        for (float v : {float(s.health), float(s.weapon), float(s.rockets), float(s.grenades),
                        float(s.guided_missiles), float(s.has_target), s.aim_x, s.aim_y,
                        s.reload_timer, float(s.burst_shots_left), float(s.riding_in.size())})
            h = mix(h, v);
    for (const BulletRecord& b : bullet_list)
        for (float v : {b.x, b.y, b.vx, b.vy, float(b.team)}) h = mix(h, v);
    for (const RocketRecord& r : rocket_list) h = mix(mix(mix(h, r.x), r.y), r.angle);
    for (const GrenadeRecord& g : grenade_list) h = mix(mix(mix(h, g.x), g.y), g.fuse);
    for (const GuidedMissileRecord& g : guided_missile_list)
        h = mix(mix(mix(h, g.x), g.y), g.heading);
    for (const ExplosionRecord& e : explosion_list) h = mix(mix(h, e.x), e.y);
    for (const BloodDropRecord& b : blood_list) h = mix(mix(h, b.x), b.y);
    for (const CorpseRecord& c : corpse_list) h = mix(mix(h, c.x), c.y);
    for (int32_t index : {soldier_list.index(), bullet_list.index(), triangle_list.index(),
                          terrain_piece_list.index(), helicopter_list.index(), rocket_list.index()})
        h = mix(h, float(index));
    return mix(h, float(pf::random(1 << 20)));
}

// Sums over the measured frames, to show that the fight goes on.
struct Tally {
    double bullets = 0, rockets = 0, grenades = 0, guided = 0, explosions = 0, blood = 0;
    double with_target = 0, helicopters_with_target = 0, riding = 0;
    double shots[WEAPON_COUNT] = {};  // soldiers who fired, by the weapon in hand
    std::vector<uint64_t> hashes;
};
Tally tally;

void after_frame() {
    tally.bullets += count_list(bullet_list);
    tally.rockets += count_list(rocket_list);
    tally.grenades += count_list(grenade_list);
    tally.guided += count_list(guided_missile_list);
    tally.explosions += count_list(explosion_list);
    tally.blood += count_list(blood_list);
    for (const SoldierRecord& s : soldier_list) {
        tally.with_target += s.has_target == 1;
        tally.riding += !s.riding_in.empty() && s.riding_in != " ";
        // A shot sets the timer to 0, the weapons step counts it up to 1.
        if (s.reload_timer == 1 && s.weapon >= 0 && s.weapon < WEAPON_COUNT)
            tally.shots[s.weapon] += 1;
    }
    for (const HelicopterRecord& h : helicopter_list)
        tally.helicopters_with_target += h.has_target == 1;
    tally.hashes.push_back(world_hash());
}

// [SECTION] the runs

// Which methods the second run takes the plain way (--plain-mask).
constexpr int PLAIN_TARGETING = 1, PLAIN_BULLETS = 2, PLAIN_PROBES = 4, PLAIN_HELICOPTERS = 8,
              PLAIN_POINTS = 16, PLAIN_ALL = 31;
int plain_mask = PLAIN_ALL;

void set_methods(bool plain) {
    const auto way = [plain](int which) {
        return plain && (plain_mask & which) != 0 ? SearchMethod::Plain : SearchMethod::Game;
    };
    set_search_methods({.targeting = way(PLAIN_TARGETING),
                        .sight_lines = way(PLAIN_TARGETING),
                        .probe_triangles = way(PLAIN_PROBES),
                        .probe_pieces = way(PLAIN_PROBES),
                        .bullets = way(PLAIN_BULLETS),
                        .helicopters = way(PLAIN_HELICOPTERS),
                        .triangle_points = way(PLAIN_POINTS)});
}

// The passes whose times the two runs compare one by one.
struct Pass {
    void (*run)();
    const char* name;
};
const Pass PASSES[] = {
    {start_targeting_foresight, "start_targeting_foresight"},
    {finish_targeting_foresight, "finish_targeting_foresight"},
    {update_soldiers, "update_soldiers"},
    {update_bullets, "update_bullets"},
    {update_mounted_guns, "update_mounted_guns"},
    {update_rockets, "update_rockets"},
    {update_grenades, "update_grenades"},
    {update_guided_missiles, "update_guided_missiles"},
    {update_blood, "update_blood"},
    {update_corpses, "update_corpses"},
    {update_pickups, "update_pickups"},
    {update_helicopters, "update_helicopters"},
};
constexpr int PASS_COUNT = int(std::size(PASSES));

struct Run {
    bench::FrameRun frames;
    double sim_ms = 0, draw_ms = 0;  // per frame
    double pass_ms[PASS_COUNT] = {};
    Tally tally;
};

// The snow falls on from where the first run found it, in the second too.
struct SnowState {
    FixedArray<float> x, y;
    FixedArray<int8_t> size;
    float view_x, view_y;
};

Run run_battle(bool plain, int warm_up, int frames, const SnowState& snow, int workers = 0) {
    pf::set_worker_count(workers);
    // What the frames carry from one to the next starts alike in every run.
    reset_lasting_values();
    snow_x = snow.x, snow_y = snow.y, snow_size = snow.size;
    snow_view_x = snow.view_x, snow_view_y = snow.view_y;
    build_battle();
    bench::centre_view_on_followed();
    pf::seed_random(SEED);
    set_methods(false);
    tally = {};
    bench::run_frames(warm_up, 0, {keep_fighting, nullptr});
    set_methods(plain);
    Run run;
    run.frames = bench::run_frames(0, frames, {keep_fighting, after_frame});
    set_methods(false);
    const double n = std::max(1, run.frames.frames);
    run.sim_ms = bench::phase_kind_ms(bench::SIMULATION) / n;
    run.draw_ms = bench::phase_kind_ms(bench::DRAWING) / n;
    for (int i = 0; i < PASS_COUNT; ++i) run.pass_ms[i] = bench::phase_ms(PASSES[i].run) / n;
    run.tally = tally;
    pf::set_worker_count(0);
    return run;
}

// The other run's frames against the game's, by the world's hash after each.
bench::Comparison compare_frames(const Run& game, const Run& other) {
    bench::MethodRun a, b;
    a.hashes = game.tally.hashes;
    b.hashes = other.tally.hashes;
    return bench::compare(a, b);
}

void print_fight(const Run& run) {
    const double n = std::max(1, run.frames.frames);
    const Tally& t = run.tally;
    std::printf(
        "  in flight per frame: %.0f bullets, %.1f rockets, %.1f grenades, %.1f guided missiles, "
        "%.1f explosions, %.0f blood drops\n",
        t.bullets / n, t.rockets / n, t.grenades / n, t.guided / n, t.explosions / n, t.blood / n);
    std::printf(
        "  per frame: %.0f soldiers with a target, %.0f riding, %.1f helicopters with a target; "
        "%d soldiers and %d helicopters at the end, %d reinforcements\n",
        t.with_target / n, t.riding / n, t.helicopters_with_target / n, count_list(soldier_list),
        count_list(helicopter_list), reinforcements);
    static const char* const WEAPON_NAMES[WEAPON_COUNT] = {
        "empty hand", "rifle", "bazooka", "machine gun", "shotgun", "pistol", "guided", "grenade"};
    std::printf("  soldiers firing per frame, by weapon:");
    for (int w = 1; w < WEAPON_COUNT; ++w)
        std::printf(" %s %.1f,", WEAPON_NAMES[w], t.shots[w] / n);
    std::printf("\n");
}

void print_passes(const Run& game, const Run& other, const char* label) {
    bench::print_times("simulation", game.sim_ms, other.sim_ms, label);
    for (int i = 0; i < PASS_COUNT; ++i)
        bench::print_times(PASSES[i].name, game.pass_ms[i], other.pass_ms[i], label);
    bench::print_times("draw submission", game.draw_ms, other.draw_ms, label);
    bench::print_times("simulation + draw", game.sim_ms + game.draw_ms,
                       other.sim_ms + other.draw_ms, label);
}

// [SECTION] options

struct Options : bench::GameOptions {
    int plain_frames = 3, warm_up = 30;
};

Options read_options(int argc, char** argv) {
    Options o;
    bench::read_renderer_from_environment(o);
    for (int i = 1; i < argc; ++i) {
        if (bench::read_game_option(argc, argv, i, o)) continue;
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--plain-frames" && value)
            o.plain_frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warm-up" && value)
            o.warm_up = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--plain-mask" && value)
            plain_mask = std::atoi(argv[++i]) & PLAIN_ALL;
        else
            std::printf("unknown option %s\n", arg.c_str());
    }
    o.plain_frames = std::min(o.plain_frames, o.frames);
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = read_options(argc, argv);
    if (!bench::start_full_hd_game(options.real, options.base)) return 1;
    const SnowState snow{snow_x, snow_y, snow_size, snow_view_x, snow_view_y};

    const Run game = run_battle(false, options.warm_up, options.frames, snow);
    const pf::RendererInfo info = pf::renderer_info();
    std::printf("battle at %d x %d, %s, renderer \"%s\" (output %d x %d%s)\n", screen_width,
                screen_height, options.real ? "real renderer" : "headless", info.name.c_str(),
                info.output_width, info.output_height, info.vsync ? ", vsync" : "");
    std::printf(
        "  %d soldiers of 3 teams, %d helicopters, %d triangles, %d terrain pieces, %d ladders; "
        "%d frames after %d of warm-up; %d worker threads (BELMORAK_WORKERS or the cores)\n",
        bench::STRESS_SOLDIERS, HELICOPTERS, count_list(triangle_list),
        count_list(terrain_piece_list), count_list(ladder_list), game.frames.frames,
        options.warm_up, pf::worker_count());
    print_fight(game);
    bench::print_frame_run(game.frames, 0.05);
    if (pf::program_ended()) return 0;
    bench::print_draw_world_steps(std::max(1, options.frames / 4));

    // The game's way on one thread, over all the frames: the workers must
    // change nothing but the time.
    bool one_thread_equal = true;
    if (pf::worker_count() > 1) {
        const Run single = run_battle(false, options.warm_up, options.frames, snow, 1);
        const bench::Comparison c = compare_frames(game, single);
        one_thread_equal = c.equal();
        std::printf("  the same frames on one thread (%d frames), per frame:\n",
                    single.frames.frames);
        print_passes(game, single, "1 thread");
        bench::print_results(c, "frames");
    }

    const Run plain = run_battle(true, options.warm_up, options.plain_frames, snow);
    const bench::Comparison c = compare_frames(game, plain);
    std::printf("  the same frames with the plain methods (%d frames), per frame:\n",
                plain.frames.frames);
    print_passes(game, plain, "plain");
    bench::print_results(c, "frames");
    pf::shutdown_and_exit();
    return c.equal() && one_thread_equal ? 0 : 1;
}
