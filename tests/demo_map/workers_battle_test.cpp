// The worker threads change nothing but the time: the same battles, played
// through the real frame loop with 1, 2 and 8 workers, leave the same world
// after every frame, random draws included.
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/system.h"
#include "platform/workers.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "simulation/targeting/soldier_targeting.h"

#include "rendering/world_drawing.h"

#include "game/frame_loop.h"

#include "tests/support/game_harness.h"
#include "tests/support/world_hash.h"

namespace {

constexpr int FRAMES = 600;
// Soldiers added to the map's own, so that many see each other.
constexpr int EXTRA_SOLDIERS = 150;

// The demo map's soldiers, copied many times over the map's width in teams 1
// to 3, every copy of a computer soldier of his own.
void crowd_the_map(std::mt19937& rng) {
    std::vector<SoldierRecord> models;
    for (const SoldierRecord& s : soldier_list)
        if (s.name != player_name) models.push_back(s);
    ASSERT_FALSE(models.empty());
    for (int i = 0; i < EXTRA_SOLDIERS; ++i) {
        const SoldierRecord& model = models[rng() % models.size()];
        reset_list(soldier_list);
        while (next_element(soldier_list)) {
        }
        SoldierRecord& s = *add_element(soldier_list);
        s = model;
        s.name = "crowd " + std::to_string(i);
        s.team = int8_t(1 + rng() % 3);
        s.x = float(rng() % uint32_t(std::max(int(map_width) - 40, 40)));
        s.y = std::max(0.0f, model.y - float(rng() % 400));
        s.important = 1;
    }
}

// Taps of the game-state keys at set frames: a pause, the editor and back,
// the menu and back, views followed, a quick save and a quick load, so that a
// foresight begun is also given up and a world swapped under it.
struct Tap {
    int frame, key;
};
const Tap TAPS[] = {
    {60, KEY_P},       {75, KEY_P},       {140, KEY_F2}, {150, KEY_F2},
    {200, KEY_ESCAPE}, {210, KEY_ESCAPE}, {260, KEY_F5}, {300, KEY_F7},
    {340, KEY_F12},    {420, KEY_F11},    {480, KEY_F6},
};

// The soldier's keys and the mouse at random, and the taps.
struct Input {
    explicit Input(unsigned seed) : rng(seed) {}

    void before_frame(int frame) {
        for (const Tap& t : TAPS) {
            if (t.frame == frame) pf::script_key_down(t.key);
            if (t.frame + 1 == frame) pf::script_key_up(t.key);
        }
        static const int keys[] = {17 /* W */,  30 /* A */, 32 /* D */, 28 /* Enter */,
                                   62 /* F4 */, 2,          3,          4,
                                   57 /* Space */};
        for (size_t k = 0; k < std::size(keys); ++k) {
            if (rng() % 19 != 0) continue;
            down[k] = !down[k];
            if (down[k])
                pf::script_key_down(keys[k]);
            else
                pf::script_key_up(keys[k]);
        }
        if (rng() % 4 == 0) pf::script_mouse_motion(int(rng() % 201) - 100, int(rng() % 201) - 100);
        if (rng() % 13 == 0) pf::script_mouse_button(1 + int(rng() % 2), rng() % 2 == 0);
    }

    std::mt19937 rng;
    bool down[9] = {};
};

struct Battle {
    std::vector<uint64_t> hashes;
    int64_t answers_taken = 0, foreseen_in_drawing = 0;
    int running_frames = 0;
};

// A phase that breaks the rule of the frame: right after the drawing, while
// the targeting's foresight holds what it read, every team-2 soldier is moved
// 600 pixels to the right without an edit counted.
void move_team_2_after_drawing(void (*phase)()) {
    if (phase != draw_world) return;
    for (SoldierRecord& s : soldier_list)
        if (s.team == 2) s.x += 600;
}

Battle play(unsigned seed, int workers, int frames = FRAMES, PhaseObserver observer = nullptr) {
    Battle battle;
    pf::set_worker_count(workers);
    const std::string own = make_temp_folder();
    const std::string build = std::string(BELMORAK_BUILD_DIR) + "/";
    for (const char* folder : {"grafa", "dzwieki", "ozdobki", "tereny"})
        std::filesystem::create_directory_symlink(build + folder, own + folder);
    std::filesystem::copy(build + "mapy", own + "mapy");
    pf::HeadlessConfig config;
    config.base_folder = own;
    config.random_seed = seed;
    {
        GameHarness game(config);
        if (!game.started()) return battle;
        std::mt19937 crowd(seed);
        crowd_the_map(crowd);
        const TargetingAheadCounts before = targeting_ahead_counts();
        Input input(seed);
        observe_phases(observer);
        for (int frame = 0; frame < frames; ++frame) {
            input.before_frame(frame);
            // The player's soldier is healed before each frame (in every run
            // alike), so that the battle goes on longer than he would last.
            for (SoldierRecord& s : soldier_list)
                if (s.name == player_name) s.health = 100;
            battle.running_frames += simulation_running == 1;
            if (!game.frame()) break;
            battle.hashes.push_back(world_hash());
        }
        observe_phases(nullptr);
        battle.answers_taken = targeting_ahead_counts().taken - before.taken;
        battle.foreseen_in_drawing =
            targeting_ahead_counts().foreseen_in_drawing - before.foreseen_in_drawing;
        pf::shutdown_and_exit();
    }
    remove_folder(own);
    pf::set_worker_count(0);
    return battle;
}

TEST(WorkersBattle, OneTwoAndEightWorkersLeaveTheSameWorldAfterEveryFrame) {
    for (unsigned seed : {11u, 2026u}) {
        const Battle one = play(seed, 1);
        // The battle may end, the mission won, as any battle of the game.
        ASSERT_GT(one.hashes.size(), size_t(FRAMES / 2)) << "seed " << seed;
        EXPECT_GT(one.running_frames, FRAMES / 2) << "seed " << seed;
        EXPECT_EQ(one.answers_taken, 0) << "one thread foresees nothing";
        for (int workers : {2, 8}) {
            const Battle many = play(seed, workers);
            ASSERT_EQ(many.hashes.size(), one.hashes.size())
                << "seed " << seed << ", " << workers << " workers";
            for (size_t f = 0; f < one.hashes.size(); ++f)
                ASSERT_EQ(many.hashes[f], one.hashes[f])
                    << "seed " << seed << ", " << workers
                    << " workers: the world differs after frame " << f;
            // The workers did the sight lines, most of them while the world was drawn.
            EXPECT_GT(many.answers_taken, 10000) << "seed " << seed << ", " << workers;
            EXPECT_GT(many.foreseen_in_drawing, many.running_frames / 2)
                << "seed " << seed << ", " << workers;
        }
    }
}

#ifdef BELMORAK_CHECK_EDITS
// The checking build stops at the first frame in which a unit the foresight
// read changed without an edit, and names the phase.
TEST(WorkersBattleDeathTest, UnitsMovedUnderTheForesightStopTheCheckingBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(play(11, 8, 3, move_team_2_after_drawing),
                 "draw_world changed a soldier, helicopter or triangle that the targeting's "
                 "foresight read");
    EXPECT_DEATH(play(11, 2, 3, move_team_2_after_drawing), "draw_world changed");
}
#else
// Why the checking build compares what the foresight read: a phase that moves
// units under it without counting an edit makes the workers' world differ
// from one thread's at once, and nothing else notices.
TEST(WorkersBattle, UnitsMovedUnderTheForesightMakeTheWorkersDiffer) {
    constexpr int FEW_FRAMES = 3;
    const Battle one = play(11, 1, FEW_FRAMES, move_team_2_after_drawing);
    ASSERT_EQ(one.hashes.size(), size_t(FEW_FRAMES));
    // With two threads the drawing keeps the only pool thread for itself, so
    // the lines are worked out after the move and happen to agree.
    for (int workers : {4, 8}) {
        const Battle many = play(11, workers, FEW_FRAMES, move_team_2_after_drawing);
        ASSERT_EQ(many.hashes.size(), one.hashes.size());
        EXPECT_NE(many.hashes[0], one.hashes[0]) << workers << " workers";
    }
}
#endif

}  // namespace
