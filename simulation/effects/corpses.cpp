// Corpses: they fall until they lie on ground, bleed while fresh, burst into
// blood when a rocket passes close, and go 120 frames after death.
#include <cstdint>

#include "platform/clock.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

constexpr int8_t CORPSE_LIFE = 120;
constexpr int8_t BLEEDING_AGE = 60;
constexpr float CORPSE_FALL = 3;
constexpr float CORPSE_WIDTH = 46, CORPSE_HEIGHT = 15;
constexpr float ROCKET_REACH = 20;
constexpr int8_t FIRST_VARIANT = 1, LAST_VARIANT = 10;

// The corpse image rests on a piece's ground pixels. A variant outside the
// ten corpse images (read from a file) has no image and rests on no piece.
bool rests_on_pieces(const CorpseRecord& corpse) {
    const bool has_image = corpse.variant >= FIRST_VARIANT && corpse.variant <= LAST_VARIANT;
    const int32_t image = SPRITE_CORPSE_BASE + corpse.variant;
    bool rests = false;
    const float x = corpse.x, y = corpse.y;
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
        if (!(x < piece->x + piece->width && x + CORPSE_WIDTH > piece->x &&
              y < piece->y + piece->height && y + CORPSE_HEIGHT > piece->y))
            continue;
        if (has_image && touches_piece_ground(image, x, y, *piece)) rests = true;
    }
    return rests;
}

// Fifty to a hundred drops thrown back along the rocket's flight.
void burst(const CorpseRecord& corpse, const RocketRecord& rocket) {
    const float b = rocket.flies_right == 0 ? rocket.angle - 180 : rocket.angle;
    for (int32_t k = 1; 50 + pf::random(50) >= k; ++k) {
        const float direction = b + float(pf::random(180)) - 90;
        const float vertical_speed = -float(pf::random(10));
        append_blood_drop(corpse.x + 12, corpse.y + 5, direction, vertical_speed);
    }
}

void meet_rockets(CorpseRecord& corpse) {
    reset_list(rocket_list);
    while (RocketRecord* rocket = next_element(rocket_list)) {
        if (!(point_distance(rocket->x + 8, rocket->y + 8, corpse.x + 22, corpse.y + 8) <
              ROCKET_REACH))
            continue;
        corpse.age = CORPSE_LIFE;
        if (blood_enabled == 1) burst(corpse, *rocket);
    }
}

}  // namespace

void update_corpses() {
    if (simulation_running != 1) return;
    prepare_triangle_points();
    reset_list(corpse_list);
    while (CorpseRecord* corpse = next_element(corpse_list)) {
        // Read from a file as NaN or infinity: nowhere in the world.
        if (!finite_position(corpse->x, corpse->y)) {
            delete_element(corpse_list);
            continue;
        }
        // Both are asked every frame: each leaves its list where its walk ended.
        const bool on_piece = rests_on_pieces(*corpse);
        const bool in_triangle = inside_any_triangle(corpse->x + 23, corpse->y + 7);
        if (!on_piece && !in_triangle) corpse->y = corpse->y + CORPSE_FALL;
        // Held at the top of its int8: a corpse loaded as old as it can be
        // must vanish like every other old corpse, not wrap back to young.
        if (corpse->age < INT8_MAX) corpse->age = int8_t(corpse->age + 1);
        if (blood_enabled == 1 && corpse->age < BLEEDING_AGE) {
            const float direction = float(pf::random(360));
            const float vertical_speed = float(pf::random(3));
            append_blood_drop(corpse->x + 12, corpse->y + 5, direction, vertical_speed);
        }
        meet_rockets(*corpse);
        if (outside_world(corpse->x, corpse->y) || corpse->age >= CORPSE_LIFE)
            delete_element(corpse_list);
    }
}
