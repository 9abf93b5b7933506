/*
 * Sets up the world shared by the pilot and weapon tests and the helpers they call. SetUp clears
 * the damage world and the helicopter requests, turns snow and sound off, names the player and
 * puts the viewer at the origin. random_draws finds how many random numbers an action uses by
 * replaying the seeded stream, and computer_pilot_frame clears the requests before the pilot step,
 * as the pass does.
 */
#include "tests/simulation/helicopter_pilot_world.h"

#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/damage_world.h"

void HelicopterPilotTest::SetUp() {
    ASSERT_TRUE(game.started());
    clear_damage_world();
    clear_helicopter_requests();
    snow_enabled = 0;
    sound_enabled = 0;
    player_name = PLAYER;
    viewer_x = 0;
    viewer_y = 0;
}

HelicopterRecord& pilot_helicopter(float x, float y, int team, const std::string& model,
                                   const std::string& pilot) {
    return add_helicopter(x, y, team, model, pilot);
}

int random_draws(const std::function<void()>& action) {
    constexpr uint64_t SEED = 4242;
    constexpr int PROBE = 6, MOST = 64;
    pf::seed_random(SEED);
    action();
    std::vector<int32_t> after;
    for (int k = 0; k < PROBE; ++k) after.push_back(pf::random(1000000));
    // Reseeds, skips used draws and compares the next six numbers with those seen after the
    // action. The first match is the count: an action drawing three numbers matches at used = 3.
    // If none matches up to 64, the result is -1.
    for (int used = 0; used <= MOST; ++used) {
        pf::seed_random(SEED);
        // Any n draws one number from the stream, whatever its size.
        for (int k = 0; k < used; ++k) pf::random(1000000);
        std::vector<int32_t> probe;
        for (int k = 0; k < PROBE; ++k) probe.push_back(pf::random(1000000));
        if (probe == after) return used;
    }
    return -1;
}

void computer_pilot_frame(HelicopterRecord& heli) {
    clear_helicopter_requests();
    fly_computer_helicopter(heli);
}
