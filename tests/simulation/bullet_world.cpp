/*
 * Builds the bullet tests' worlds on top of the soldier world: bullets are appended to
 * bullet_list, and clearing also remakes the 3 x 3 point probe image with magenta as its
 * transparent key.
 */
#include "tests/simulation/bullet_world.h"

#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tests/simulation/soldier_world.h"

BulletRecord& add_bullet(float x, float y, float vx, float vy, int team) {
    // The empty walk runs next_element to the list's end first, so add_element puts the new bullet
    // after the last one, whatever element was current before.
    reset_list(bullet_list);
    while (next_element(bullet_list)) {
    }
    BulletRecord& b = *add_element(bullet_list);
    b.x = x, b.y = y, b.vx = vx, b.vy = vy, b.team = int8_t(team);
    return b;
}

void make_point_probe() {
    pf::create_sprite(SPRITE_PROBE_POINT, 3, 3);
    pf::set_sprite_transparent_colour(SPRITE_PROBE_POINT, COLOUR_KEY_MAGENTA);
}

void clear_bullet_world() {
    clear_soldier_world();
    clear_list(bullet_list);
    make_point_probe();
}
