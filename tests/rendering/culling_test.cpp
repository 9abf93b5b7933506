/*
 * Checks each culling rule at its exact border. The CASES table runs three tests: a margin the
 * reference point may lie past, a box that must overlap the screen, and a terrain piece judged by
 * its stored width and height. Each case sits on a border or half a pixel past it. Screen
 * positions go to world ones through the scene harness and are checked to come back exactly, so no
 * case drifts across its border. Two frame tests then confirm the verdicts in pixels.
 */
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/world.h"

#include "rendering/terrain_pieces.h"
#include "rendering/visibility.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

constexpr float W = 1024, H = 768;  // the harness's screen

// Picks which test a case runs: Margin calls in_view_margin, Box calls box_in_view, and Piece
// calls terrain_piece_in_view.
enum class Rule { Margin, Box, Piece };

struct CullCase {
    const char* what;
    Rule rule;
    // For Box and Piece, touching an edge counts as out: a 64-wide box at x = -64 ends at 0 and is
    // culled, while at -63.5 it is drawn.
    float margin_x, margin_y;  // Margin; Box and Piece: the box's size
    float sx, sy;              // the reference point on the screen, unrounded
    bool drawn;
};

// Every border of every kind of culling, on and just past it.
const CullCase CASES[] = {
    {"decoration left", Rule::Margin, 512, 512, -512, 300, true},
    {"decoration left past", Rule::Margin, 512, 512, -512.5f, 300, false},
    {"decoration right", Rule::Margin, 512, 512, W + 512, 300, true},
    {"decoration right past", Rule::Margin, 512, 512, W + 512.5f, 300, false},
    {"decoration top", Rule::Margin, 512, 512, 300, -512, true},
    {"decoration top past", Rule::Margin, 512, 512, 300, -512.5f, false},
    {"decoration bottom", Rule::Margin, 512, 512, 300, H + 512, true},
    {"decoration bottom past", Rule::Margin, 512, 512, 300, H + 512.5f, false},
    {"helicopter", Rule::Margin, 300, 300, -300, H + 300, true},
    {"helicopter past", Rule::Margin, 300, 300, -300, H + 300.5f, false},
    {"soldier: a screen across", Rule::Margin, W, H, -W, 2 * H, true},
    {"soldier past", Rule::Margin, W, H, 2 * W + 0.5f, 0, false},
    {"effect", Rule::Margin, 100, 100, W + 100, -100, true},
    {"effect past", Rule::Margin, 100, 100, -100.5f, 0, false},
    {"guided missile", Rule::Margin, 64, 64, -64, -64, true},
    {"guided missile past", Rule::Margin, 64, 64, 0, H + 64.5f, false},
    {"explosion on its left border", Rule::Box, 64, 64, -64, 300, false},
    {"explosion inside", Rule::Box, 64, 64, -63.5f, 300, true},
    {"explosion at the right edge", Rule::Box, 64, 64, W, 300, false},
    {"explosion just inside", Rule::Box, 64, 64, W - 0.5f, H - 0.5f, true},
    {"explosion at the bottom edge", Rule::Box, 64, 64, 300, H, false},
    {"piece touching the left edge", Rule::Piece, 50, 40, -50, 300, false},
    {"piece half a pixel in", Rule::Piece, 50, 40, -49.5f, 300, true},
    {"piece at the right edge", Rule::Piece, 50, 40, W, 300, false},
    {"piece touching the top edge", Rule::Piece, 50, 40, 300, -40, false},
    {"piece at the bottom edge", Rule::Piece, 50, 40, 300, H, false},
    {"piece of size 0 at the corner", Rule::Piece, 0, 0, 0, 300, false},
    {"piece of size 0 on the screen", Rule::Piece, 0, 0, 0.5f, 300, true},
};

class Culling : public SceneTest {};

TEST_F(Culling, EveryMarginAtItsExactBorder) {
    // The table's borders are written with W and H, so a screen of another size would move every
    // case off its border.
    ASSERT_EQ(screen_width, int(W));
    ASSERT_EQ(screen_height, int(H));
    for (const CullCase& c : CASES) {
        // If the round trip through world coordinates were inexact, a case half a pixel past a
        // border could land on it and pass wrongly.
        const float x = world_x(c.sx), y = world_y(c.sy);
        ASSERT_EQ(x + scroll_x, c.sx) << c.what;  // the cases are exact floats
        bool drawn = false;
        switch (c.rule) {
            case Rule::Margin:
                drawn = in_view_margin(x, y, c.margin_x, c.margin_y);
                break;
            case Rule::Box:
                drawn = box_in_view(x, y, c.margin_x, c.margin_y);
                break;
            case Rule::Piece: {
                TerrainPieceRecord piece;
                piece.x = x, piece.y = y, piece.width = c.margin_x, piece.height = c.margin_y;
                drawn = terrain_piece_in_view(piece);
                break;
            }
        }
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

// Where the culling border lies on the screen's left, what is drawn shows.
TEST_F(Culling, DecorationAtTheMarginIsDrawnAndPastItNot) {
    const uint32_t colour = pf::rgb(210, 30, 120);
    make_texture(6001, 600, 20, colour);
    // With one image found, index 1 is the only decoration that can draw.
    decoration_image_count = 1;
    for (float sx : {-512.0f, -512.5f}) {
        // Only entry 0 is drawn, so an entry left over from the first pass cannot colour the
        // probe.
        back_decoration_last = 0;
        back_decoration_x[0] = world_x(sx), back_decoration_y[0] = world_y(300);
        back_decoration_image[0] = 1, back_decoration_alpha[0] = 255;
        frame();
        // Both would be placed at x = -512 (ties to even): only the test differs.
        const bool drawn = sx == -512.0f;
        // Pixel (40, 310) lies inside the 600 x 20 texture placed from (-512, 300), so it shows
        // the colour only when the decoration is drawn.
        EXPECT_EQ(pf::screen_pixel(40, 310) == colour, drawn) << "screen x " << sx;
    }
}

TEST_F(Culling, PieceIsCulledByItsStoredSizeNotItsImage) {
    const uint32_t colour = pf::rgb(30, 160, 120);
    make_image(1009, 100, 100, colour);
    // The image is 100 x 100, so from x = -10 it would cover pixel (40, 350); the sky there shows
    // that the record's own size culled it.
    TerrainPieceRecord& piece = add_piece(-10, 300, 9, 10, 100);
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(40, 350)}, Rgb{sky(40, 350)});
    piece.x = world_x(-9.5f);  // placed at -10 all the same, now in view
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(40, 350)}, Rgb{colour});
}

}  // namespace
