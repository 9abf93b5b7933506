// Golden frames of the helicopters on the game's generated pictures: each
// model manned and empty, facing right and left, the occupant's head and cap
// turned with the gun, the huey's tail rotor and the turret at the gun mount.
#include <gtest/gtest.h>

#include "geometry/angles.h"

#include "core/world.h"

#include "tests/rendering/golden.h"

namespace {

using namespace golden;

struct Mount {
    float angle, radius, base_right, base_left;
};

// Where the flight puts the gun mount of each model, so the turret sits where
// it does in play.
Mount mount_of(const std::string& model) {
    if (model == "huey") return {90, 55, 110, 110};
    if (model == "Schweizer") return {123, 20, 110, 112};
    return {103, 85, 110, 110};
}

// A helicopter whose box corner is at the screen position.
HelicopterRecord& add_helicopter(float sx, float sy, const char* model, const char* pilot,
                                 bool left, float tilt) {
    HelicopterRecord* h = add_element(helicopter_list);
    h->x = VIEW.world_x(sx);
    h->y = VIEW.world_y(sy);
    h->model = model;
    h->pilot_name = pilot;
    h->has_pilot = std::string(pilot) == "Pusty" ? 0 : 1;
    h->facing_left = left ? 1 : 0;
    h->tilt = tilt;
    h->health = 100;
    const Mount m = mount_of(model);
    const float a = tilt + (left ? -m.angle : m.angle);
    h->gun_x = h->x + m.radius * heading_dx(a) + (left ? m.base_left : m.base_right);
    h->gun_y = h->y + m.radius * heading_dy(a) + (left ? m.base_left : m.base_right);
    h->gun_angle = left ? tilt - 90 : tilt + 90;  // along the hull
    return *h;
}

// The gun and the occupant turned towards a target (screen position).
void aim_at(HelicopterRecord& h, float sx, float sy, float gun_angle) {
    h.has_target = 1;
    h.aim_x = sx;
    h.aim_y = sy;
    h.gun_angle = gun_angle;
}

class HelicopterGolden : public GoldenFrame, public ::testing::WithParamInterface<const char*> {};

// One row each, top to bottom: manned facing right, aiming down and to the
// left (the occupant looks left); manned facing left without a target, tilted
// nose down; empty facing right, tilted back; empty facing left.
TEST_P(HelicopterGolden, MannedAndEmptyBothWays) {
    const char* model = GetParam();
    constexpr float LEFT = 72, TOP = -80, ROW = 72;
    HelicopterRecord& hunter = add_helicopter(LEFT, TOP, model, "Pilot", false, 0);
    aim_at(hunter, 40, 120, 225);
    add_helicopter(LEFT, TOP + ROW, model, "Pilot", true, -6);
    add_helicopter(LEFT, TOP + 2 * ROW, model, "Pusty", false, -5);
    add_helicopter(LEFT, TOP + 3 * ROW, model, "Pusty", true, 0);
    draw();
    expect_matches(std::string("helicopters_") + model);
}

INSTANTIATE_TEST_SUITE_P(Models, HelicopterGolden, ::testing::Values("cobra", "huey", "Schweizer"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
