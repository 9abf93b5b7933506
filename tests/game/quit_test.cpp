// The ways out from outside the game: the window's close button, the window
// manager's close request, SDL's quit event and the termination signals all
// take End's way out in the frame in which they arrive.
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

#include "platform/display.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/exits.h"
#include "core/texts.h"
#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

// A program started as a background job of a script inherits SIGINT ignored,
// and the game leaves an ignored signal ignored, as nohup expects. These tests
// are about a signal reaching a game that listens for it, so they listen.
class SigintListened : public ::testing::Environment {
  public:
    void SetUp() override { std::signal(SIGINT, SIG_DFL); }
};
::testing::Environment* const sigint_listened =
    ::testing::AddGlobalTestEnvironment(new SigintListened);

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

struct EndBox {
    const char* name;
    void (*exit)();
    std::string_view title;
};
void PrintTo(const EndBox& b, std::ostream* os) {
    *os << b.name;
}
struct BoxSignal {
    const char* name;
    int signal;
};
void PrintTo(const BoxSignal& s, std::ostream* os) {
    *os << s.name;
}

using BoxParam = std::tuple<EndBox, BoxSignal>;

class QuitWhileTheEndBoxIsOpen : public ::testing::TestWithParam<BoxParam> {};

// The box stays open until its person sends the signal; the game closes it
// and ends, leaving no box process behind.
TEST_P(QuitWhileTheEndBoxIsOpen, ClosesTheBoxAndEndsTheGame) {
    const auto& [box, signal] = GetParam();
    pf::HeadlessConfig config;
    config.signal_while_box_open = signal.signal;
    GameHarness game(config);
    ASSERT_TRUE(game.frame());
    box.exit();
    EXPECT_TRUE(pf::program_ended());
    ASSERT_EQ(pf::recorded_messages().size(), 1u);
    EXPECT_EQ(pf::recorded_messages()[0].title, box.title);
    EXPECT_TRUE(pf::recorded_messages()[0].ended_by_quit) << "the box was closed with OK";
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD) << "a box process is left";
    EXPECT_FALSE(game.frame());
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, QuitWhileTheEndBoxIsOpen,
    ::testing::Combine(::testing::Values(EndBox{"Won", mission_won_exit, "Wygrałeś"_pl},
                                         EndBox{"Lost", mission_lost_exit, "Przegrałeś"_pl}),
                       ::testing::Values(BoxSignal{"Sigterm", SIGTERM},
                                         BoxSignal{"Sigint", SIGINT})),
    [](const ::testing::TestParamInfo<BoxParam>& info) {
        return std::string(std::get<0>(info.param).name) + "By" + std::get<1>(info.param).name;
    });

// A quit asked in the frame that ends the mission keeps nobody waiting.
TEST(QuitSignal, AskedBeforeTheEndBoxEndsTheGameToo) {
    pf::HeadlessConfig config;
    config.signal_while_box_open = SIGTERM;
    GameHarness game(config);
    ASSERT_TRUE(game.frame());
    std::raise(SIGTERM);
    mission_lost_exit();
    EXPECT_TRUE(pf::program_ended());
    ASSERT_EQ(pf::recorded_messages().size(), 1u);
    EXPECT_TRUE(pf::recorded_messages()[0].ended_by_quit);
}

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
