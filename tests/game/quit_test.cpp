// The ways out from outside the game: the window's close button, the window
// manager's close request, SDL's quit event and the termination signals all
// take End's way out in the frame in which they arrive.
#include <csignal>
#include <gtest/gtest.h>
#include <string>

#include "platform/display.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

struct Request {
    const char* name;
    void (*send)();
};

const Request REQUESTS[] = {
    {"QuitEvent", pf::script_quit_event},
    {"WindowClose", pf::script_window_close},
    {"Sigterm", [] { std::raise(SIGTERM); }},
    {"Sigint", [] { std::raise(SIGINT); }},
};

struct State {
    const char* name;
    int menu, editor, running;
};

const State STATES[] = {
    {"Running", 0, 0, 1},
    {"Paused", 0, 0, 0},
    {"MenuOpen", 1, 0, 0},
    {"EditorOn", 0, 1, 1},
};

void PrintTo(const Request& r, std::ostream* os) {
    *os << r.name;
}
void PrintTo(const State& s, std::ostream* os) {
    *os << s.name;
}

using QuitParam = std::tuple<Request, State>;

class QuitRequest : public ::testing::TestWithParam<QuitParam> {};

TEST_P(QuitRequest, EndsTheGameLikeEndAtTheEndOfTheFrameItArrivesIn) {
    const auto& [request, state] = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.started());
    menu_state = state.menu;
    editor_mode = state.editor;
    simulation_running = state.running;
    ASSERT_TRUE(game.frame());
    const int32_t frames = frame_counter;

    request.send();
    EXPECT_FALSE(game.frame());
    EXPECT_EQ(frame_counter, frames + 1);  // the frame ran to its end
    EXPECT_TRUE(pf::program_ended());
    EXPECT_FALSE(pf::screen_is_open());
    EXPECT_TRUE(pf::recorded_messages().empty());  // the common exit shows nothing
    EXPECT_FALSE(game.frame());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, QuitRequest,
                         ::testing::Combine(::testing::ValuesIn(REQUESTS),
                                            ::testing::ValuesIn(STATES)),
                         [](const ::testing::TestParamInfo<QuitParam>& info) {
                             return std::string(std::get<0>(info.param).name) + "While" +
                                    std::get<1>(info.param).name;
                         });

TEST(QuitSignal, ArrivingBeforeTheFirstFrameEndsIt) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    std::raise(SIGTERM);
    EXPECT_FALSE(game.frame());
    EXPECT_TRUE(pf::program_ended());
    EXPECT_EQ(frame_counter, 1);
}

TEST(QuitSignal, IsForgottenByTheNextRunAndTheOldHandlersComeBack) {
    struct sigaction before_term {
    }, before_int{};
    sigaction(SIGTERM, nullptr, &before_term);
    sigaction(SIGINT, nullptr, &before_int);
    {
        GameHarness game;
        struct sigaction during {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before_term.sa_handler);
        std::raise(SIGTERM);
        EXPECT_TRUE(pf::quit_requested());
    }
    // After the run the signals are as they were: a SIGTERM now would end
    // this test program, so it is not raised.
    struct sigaction after_term {
    }, after_int{};
    sigaction(SIGTERM, nullptr, &after_term);
    sigaction(SIGINT, nullptr, &after_int);
    EXPECT_EQ(after_term.sa_handler, before_term.sa_handler);
    EXPECT_EQ(after_int.sa_handler, before_int.sa_handler);

    GameHarness next;
    EXPECT_FALSE(pf::quit_requested());
    EXPECT_EQ(next.frames(3), 3);
}

}  // namespace
