// Runs the real game headless: start-up, single frames and scripted input
// through the platform layer, in a fresh temporary folder per harness.
#pragma once
#include <string>

#include "platform/headless.h"

class GameHarness {
  public:
    // Starts the game with the given headless settings; base_folder is
    // replaced by a new temporary folder unless set.
    explicit GameHarness(pf::HeadlessConfig config = {}, bool start = true);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Runs start_up; false when the program ended during it.
    bool start();
    bool started() const { return started_; }
    // One frame; false when an exit ended it.
    bool frame();
    // n frames, stopping early at an exit; the number run.
    int frames(int n);

    // Key down in one frame, up in the next: a release is seen.
    void tap(int code);
    // Key down and up before one frame: a tap quicker than a frame.
    void quick_tap(int code);
    void key_down(int code);
    void key_up(int code);

    // Path on disk of a game-relative name ("mapy/demo.dat").
    std::string path(const std::string& relative) const;
    const std::string& folder() const { return folder_; }

  private:
    pf::HeadlessConfig config_;
    std::string folder_;
    bool started_ = false;
};

// A new empty temporary folder (ends with '/'), removed by remove_folder.
std::string make_temp_folder();
void remove_folder(const std::string& folder);
