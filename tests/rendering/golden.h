// Golden frames: small scenes drawn headless with the game's own generated
// pictures and the real world drawing, compared pixel for pixel with
// reference pictures kept in tests/rendering/golden/.
//
// Regenerating the references on purpose (after a change of the drawing or of
// the generated pictures that is meant to change what the player sees):
//     BELMORAK_REGENERATE_GOLDEN=1 ctest --test-dir build-test -R 'rendering\.Golden'
// then look at the new pictures before committing them. A frame that differs
// is written as <name>.actual.png and <name>.diff.png (the differing pixels in
// red over a faded copy) into golden-actual/ of the build folder; the failure
// message gives the paths.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "core/records.h"

#include "tests/rendering/screen_view.h"
#include "tests/support/game_harness.h"

namespace golden {

constexpr int SCREEN_W = 400;
constexpr int SCREEN_H = 300;
// A view well inside the world, so that screen and world positions differ.
// Scene positions are screen positions; the records hold world positions.
constexpr ScreenView VIEW{-1000, -500};
constexpr float SCROLL_X = VIEW.scroll_x;
constexpr float SCROLL_Y = VIEW.scroll_y;

// A soldier of team 1 whose top-left corner is at the screen position, with
// nothing in hand and no target; he faces right (his destination lies right
// of him).
SoldierRecord& add_soldier(float x, float y, const char* name);
// Faces right or left towards a target up (positive) or down (negative) by
// about that many degrees.
void aim(SoldierRecord& s, bool right, double degrees_up);
// No target: he walks right or left.
void walk_towards(SoldierRecord& s, bool right);

inline TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                    int material) {
    return VIEW.add_triangle(x1, y1, x2, y2, x3, y3, material);
}
inline LadderRecord& add_ladder(float x, float y, float width, float height) {
    return VIEW.add_ladder(x, y, width, height);
}
// Piece n made from the terrain set's four pictures, as the editor makes it.
TerrainPieceRecord& add_piece(const char* set, int piece_id, float x, float y);

class GoldenFrame : public ::testing::Test {
  protected:
    // The game started on the build's generated pictures (no map), the world
    // stopped and empty, no snow, the view at (SCROLL_X, SCROLL_Y).
    void SetUp() override;
    // What a frame does before its world drawing (the followed unit found),
    // then the world drawing itself.
    void draw();
    // The composed picture against golden/<name>.png.
    void expect_matches(const std::string& name);

    std::unique_ptr<GameHarness> game_;
};

}  // namespace golden
