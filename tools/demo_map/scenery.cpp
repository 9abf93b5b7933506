// Decorations: trees, bushes, rocks, fences, crates and the two flags. The
// images are numbered by their place in the scanned "ozdobki" listing, so the
// numbers are looked up by name here, never written down.
//
// Each image stands with its bottom edge `sink` pixels into the ground under
// its middle. The back set is drawn before the triangles, which hide what
// reaches into the ground, so it may stand on slopes; the front set is drawn
// over everything, so it stands on level ground only.
#include <cstdio>
#include <string>

#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

constexpr uint8_t OPAQUE = 255;

enum Layer { BACK, FRONT };

struct Scenery {
    const char* image;
    float centre_x;
    float sink;
    Layer layer;
};

const Scenery SCENERY[] = {
    // The ruin and the landing zone.
    {"sosna", RUIN_X + 210, 6, BACK},
    {"flaga", PLAYER_X - 100, 4, BACK},
    {"kepka_trawy", PLAYER_X - 140, 3, FRONT},
    {"kepka_trawy", PLAYER_X + 120, 3, BACK},
    {"drzewo", 960, 8, BACK},
    {"worki", OUR_GUN_X + 94, 4, FRONT},  // in front of our mounted gun
    {"krzak", 1190, 6, BACK},
    {"plot", 1600, 4, BACK},
    {"kepka_trawy", 1580, 3, FRONT},
    // The hills.
    {"sosna", 1760, 8, BACK},
    {"sosna", 1850, 8, BACK},
    {"krzak", (HILL_X0 + HILL_X1) / 2, 6, FRONT},  // on the hill's flat crown
    {"drzewo", 2010, 10, BACK},
    {"drogowskaz", 2150, 4, BACK},
    {"skaly", CAVE_X + 450, 4, BACK},
    {"suche_drzewo", 2780, 8, BACK},
    {"kepka_trawy", 2840, 4, BACK},
    // The river.
    {"krzak", RIVER_X0 - 30, 6, BACK},
    {"kepka_trawy", RIVER_X1 + 55, 3, FRONT},
    // The ridge.
    {"sosna", 3760, 8, BACK},
    {"sosna", 3830, 10, BACK},
    {"drzewo", 3960, 12, BACK},
    {"skaly", 4200, 10, BACK},
    {"suche_drzewo", RIDGE_TOP_X + 100, 6, BACK},
    {"skaly", CLIFF_X - 50, 4, BACK},
    // The camp.
    {"mur", CLIFF_X + 200, 4, BACK},
    {"drogowskaz", CLIFF_X + 300, 4, BACK},
    {"skrzynie", 5180, 4, BACK},
    {"beczki", 5240, 4, BACK},
    {"krzak", 5330, 6, BACK},
    {"suche_drzewo", 6050, 6, BACK},
    {"plot", 6300, 4, BACK},
    {"skaly", (RISE_X0 + RISE_X1) / 2, 8, BACK},
    {"worki", 7000, 4, BACK},
    {"plot", 7100, 4, FRONT},
    {"skrzynie", 7330, 4, BACK},
    {"beczki", 7390, 4, BACK},
    {"flaga", BUNKER_X - 120, 4, BACK},
    {"worki", BUNKER_X - 90, 4, FRONT},
};

// The decoration image of that name: its number and size. False when the
// scan did not find it.
struct Image {
    int number = 0;
    int width = 0, height = 0;
};
bool find_image(const std::string& name, Image& out) {
    for (int i = 1; i <= decoration_image_count && i < int(decoration_image_names.size()); ++i) {
        if (decoration_image_names[size_t(i)] != name) continue;
        const int sprite = DECORATION_SPRITE_BASE + i;
        if (!pf::sprite_exists(sprite))
            pf::load_sprite(sprite, "ozdobki\\" + name + ".png", pf::SPRITE_MODE_PLAIN);
        out = {i, pf::sprite_width(sprite), pf::sprite_height(sprite)};
        return out.width > 0;
    }
    std::fprintf(stderr, "make_demo_map: no decoration image %s\n", name.c_str());
    return false;
}

void add(Layer layer, float x, float y, int image) {
    int32_t& last = layer == BACK ? back_decoration_last : front_decoration_last;
    ++last;
    if (layer == BACK) {
        back_decoration_x[last] = x, back_decoration_y[last] = y;
        back_decoration_angle[last] = 0, back_decoration_alpha[last] = OPAQUE;
        back_decoration_image[last] = int16_t(image);
    } else {
        front_decoration_x[last] = x, front_decoration_y[last] = y;
        front_decoration_angle[last] = 0, front_decoration_alpha[last] = OPAQUE;
        front_decoration_image[last] = int16_t(image);
    }
}

}  // namespace

bool add_decorations(const Ground& ground) {
    for (const Scenery& s : SCENERY) {
        Image image;
        if (!find_image(s.image, image)) return false;
        const float left = s.centre_x - float(image.width / 2);
        const float bottom = ground_top(ground, s.centre_x) + s.sink;
        add(s.layer, left, bottom - float(image.height), image.number);
    }
    return true;
}

}  // namespace demo
