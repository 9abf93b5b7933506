// Without a display SDL falls back on a video driver that shows nothing; the
// game must then fail to start as it does when the screen cannot be opened,
// instead of playing on unseen. A user who names such a driver gets it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/display.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "game/startup.h"

#include "tests/support/game_harness.h"

namespace {

// Sets or removes environment variables for the test's length and puts the
// old values back.
class Environment {
  public:
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// No display to fall back from, and no message box that could open on one.
void take_the_display_away(Environment& env) {
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
}

// The game as it runs for a player: not headless, nothing recorded.
class NoDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        take_the_display_away(env);
        pf::disable_headless();
    }
    void TearDown() override {
        if (!pf::program_ended()) pf::shutdown_and_exit();
        pf::force_video_driver("");
    }
    Environment env;
};

struct DriverCase {
    const char* name;
    const char* forced;       // what SDL takes as if it had chosen it; empty: SDL's choice
    const char* environment;  // SDL_VIDEODRIVER; nullptr: unset
    bool opens;
};

void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << c.name;
}

class UnseenDriver : public NoDisplay, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(UnseenDriver, OpensTheDisplayOnlyWhenTheUserNamedIt) {
    const DriverCase& c = GetParam();
    env.set("SDL_VIDEODRIVER", c.environment);
    pf::force_video_driver(c.forced);
    pf::platform_set_up();
    EXPECT_EQ(pf::init_display(), c.opens);
    pf::shutdown_and_exit();
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, UnseenDriver,
    ::testing::Values(DriverCase{"OffscreenFallenBackOn", "offscreen", nullptr, false},
                      DriverCase{"DummyFallenBackOn", "dummy", nullptr, false},
                      DriverCase{"OffscreenWhileAnotherWasNamed", "offscreen", "x11", false},
                      DriverCase{"DummyNamed", "", "dummy", true},
                      DriverCase{"OffscreenNamed", "", "offscreen", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole start-up: the display's failure box, which cannot be shown
// without a display, goes to standard error, and the program ends.
TEST_F(NoDisplay, TheStartUpEndsWithErrorSprite) {
    env.set("SDL_VIDEODRIVER", nullptr);
    pf::force_video_driver("offscreen");
    ::testing::internal::CaptureStderr();
    const bool started = start_up();
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(started);
    EXPECT_TRUE(pf::program_ended());
    EXPECT_FALSE(pf::screen_is_open());
    EXPECT_NE(written.find("Error: ErrorSprite\n"), std::string::npos) << "printed " << written;
}

// The program itself, started the way a player starts it where there is no
// display: SDL falls back on its own, and the exit code tells the failure.
TEST(NoDisplayProgram, ExitsWithAFailureCodeAndSaysErrorSprite) {
    const std::filesystem::path program = std::filesystem::path(BELMORAK_BUILD_DIR) / "belmorak";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    const std::string folder = make_temp_folder();
    const std::string err = folder + "stderr.txt";
    // A program that wrongly goes on is stopped; its exit code is then 124.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
        "SDL_AUDIODRIVER=dummy timeout 60 '" +
        program.string() + "' > /dev/null 2> '" + err + "'";
    const int status = std::system(command.c_str());
    std::stringstream written;
    written << std::ifstream(err).rdbuf();
    remove_folder(folder);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(WEXITSTATUS(status), 124) << "still running after a minute";
    EXPECT_NE(written.str().find("Error: ErrorSprite\n"), std::string::npos)
        << "printed " << written.str();
}

}  // namespace
