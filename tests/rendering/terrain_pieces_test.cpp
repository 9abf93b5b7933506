#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t GROUND = pf::rgb(120, 90, 40);
constexpr uint32_t SECOND = pf::rgb(40, 120, 60);
constexpr uint32_t FRONT = pf::rgb(200, 200, 40);
constexpr uint32_t COVER = pf::rgb(90, 40, 150);
constexpr int SIZE = 200;

// The four layers of a 200 x 200 piece: the ground everywhere; the second
// layer a block at (50, 50) to (149, 149); the front layer a strip along the
// top (rows 0 to 19); the cover everything from row 50 down. So the piece's
// pixel (100, 10) shows the front layer or the ground, and (100, 100) the
// cover or the second layer.
void make_piece_images(int n) {
    make_image(n + 1000, SIZE, SIZE, GROUND);
    make_image(n + 2000, SIZE, SIZE, MAGENTA);
    paint(n + 2000, 50, 50, 100, 100, SECOND);
    make_image(n + 3000, SIZE, SIZE, MAGENTA);
    paint(n + 3000, 0, 0, SIZE, 20, FRONT);
    make_image(n + 4000, SIZE, SIZE, MAGENTA);
    paint(n + 4000, 0, 50, SIZE, SIZE - 50, COVER);
}

class TerrainPieces : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        make_image(SPRITE_PROBE_POINT, 1, 1, pf::rgb(255, 255, 255));
        make_piece_images(5);
        make_piece_images(6);
        add_piece(300, 150, 5, SIZE, SIZE);
        add_piece(650, 150, 6, SIZE, SIZE);
    }
    // Piece 5's pixels: cover or second layer; front layer or ground.
    uint32_t cover_spot() { return pf::screen_pixel(400, 250); }
    uint32_t front_spot() { return pf::screen_pixel(400, 160); }
    uint32_t other_cover_spot() { return pf::screen_pixel(750, 250); }
};

TEST_F(TerrainPieces, FrontLayerWaitsForAViewerKind) {
    ASSERT_EQ(viewer_kind, "");
    frame();
    EXPECT_EQ(Rgb{front_spot()}, Rgb{GROUND});
    EXPECT_EQ(Rgb{cover_spot()}, Rgb{COVER});
    SoldierRecord& varnel = add_soldier(100, 500, "Varnel");
    frame();
    EXPECT_EQ(Rgb{front_spot()}, Rgb{FRONT});
    // The kind stays when nobody bears the name any more.
    varnel.name = "Nikt";
    frame();
    EXPECT_EQ(viewer_found, 0);
    EXPECT_EQ(Rgb{front_spot()}, Rgb{FRONT});
}

// The probes are the corners of the soldier's body box one pixel higher:
// (x, y - 1), (x + 24, y - 1), (x, y + 31), (x + 24, y + 31) on the screen.
TEST_F(TerrainPieces, CoverDisappearsWhileTheViewerTouchesTheSecondLayer) {
    SoldierRecord& varnel = add_soldier(100, 500, "Varnel");
    frame();
    EXPECT_EQ(Rgb{cover_spot()}, Rgb{COVER});

    struct Step {
        float x, y;  // the soldier on the screen
        bool cover;
    };
    const Step steps[] = {
        {360, 210, false},  // all four probes inside the block at (350, 200)-(449, 299)
        {326, 169, false},  // only (x + 24, y + 31) on the block's top-left pixel
        {325, 169, true},   // one pixel to the left: no probe touches it
        {326, 168, true},   // one pixel higher
        {449, 300, false},  // only (x, y - 1) on the bottom-right pixel
        {450, 300, true},  {100, 500, true},  // left the piece
    };
    for (const Step& s : steps) {
        varnel.x = world_x(s.x), varnel.y = world_y(s.y);
        frame();
        EXPECT_EQ(Rgb{cover_spot()}, Rgb{s.cover ? COVER : SECOND}) << "at " << s.x << ", " << s.y;
        // The other piece's cover does not care.
        EXPECT_EQ(Rgb{other_cover_spot()}, Rgb{COVER}) << "at " << s.x << ", " << s.y;
        EXPECT_EQ(Rgb{front_spot()}, Rgb{FRONT});
    }
}

TEST_F(TerrainPieces, CoverKeepsTheLastViewerPositionFound) {
    SoldierRecord& varnel = add_soldier(360, 210, "Varnel");
    frame();
    ASSERT_EQ(Rgb{cover_spot()}, Rgb{SECOND});
    // Renamed and moved away: no unit is found, the old position still counts.
    varnel.name = "Nikt";
    varnel.x = world_x(100);
    frame();
    EXPECT_EQ(viewer_found, 0);
    EXPECT_EQ(Rgb{cover_spot()}, Rgb{SECOND});
}

TEST_F(TerrainPieces, HelicopterViewerProbesTheCornersOfItsBox) {
    // Viewer point x + 128, y + 128: probes at the corners of the 256 box.
    HelicopterRecord* h = add_element(helicopter_list);
    h->pilot_name = "Varnel";
    h->health = 100;
    // Bottom-right corner (x + 256, y + 256) on the block's top-left pixel.
    h->x = world_x(350 - 256), h->y = world_y(200 - 256);
    frame();
    ASSERT_EQ(viewer_kind, "helikopter");
    EXPECT_EQ(Rgb{cover_spot()}, Rgb{SECOND});
    h->x -= 1;
    frame();
    EXPECT_EQ(Rgb{cover_spot()}, Rgb{COVER});
}

TEST_F(TerrainPieces, NoCoverInTheEditor) {
    add_soldier(100, 500, "Varnel");
    editor_mode = 1;
    frame();
    EXPECT_EQ(Rgb{cover_spot()}, Rgb{SECOND});
    EXPECT_EQ(Rgb{other_cover_spot()}, Rgb{SECOND});
    EXPECT_EQ(Rgb{front_spot()}, Rgb{FRONT});
}

// The size a piece takes when it gets its images: only one stored as 0 x 0
// takes its ground image's, and one without an image stays empty. The
// drawing then changes none of them, in view or far away.
TEST_F(TerrainPieces, OnlyAZeroByZeroPieceTakesItsGroundImageSize) {
    make_image(1007, 37, 23, GROUND);
    make_image(1009, 37, 23, GROUND);
    TerrainPieceRecord& far = add_piece(-50000, 90000, 7, 0, 0);
    TerrainPieceRecord& missing = add_piece(-50000, 90000, 8, 0, 0);
    TerrainPieceRecord& thin = add_piece(100, 500, 9, 0, 7);
    for (TerrainPieceRecord* piece : {&far, &missing, &thin}) take_image_size(*piece);
    for (const char* when : {"taken", "drawn"}) {
        EXPECT_EQ(far.width, 37) << when;
        EXPECT_EQ(far.height, 23) << when;
        EXPECT_EQ(missing.width, 0) << when;
        EXPECT_EQ(missing.height, 0) << when;
        EXPECT_EQ(thin.width, 0) << when;
        EXPECT_EQ(thin.height, 7) << when;
        frame();
    }
}

// Only a piece with neither side takes its image's size: one side of 0 is the
// size the map gave it.
TEST_F(TerrainPieces, APieceWithOneSideOfZeroKeepsItsSize) {
    make_image(1007, 37, 23, GROUND);
    TerrainPieceRecord& no_width = add_piece(-50000, 90000, 7, 0, 7);
    TerrainPieceRecord& no_height = add_piece(-50000, 90000, 7, 7, 0);
    frame();
    EXPECT_EQ(no_width.width, 0);
    EXPECT_EQ(no_width.height, 7);
    EXPECT_EQ(no_height.width, 7);
    EXPECT_EQ(no_height.height, 0);
}

}  // namespace
