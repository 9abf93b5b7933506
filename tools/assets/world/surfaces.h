// Building materials for the terrain sets, painted under a mask: concrete,
// bricks, logs, planks, rock and earth. Every painter lights the shape from
// the top-left with edge_light, so walls read as solid slabs.
#pragma once
#include <cstdint>

#include "tools/assets/world/paint.h"

namespace world {

// Brightens pixels whose top-left neighbour (within `width`) is outside the
// mask and darkens those whose bottom-right neighbour is.
void edge_light(Canvas& c, const Canvas& mask, int width, float lit, float shadow);
// Multiplies every pixel under the mask (used to push interiors back).
void darken(Canvas& c, const Canvas& mask, float factor);

void paint_concrete(Canvas& c, const Canvas& mask, uint32_t seed);
void paint_bricks(Canvas& c, const Canvas& mask, uint32_t seed, Color brick);
// Horizontal logs `log_h` pixels tall, each rounded.
void paint_logs(Canvas& c, const Canvas& mask, int log_h, uint32_t seed);
// Boards running along x (vertical = false) or y, `board` pixels wide.
void paint_planks(Canvas& c, const Canvas& mask, int board, bool vertical, Color wood,
                  uint32_t seed);
void paint_rock(Canvas& c, const Canvas& mask, uint32_t seed);
// Soil with stones; when grass_top, a grass fringe on its upper edge.
void paint_earth(Canvas& c, const Canvas& mask, uint32_t seed, bool grass_top);
// Sandbags in staggered rows, each bag `bag_w` x `bag_h`.
void paint_sandbags(Canvas& c, const Canvas& mask, int bag_w, int bag_h, uint32_t seed);

}  // namespace world
