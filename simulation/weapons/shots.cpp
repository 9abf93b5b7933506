/*
 * Angle, heading and distance helpers that the soldier's shots share, and the bullet spawner; none
 * of them keeps state of its own.
 */
#include "simulation/weapons/shots.h"

#include <cmath>
#include <numbers>

#include "geometry/geometry.h"

#include "core/world.h"

float finite_or_zero(float degrees) {
    return std::isfinite(degrees) ? degrees : 0.0f;
}

float arc_tangent_degrees(int32_t num, int32_t den) {
    if (num == 0 && den == 0) return 0.0f;
    // The quotient is a float, infinite for a zero den.
    const float quotient = float(num) / float(den);
    // Worked: 1 / 1 gives 45; 5 / 0 gives +infinity and so 90, while -3 / 0 gives -90.
    return float(std::atan(double(quotient)) * 180.0 / std::numbers::pi);
}

float thrown_heading(int32_t dx, int32_t dy) {
    float heading = vector_heading(float(dx), float(dy));
    if (dx < 0 && dy > 0) heading += 360.0f;
    return 450.0f - heading;
}

void add_soldier_bullet(const SoldierRecord& shooter, float x, float y, float angle) {
    BulletRecord& bullet = *add_element(bullet_list);
    bullet.x = x;
    bullet.y = y;
    bullet.team = shooter.team;
    bullet.vx = 20.0f * heading_dx(angle);
    bullet.vy = 20.0f * heading_dy(angle) + shooter.vertical_speed;
}

float distance_to_viewer(const SoldierRecord& shooter) {
    // Widened to int64 so that subtracting 12 or 16 cannot wrap before the float conversion.
    const float from_x = float(int64_t{viewer_x} - 12);
    const float from_y = float(int64_t{viewer_y} - 16);
    return point_distance(from_x, from_y, shooter.x, shooter.y);
}
