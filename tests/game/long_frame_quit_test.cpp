// Every way out works while a frame's work runs long: the loops of the
// drawing and of the simulation look for a quit as they go, and the frame is
// abandoned in the phase in which the request came, however much of it is
// left. A headless run here looks after a count of checks, so what is seen
// does not hang on the machine's speed.
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/display.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/system.h"
#include "platform/workers.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "simulation/passes.h"

#include "rendering/world_drawing.h"

#include "game/frame_loop.h"
#include "game/game_keys.h"

#include "tests/support/game_harness.h"

namespace {

// SIGINT is listened for by the environment of quit_test.cpp, which this
// program links too.

struct Request {
    const char* name;
    void (*send)();
};

const Request REQUESTS[] = {
    // Down and up inside the frame: the snapshot never sees End held.
    {"EndTap",
     [] {
         pf::script_key_down(KEY_END);
         pf::script_key_up(KEY_END);
     }},
    {"WindowClose", pf::script_window_close},
    {"QuitEvent", pf::script_quit_event},
    {"Sigterm", [] { std::raise(SIGTERM); }},
    {"Sigint", [] { std::raise(SIGINT); }},
};

// The game's folder of the build, where its pictures are: the triangles
// have their textures. The shipped map it starts on is emptied.
pf::HeadlessConfig looking_every(int checks) {
    pf::HeadlessConfig config;
    config.base_folder = std::string(BELMORAK_BUILD_DIR) + "/";
    config.quit_look_every_checks = checks;
    return config;
}

// Far corners around the view: each triangle covers the whole screen.
void pile_screen_covering_triangles(int count) {
    empty_map_but_grenades();
    for (int i = 0; i < count; ++i) {
        TriangleRecord* t = add_element(triangle_list);
        *t = TriangleRecord{-90000, -90000, 90000 + float(i), -90000, 0, 90000, int8_t(1 + i % 10)};
    }
}

// Two teams of soldiers in one spot away from the view, each seeing every
// other one past a pile of small triangles at their feet.
void crowd_soldiers_off_screen(int count) {
    empty_map_but_grenades();
    map_width = 100000;
    map_height = 100000;
    for (int i = 0; i < count; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        s->name = "Tlum" + std::to_string(i);
        s->x = 20000 + float(i % 40);
        s->y = 20000;
        s->health = 100;
        s->team = int8_t(1 + i % 2);
    }
    for (int i = 0; i < 2000; ++i) {
        TriangleRecord* t = add_element(triangle_list);
        const float x = 19980 + float(i % 80);
        *t = TriangleRecord{x, 20100, x + 1, 20100, x, 20101, 1};
    }
}

struct LongFrame {
    const char* name;
    void (*make_world)();
    int running;
    // The phase the request comes in, known by the one before it.
    void (*phase_before)();
    void (*requested_in)();
};

const LongFrame FRAMES[] = {
    {"CoveringTriangles", [] { pile_screen_covering_triangles(300); }, 0, sample_mouse_buttons,
     draw_world},
    {"SoldierCrowd", [] { crowd_soldiers_off_screen(1500); }, 1, game_state_keys, update_soldiers},
};

void PrintTo(const Request& r, std::ostream* os) {
    *os << r.name;
}
void PrintTo(const LongFrame& f, std::ostream* os) {
    *os << f.name;
}

// What the frame did, as the phase observer and the look hook saw it.
struct Watch {
    void (*phase_before)() = nullptr;
    void (*last_phase)() = nullptr;
    void (*send)() = nullptr;
    bool sent = false;
    int looks_at_request = 0;
    int64_t triangles_at_request = 0;
};
Watch watch;

void observe(void (*phase)()) {
    watch.last_phase = phase;
}

void request_in_the_phase() {
    if (watch.sent || watch.last_phase != watch.phase_before) return;
    watch.sent = true;
    watch.looks_at_request = pf::quit_looks();
    watch.triangles_at_request = pf::quad_triangles_submitted();
    watch.send();
}

class WatchedRun : public ::testing::Test {
  protected:
    void SetUp() override {
        watch = Watch{};
        pf::set_worker_count(1);
        observe_phases(observe);
    }
    void TearDown() override {
        observe_phases(nullptr);
        pf::on_quit_look(nullptr);
        pf::set_worker_count(0);
    }
};

using Param = std::tuple<Request, LongFrame>;
class QuitInALongFrame : public WatchedRun, public ::testing::WithParamInterface<Param> {};

TEST_P(QuitInALongFrame, AbandonsTheFrameAtTheLookThatSeesIt) {
    const auto& [request, frame] = GetParam();
    GameHarness game(looking_every(4));
    ASSERT_TRUE(game.started());
    simulation_running = frame.running;
    frame.make_world();
    watch.phase_before = frame.phase_before;
    watch.send = request.send;
    pf::on_quit_look(request_in_the_phase);

    EXPECT_FALSE(game.frame());
    ASSERT_TRUE(watch.sent) << "no look came in the phase";
    EXPECT_EQ(watch.last_phase, frame.requested_in) << "phases after it ran";
    EXPECT_EQ(pf::quit_looks(), watch.looks_at_request) << "seen only at a later look";
    EXPECT_TRUE(pf::program_ended());
    EXPECT_FALSE(pf::screen_is_open());
    EXPECT_TRUE(pf::recorded_messages().empty());  // End's way out shows nothing
    EXPECT_FALSE(game.frame());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, QuitInALongFrame,
                         ::testing::Combine(::testing::ValuesIn(REQUESTS),
                                            ::testing::ValuesIn(FRAMES)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::get<1>(info.param).name;
                         });

// The drawing stops at the request: the triangles still queued are dropped.
TEST_F(WatchedRun, TheTrianglesLeftAreNotDrawn) {
    GameHarness game(looking_every(4));
    ASSERT_TRUE(game.started());
    simulation_running = 0;
    ASSERT_TRUE(game.frame());
    const int64_t light_frame = pf::quad_triangles_submitted();
    pile_screen_covering_triangles(300);
    watch.phase_before = sample_mouse_buttons;
    watch.send = pf::script_window_close;
    pf::on_quit_look(request_in_the_phase);
    EXPECT_FALSE(game.frame());
    ASSERT_TRUE(watch.sent);
    // Each triangle is cut into pieces; far fewer than the pile's reached
    // the renderer.
    EXPECT_LT(pf::quad_triangles_submitted() - light_frame, 300);
    EXPECT_LE(pf::quad_triangles_submitted() - watch.triangles_at_request, 4);
}

// As in the game, by the clock: a signal from outside, some time into a frame
// that would draw for many seconds, ends it in its drawing.
TEST_F(WatchedRun, ASignalByTheClockEndsTheDrawing) {
    GameHarness game(looking_every(-1));
    ASSERT_TRUE(game.started());
    simulation_running = 0;
    pile_screen_covering_triangles(2000);
    std::thread sender([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGTERM);
    });
    EXPECT_FALSE(game.frame());
    sender.join();
    EXPECT_EQ(watch.last_phase, draw_world);
    EXPECT_GT(pf::quit_looks(), 0);
    EXPECT_TRUE(pf::program_ended());
}

// Down and up between two frames: never held in a snapshot, still a quit.
TEST(EndTap, QuickerThanAFrameEndsTheGame) {
    GameHarness game;
    ASSERT_TRUE(game.frame());
    pf::script_key_down(KEY_END);
    pf::script_key_up(KEY_END);
    EXPECT_FALSE(game.frame());
    EXPECT_TRUE(pf::program_ended());
    EXPECT_TRUE(pf::recorded_messages().empty());
}

// Other keys tapped as quickly end nothing.
TEST(EndTap, OtherQuickTapsDoNotQuit) {
    GameHarness game;
    ASSERT_TRUE(game.frame());
    for (int code : {KEY_UP, KEY_DOWN, KEY_ENTER, KEY_SPACE}) {
        pf::script_key_down(code);
        pf::script_key_up(code);
        EXPECT_TRUE(game.frame()) << code;
    }
    EXPECT_FALSE(pf::quit_requested());
}

}  // namespace
