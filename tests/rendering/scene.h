// Scenes for the drawing tests: the real game started headless in a fresh
// folder (no image files, so only what a test makes is drawn), the world
// stopped, no snow, and the view held at a fixed scroll that the camera clamp
// leaves alone. Positions are given on the screen and turned into world
// positions here, so a probe names the pixel it looks at.
#pragma once
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

#include "platform/drawing.h"

#include "core/records.h"

#include "tests/rendering/screen_view.h"
#include "tests/support/game_harness.h"

namespace scene {

constexpr ScreenView VIEW{-200, -100};
constexpr float SCROLL_X = VIEW.scroll_x;
constexpr float SCROLL_Y = VIEW.scroll_y;

constexpr float world_x(float screen_x) {
    return VIEW.world_x(screen_x);
}
constexpr float world_y(float screen_y) {
    return VIEW.world_y(screen_y);
}

// A texture sprite n of one colour with its quad, keyed on magenta.
void make_texture(int n, int width, int height, uint32_t colour);
// A square texture whose upper-left half (x + y < size - 1) has one colour
// and whose lower-right half has another.
void make_half_texture(int n, int size, uint32_t upper_left, uint32_t lower_right);
// A plain sprite of one colour keyed on magenta.
void make_image(int n, int width, int height, uint32_t colour);
// Fills a rectangle of a sprite with a colour.
void paint(int n, int x, int y, int width, int height, uint32_t colour);

// Triangle and ladder at screen positions.
inline TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                    int material) {
    return VIEW.add_triangle(x1, y1, x2, y2, x3, y3, material);
}
inline LadderRecord& add_ladder(float x, float y, float width, float height) {
    return VIEW.add_ladder(x, y, width, height);
}
TerrainPieceRecord& add_piece(float x, float y, int piece_id, float width, float height);
// A soldier standing still whom nothing makes dormant.
inline SoldierRecord& add_soldier(float x, float y, const char* name) {
    return VIEW.add_soldier(x, y, name);
}

// Colours within tolerance on every channel.
bool close(uint32_t a, uint32_t b, int tolerance = 3);
// over drawn with opacity alpha (0 to 255) onto under.
uint32_t blend(uint32_t over, uint32_t under, int alpha);
// The sky's colour at a screen pixel (the sky image is the screen's clear).
uint32_t sky(int x, int y);

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // One whole frame of the game; the picture is composed when it returns.
    void frame();
    // Only the world drawing, for tests that count the random draws.
    void draw_only();

    std::unique_ptr<GameHarness> game_;
};

}  // namespace scene

// Printing colours as (r, g, b) in failures.
struct Rgb {
    uint32_t colour;
};
inline bool operator==(Rgb a, Rgb b) {
    return a.colour == b.colour;
}
std::ostream& operator<<(std::ostream& out, Rgb c);
