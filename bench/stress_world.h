// The generated stress map that the frame benches share: 16000 x 3000,
// 20000 triangles along a wavy surface (water here and there), 300 terrain
// pieces each with its own four images, 100 ladders, 1000 soldiers of three
// teams, all important (none becomes dormant), a fifth with a parachute; the
// soldier in the middle, "Stress500", is followed and of team 0. The player
// is "Varnel", who is not on the map, so no mission ends.
#pragma once
#include <string>

namespace bench {

constexpr float STRESS_MAP_WIDTH = 16000, STRESS_MAP_HEIGHT = 3000;
constexpr int STRESS_SOLDIERS = 1000, STRESS_PIECES = 300, STRESS_LADDERS = 100;
constexpr const char* STRESS_FOLLOWED = "Stress500";

// Empties the world's lists and builds the map anew, the same every time.
void build_stress_map();
// The view on the followed soldier's place.
void centre_view_on_followed();
// Opens the screen at the size, as the start-up opens it at the desktop's.
bool set_screen_size(int width, int height);
// The game started on the 1920 x 1080 platform (headless or real) for a bench
// of whole frames: phases observed, no pacing sleep, the world running, the
// screen at that size. False, having said why, when it cannot be had.
bool start_full_hd_game(bool real, const std::string& base);
// draw_world's steps one by one, in its order, with a flip (not timed)
// after each frame: where the draw submission goes.
void print_draw_world_steps(int frames);

}  // namespace bench
