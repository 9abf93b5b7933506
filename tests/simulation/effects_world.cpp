/*
 * Sets up the effect tests. clear_effects_world resets the soldier world, empties the blood,
 * corpse, smoke, explosion and rocket lists, rebuilds the magenta-keyed probe and corpse sprites,
 * and turns blood on. Each add_ helper appends one record, fills it, and returns a reference the
 * test can change further.
 */
#include "tests/simulation/effects_world.h"

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tests/simulation/soldier_world.h"

namespace {

template <class R>
R& append(WorldList<R>& list) {
    // Selects the last element (index count - 1, or -1 on an empty list) before add_element, so
    // the new record goes at the end.
    select_element(list, int64_t{count_list(list)} - 1);
    return *add_element(list);
}

// Magenta (keyed out) but for the rows from `solid_from` down, black.
void make_keyed_image(int number, int width, int height, int solid_from) {
    pf::create_sprite(number, width, height);
    pf::set_sprite_transparent_colour(number, COLOUR_KEY_MAGENTA);
    // A solid_from of 0 skips drawing, so the 1 x 1 blood probe is left unkeyed.
    if (solid_from > 0 && pf::start_drawing(pf::sprite_output(number))) {
        pf::draw_box(0, 0, width, solid_from, COLOUR_KEY_MAGENTA);
        pf::stop_drawing();
    }
}

}  // namespace

void clear_effects_world() {
    clear_soldier_world();
    clear_list(blood_list);
    clear_list(corpse_list);
    clear_list(smoke_list);
    clear_list(explosion_list);
    clear_list(rocket_list);
    make_keyed_image(SPRITE_PROBE_BLOOD, 1, 1, 0);
    // These are corpse variants 1 to 10. With solid_from = 15 - 1 = 14, only the bottom row stays
    // unkeyed.
    for (int v = 1; v <= 10; ++v)
        make_keyed_image(SPRITE_CORPSE_BASE + v, 46, CORPSE_IMAGE_HEIGHT, CORPSE_IMAGE_HEIGHT - 1);
    blood_enabled = 1;
}

void make_front_image(int piece_id, int width, int height) {
    // Layer 3 of a piece's images is three bands above its id.
    const int image = piece_id + 3 * TERRAIN_IMAGE_BAND;
    pf::create_sprite(image, width, height);
    pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
    if (pf::start_drawing(pf::sprite_output(image))) {
        pf::draw_box(0, 0, width, height, WHITE);
        pf::stop_drawing();
    }
}

BloodDropRecord& add_drop(float x, float y, float direction, float vertical_speed) {
    BloodDropRecord& d = append(blood_list);
    d.x = x, d.y = y, d.direction = direction, d.vertical_speed = vertical_speed;
    return d;
}

CorpseRecord& add_corpse(float x, float y, int variant, int age) {
    CorpseRecord& c = append(corpse_list);
    // variant and age are narrowed to int8_t, so values outside -128..127 are not kept.
    c.x = x, c.y = y, c.variant = int8_t(variant), c.age = int8_t(age);
    return c;
}

SmokeRecord& add_smoke(float x, float y, int life) {
    SmokeRecord& s = append(smoke_list);
    s.x = x, s.y = y, s.life = int8_t(life);
    return s;
}

ExplosionRecord& add_explosion(float x, float y, int frame) {
    ExplosionRecord& e = append(explosion_list);
    e.x = x, e.y = y, e.frame = int8_t(frame);
    return e;
}
