// Helpers of the demo map's tests: the game started on the build folder, where
// the build put the shipped map beside the assets, and the ground as the
// soldiers' probes see it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"

#include "core/records.h"

namespace demo_test {

// The game's folder of the build: assets, "mapy\demo.dat" and "mapy\demo.pak".
std::string build_folder();
// Headless settings that start the game there, on a 1024 x 768 desktop.
pf::HeadlessConfig shipped_config();

bool solid(const TriangleRecord& t);

// The spans of column x (a vertical line) that solid triangles cover, merged,
// top to bottom, as (top, bottom) pairs.
std::vector<std::pair<float, float>> solid_spans(float x);

// Whether a soldier at (x, y) touches solid ground: his feet probe (the
// segment along his box's bottom edge and its two end points) or his body box
// (its edges, corners and centre, and any triangle corner inside it), by the
// game's own segment and point tests on rounded coordinates. The pixel test
// checks the ground images of the terrain pieces under his box.
bool feet_touch_triangles(float x, float y);
bool body_touches_triangles(float x, float y);
bool body_touches_pieces(float x, float y);

// Indices of the waypoints linked with a, in either direction.
bool waypoints_linked(int a, int b);

}  // namespace demo_test
