// Decoration images for "ozdobki\\": free pictures the map maker places,
// turns and fades. Keyed on magenta with hard edges and a dark outline.
#pragma once
#include <string>
#include <vector>

#include "tools/assets/world/paint.h"

namespace world {

struct Decoration {
    std::string name;  // file name without ".png", lower-case ASCII
    Canvas image;
};

std::vector<Decoration> plant_decorations();   // trees, bush, grass tuft
std::vector<Decoration> object_decorations();  // rocks, fence, crates, sign, flag, ...

// A clump of foliage: a circle shaded from a lit top-left crescent to a dark
// lower right, with a leafy speckle.
void leaf_clump(Canvas& c, float cx, float cy, float r, Color base, uint32_t seed);

}  // namespace world
