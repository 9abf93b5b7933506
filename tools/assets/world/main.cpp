// make_assets_world <output folder>: draws the helicopters, material textures,
// terrain sets, decorations and snowflakes and synthesises the sound effects,
// all below the given folder (the folder of the game's executable).
#include <cstdio>
#include <string>

#include "tools/assets/world/families.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets_world <output folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    bool ok = true;
    ok = world::make_sounds(root) && ok;
    ok = world::make_helicopters(root) && ok;
    ok = world::make_materials(root) && ok;
    ok = world::make_terrain_sets(root) && ok;
    ok = world::make_decorations(root) && ok;
    ok = world::make_snow(root) && ok;
    return ok ? 0 : 1;
}
