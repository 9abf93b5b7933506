// Worlds for the tests of the computer pilots' targeting, their flight and
// the helicopters' weapons: the real game runs headless, the world is built
// in code, and the tests call the steps directly the way the helicopter pass
// does, so that the steps of the flight and the leaving (which other tests
// cover) do not move what is measured.
#pragma once
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "core/records.h"

#include "tests/support/game_harness.h"

class HelicopterPilotTest : public ::testing::Test {
  protected:
    void SetUp() override;
    GameHarness game;
};

// The player is "Gracz"; the world is the soldier tests' empty 4000 x 2000
// map with every projectile list empty, sound off, the camera still.
constexpr const char* PLAYER = "Gracz";

// A helicopter with a computer pilot (or none for "Pusty"), health 100.
HelicopterRecord& pilot_helicopter(float x, float y, int team, const std::string& model = "cobra",
                                   const std::string& pilot = "Pilot");

// How many random numbers the action draws: it runs from a fixed seed, and
// the numbers after it are matched against the same seed's stream.
int random_draws(const std::function<void()>& action);

// The helicopter's control step as the pass runs it: the requests cleared
// first.
void computer_pilot_frame(HelicopterRecord& heli);
