/*
 * Runs the real game headless on a temporary folder. The constructor creates that folder only when
 * the configuration names none, switches the platform to headless mode, and may start the game.
 * frame, frames, tap and quick_tap then feed scripted keys and step run_frame. The destructor
 * shuts the game down if it has not ended, leaves headless mode, and removes only a folder it
 * created itself.
 */
#include "tests/support/game_harness.h"

#include <cstdlib>
#include <filesystem>

#include "platform/system.h"

#include "game/frame_loop.h"
#include "game/startup.h"

std::string make_temp_folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "belmorak-test-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder. On failure the result is empty,
    // which remove_folder then ignores.
    if (!mkdtemp(pattern.data())) return std::string();
    // The trailing slash lets path() join names by plain concatenation.
    return pattern + "/";
}

void remove_folder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

GameHarness::GameHarness(pf::HeadlessConfig config, bool start_now) : config_(config) {
    if (config_.base_folder.empty()) {
        // folder_ stays empty when the caller gave a folder, so the destructor never removes a
        // folder the caller owns.
        folder_ = make_temp_folder();
        config_.base_folder = folder_;
    }
    pf::enable_headless(config_);
    if (start_now) start();
}

GameHarness::~GameHarness() {
    if (!pf::program_ended()) pf::shutdown_and_exit();
    pf::disable_headless();
    remove_folder(folder_);
}

bool GameHarness::start() {
    started_ = start_up();
    return started_;
}

bool GameHarness::frame() {
    return run_frame();
}

int GameHarness::frames(int n) {
    int run = 0;
    while (run < n && frame()) ++run;
    return run;
}

void GameHarness::tap(int code) {
    pf::script_key_down(code);
    // The key is held for a whole frame before its release is scripted, unlike quick_tap.
    frame();
    pf::script_key_up(code);
    frame();
}

void GameHarness::quick_tap(int code) {
    pf::script_key_down(code);
    pf::script_key_up(code);
    frame();
}

void GameHarness::key_down(int code) {
    pf::script_key_down(code);
}
void GameHarness::key_up(int code) {
    pf::script_key_up(code);
}

std::string GameHarness::path(const std::string& relative) const {
    return config_.base_folder + relative;
}
