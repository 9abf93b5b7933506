// Editing the stopped world with the mouse: moving, deleting, welding,
// linking and unlinking, and the "Co przesuwać:" choices, through the real
// frames with a scripted mouse.
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/numeric.h"
#include "core/piece_index.h"
#include "core/texts.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "simulation/list_append.h"

#include "menu/widgets.h"

#include "tests/editor/mouse_driver.h"
#include "tests/support/editor_driver.h"

namespace {

using namespace mouse_driver;

class MouseEditing : public testing::Test {
  protected:
    // Each test opens the editor on an empty world, and the assertion makes sure the world is
    // stopped, since a running world takes no mouse edits.
    void SetUp() override {
        open_editor_on_empty_world(game);
        ASSERT_EQ(simulation_running, 0);
    }
    GameHarness game;
};

// A corner as an (x, y) pair; the defaulted == and the stream output below let EXPECT_EQ compare
// corners and print them on failure.
struct Corner {
    float x, y;
    bool operator==(const Corner&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Corner& c) {
    return out << "(" << c.x << ", " << c.y << ")";
}
// Index 1 or 2 picks that corner; any other index gives corner 3.
Corner corner(const TriangleRecord& t, int i) {
    if (i == 1) return {t.x1, t.y1};
    if (i == 2) return {t.x2, t.y2};
    return {t.x3, t.y3};
}

// [triangles]

TEST_F(MouseEditing, ADraggedCornerFollowsTheMouseExactlyAndTheOtherCornersStay) {
    allow_only(edit_triangles);
    TriangleRecord& t = add_triangle(400, 300, 520, 300, 460, 420);
    // 8 px from corner 2: the corner jumps to the mouse.
    rest_at(game, 520 - 8, 300);
    hold_button(1);
    game.frame();
    // Corner 2 was at (520, 300); with the mouse at (512, 300) the press alone moves it there,
    // before any drag.
    EXPECT_EQ(corner(t, 2), (Corner{512, 300}));
    // Each move is applied by drag_by and summed into (x, y): after all four the corner must be at
    // exactly 512+5-7+9+0 = 519, 300+3+6+0-8 = 301.
    const int moves[][2] = {{5, 3}, {-7, 6}, {9, 0}, {0, -8}};
    int x = 512, y = 300;
    for (const auto& m : moves) {
        drag_by(game, m[0], m[1]);
        x += m[0], y += m[1];
        EXPECT_EQ(corner(t, 2), (Corner{float(x), float(y)}));
        EXPECT_EQ(corner(t, 1), (Corner{400, 300}));
        EXPECT_EQ(corner(t, 3), (Corner{460, 420}));
    }
}

TEST_F(MouseEditing, ACornerNearTheMouseTakesTheFrameAndTheBodyUnderItStays) {
    allow_only(edit_triangles);
    // The mouse lies inside both; it arrives 8 px from the first one's corner.
    TriangleRecord& near = add_triangle(400, 300, 600, 300, 400, 500);
    TriangleRecord& under = add_triangle(350, 250, 700, 250, 350, 600);
    rest_at(game, 406, 302);
    hold_button(1);
    drag_by(game, 2, 0);
    // After drag_by(2, 0) the mouse is at (408, 302) and the near corner is on it, while its other
    // corners and the larger triangle under the mouse are not moved.
    EXPECT_EQ(corner(near, 1), (Corner{408, 302}));
    EXPECT_EQ(corner(near, 2), (Corner{600, 300}));
    EXPECT_EQ(corner(under, 1), (Corner{350, 250}));
}

TEST_F(MouseEditing, TrianglesUnderTheMouseMoveTogetherWithTheLeftButton) {
    allow_only(edit_triangles);
    TriangleRecord& a = add_triangle(400, 300, 600, 300, 400, 500);
    TriangleRecord& other = add_triangle(700, 300, 750, 300, 700, 350);
    TriangleRecord& b = add_triangle(380, 280, 620, 320, 420, 520);
    rest_at(game, 450, 350);
    hold_button(1);
    game.frame();
    // The two drags add up to (9, 1): both triangles that contain (450, 350) get it, e.g. a's
    // corner 1 goes from (400, 300) to (409, 301), while the one at (700, 300) stays.
    drag_by(game, 6, -4);
    drag_by(game, 3, 5);
    EXPECT_EQ(corner(a, 1), (Corner{409, 301}));
    EXPECT_EQ(corner(a, 3), (Corner{409, 501}));
    EXPECT_EQ(corner(b, 2), (Corner{629, 321}));
    EXPECT_EQ(corner(other, 1), (Corner{700, 300}));
}

TEST_F(MouseEditing, TrianglesUnderTheMouseAreDeletedTogetherWithTheRightButton) {
    allow_only(edit_triangles);
    add_triangle(400, 300, 600, 300, 400, 500);
    add_triangle(700, 300, 750, 300, 700, 350);
    add_triangle(380, 280, 620, 320, 420, 520);
    // Both triangles containing (450, 350) go with a single right press; only the one at (700,
    // 300) is left.
    press_still(game, 450, 350, 2);
    ASSERT_EQ(count_list(triangle_list), 1);
    EXPECT_EQ(triangle_list.begin()->x1, 700);
}

// The grid the sight lines and probes read is rebuilt only when the triangle
// list counts an edit: after each way the mouse changes the triangles (a
// corner dragged, bodies dragged, a weld, a deletion) it must hold the
// triangles as they now are.
TEST_F(MouseEditing, EveryTriangleEditOfTheMouseReachesTheTriangleGrid) {
    allow_only(edit_triangles);
    add_triangle(400, 300, 520, 300, 460, 420);
    add_triangle(600, 300, 700, 300, 650, 400);
    add_triangle(300, 500, 340, 500, 320, 540);
    // Rebuilds the grid, then checks that it holds every triangle in list order, pointing at its
    // record, with each corner equal to to_int32 of the record's float.
    const auto grid_is_fresh = [](const char* after) {
        rebuild_triangle_index();
        const auto& all = indexed_triangles();
        ASSERT_EQ(all.size(), size_t(count_list(triangle_list))) << after;
        size_t i = 0;
        for (TriangleRecord& t : triangle_list) {
            const IndexedTriangle& e = all[i++];
            ASSERT_EQ(e.record, &t) << after;
            const int32_t fresh[] = {to_int32(t.x1), to_int32(t.y1), to_int32(t.x2),
                                     to_int32(t.y2), to_int32(t.x3), to_int32(t.y3)};
            const int32_t kept[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
            for (int k = 0; k < 6; ++k) ASSERT_EQ(kept[k], fresh[k]) << after << " corner " << k;
        }
    };
    grid_is_fresh("the start");
    // Corner 2 of the first triangle, at (520, 300), is 8 px right of the pointer, so the press
    // makes it jump.
    rest_at(game, 520 - 8, 300);
    hold_button(1);
    game.frame();
    grid_is_fresh("a corner's jump to the mouse");
    drag_by(game, 5, 3);
    grid_is_fresh("a corner's drag");
    release_button(1);
    game.frame();
    // (650, 330) lies inside the second triangle and at least 50 px from each of its corners, so
    // this press drags the whole body.
    rest_at(game, 650, 330);
    hold_button(1);
    game.frame();
    drag_by(game, 7, -4);
    grid_is_fresh("a body's drag");
    release_button(1);
    game.frame();
    // (302, 501) is about 2.2 px from corner 1 of the third triangle, so the right press welds
    // rather than deletes and the count stays 3.
    press_still(game, 302, 501, 2);
    ASSERT_EQ(count_list(triangle_list), 3);
    grid_is_fresh("a weld");
    // (660, 340) is inside the second triangle, now shifted by (7, -4), and far from its corners,
    // so the right press deletes it.
    press_still(game, 660, 340, 2);
    ASSERT_EQ(count_list(triangle_list), 2);
    grid_is_fresh("a deletion");
}

// The user welds corners of two triangles at a point that also lies inside
// a third triangle, which comes first in the list: every near corner goes to
// the mouse and no triangle is deleted.
TEST_F(MouseEditing, AWeldSetsTheNearCornersOfEveryTriangleAndDeletesNone) {
    allow_only(edit_triangles);
    TriangleRecord& body = add_triangle(300, 200, 700, 200, 300, 600);
    TriangleRecord& left = add_triangle(444, 348, 400, 420, 350, 330);
    TriangleRecord& right = add_triangle(600, 500, 505, 398, 455, 357);
    // (450, 352) is about 7.2 px from left's corner 1 (444, 348) and 7.1 px from right's corner 3
    // (455, 357); body only contains the point and keeps every corner.
    press_still(game, 450, 352, 2);
    ASSERT_EQ(count_list(triangle_list), 3);
    EXPECT_EQ(corner(body, 1), (Corner{300, 200}));
    EXPECT_EQ(corner(left, 1), (Corner{450, 352}));
    EXPECT_EQ(corner(left, 2), (Corner{400, 420}));
    EXPECT_EQ(corner(right, 3), (Corner{450, 352}));
    EXPECT_EQ(corner(right, 2), (Corner{505, 398}));  // 54 px away
    // The second weld point is near corner 2 of the last one only.
    press_still(game, 500, 400, 2);
    ASSERT_EQ(count_list(triangle_list), 3);
    EXPECT_EQ(corner(right, 2), (Corner{500, 400}));
}

TEST_F(MouseEditing, AWeldMarksTheCornerAtTheMouse) {
    allow_only(edit_triangles);
    add_triangle(444, 348, 400, 420, 350, 330);
    rest_at(game, 450, 352);
    // The button is held with no release, so the frame is drawn while the weld mark shows.
    hold_button(2);
    game.frame();
    // The mark is a disc of radius 10 at the new corner; the pointer picture
    // covers its middle.
    EXPECT_EQ(pf::screen_pixel(450, 352 + 9), pf::rgb(252, 52, 3));
    EXPECT_EQ(pf::screen_pixel(450 - 9, 352), pf::rgb(252, 52, 3));
}

// [kinds that take only the first object hit]

struct KindCase {
    const char* name;
    // The edit choice that must be on for this kind; the fixture and the off test write through
    // it.
    int32_t* choice;
    // Two objects at the same place; the mouse at (450, 350) is over both.
    std::function<void()> add_two;
    // Where the first and the second one now are.
    std::function<Corner(int)> position;
    // Counts the kind's list, for the deletion tests.
    std::function<int()> count;
    // After a left-button press without motion, then a drag by (5, -3).
    Corner first_after_press, first_after_drag;
    // No choice opens the right button to pickups.
    bool right_button_deletes = true;
};
// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

// Walks n steps from the list's start; a list with no n-th record gives (-1, -1), which then fails
// the comparison.
template <class R>
Corner nth_position(WorldList<R>& list, int n) {
    auto it = list.begin();
    for (int i = 0; i < n && it != list.end(); ++i) ++it;
    if (it == list.end()) return {-1, -1};
    return {it->x, it->y};
}
// Returns a setup that appends two records of one kind at the same spot, each passed to fill when
// one is given; the list is held by reference, since the world's lists outlive the lambda.
template <class R>
std::function<void()> two_at(WorldList<R>& list, float x, float y,
                             std::function<void(R&)> fill = {}) {
    return [&list, x, y, fill] {
        for (int i = 0; i < 2; ++i) {
            R& r = *append_element(list);
            r.x = x, r.y = y;
            if (fill) fill(r);
        }
    };
}

// A piece id; its image is the sprite TERRAIN_PIECE + 1000, made in each setup that needs it.
constexpr int TERRAIN_PIECE = 77;

// The press alone puts the pickup, soldier and helicopter at the listed places and leaves the
// other three where they were; the drag then adds exactly (5, -3) in every case, e.g. the pickup's
// (442, 342) to (447, 339).
const KindCase KIND_CASES[] = {
    {"pickup",
     &edit_other,
     two_at(pickup_list, 440, 340),
     [](int n) { return nth_position(pickup_list, n); },
     [] { return count_list(pickup_list); },
     {442, 342},
     {447, 339},
     false},
    {"soldier",
     &edit_soldiers,
     two_at(soldier_list, 440, 340),
     [](int n) { return nth_position(soldier_list, n); },
     [] { return count_list(soldier_list); },
     {438, 334},
     {443, 331}},
    {"helicopter",
     &edit_helicopters,
     two_at(helicopter_list, 300, 200),
     [](int n) { return nth_position(helicopter_list, n); },
     [] { return count_list(helicopter_list); },
     {322, 222},
     {327, 219}},
    {"terrain piece",
     &edit_terrain,
     two_at<TerrainPieceRecord>(terrain_piece_list, 400, 300,
                                [](TerrainPieceRecord& p) { p.piece_id = TERRAIN_PIECE; }),
     [](int n) { return nth_position(terrain_piece_list, n); },
     [] { return count_list(terrain_piece_list); },
     {400, 300},
     {405, 297}},
    {"mounted gun",
     &edit_other,
     two_at(mounted_gun_list, 420, 320),
     [](int n) { return nth_position(mounted_gun_list, n); },
     [] { return count_list(mounted_gun_list); },
     {420, 320},
     {425, 317}},
    {"ladder",
     &edit_other,
     two_at<LadderRecord>(ladder_list, 440, 300,
                          [](LadderRecord& l) { l.width = 20, l.height = 100; }),
     [](int n) { return nth_position(ladder_list, n); },
     [] { return count_list(ladder_list); },
     {440, 300},
     {445, 297}},
};

class FirstHit : public MouseEditing, public testing::WithParamInterface<KindCase> {
  protected:
    // The sprite exists and allow_only has run before add_two, so the chosen kind is the only one
    // the mouse may touch.
    void SetUp() override {
        MouseEditing::SetUp();
        // The piece's box is its image, 100 x 80, not the record's size.
        pf::create_sprite(TERRAIN_PIECE + 1000, 100, 80);
        allow_only(*GetParam().choice);
        GetParam().add_two();
    }
};

TEST_P(FirstHit, TheLeftButtonMovesOnlyTheFirstOne) {
    const KindCase& c = GetParam();
    // The second record must stay where add_two put it through both the press and the drag.
    const Corner start = c.position(1);
    rest_at(game, 450, 350);
    hold_button(1);
    game.frame();
    // Only the first record in the list is taken, though the mouse is over both.
    EXPECT_EQ(c.position(0), c.first_after_press);
    drag_by(game, 5, -3);
    EXPECT_EQ(c.position(0), c.first_after_drag);
    EXPECT_EQ(c.position(1), start);
}

TEST_P(FirstHit, TheRightButtonDeletesOneAFrame) {
    const KindCase& c = GetParam();
    rest_at(game, 450, 350);
    hold_button(2);
    game.frame();
    // Each held frame deletes one record, so the count falls from 2 to 1 to 0; pickups are never
    // deleted and stay at 2.
    EXPECT_EQ(c.count(), c.right_button_deletes ? 1 : 2);
    game.frame();
    EXPECT_EQ(c.count(), c.right_button_deletes ? 0 : 2);
}

TEST_P(FirstHit, NothingMovesWhenTheChoiceIsOff) {
    const KindCase& c = GetParam();
    *c.choice = 0;
    // With the choice at 0 neither the left drag nor the right press may touch either record.
    const Corner start = c.position(0);
    rest_at(game, 450, 350);
    hold_button(1);
    drag_by(game, 5, -3);
    release_button(1);
    press_still(game, 450, 350, 2);
    EXPECT_EQ(c.position(0), start);
    EXPECT_EQ(c.count(), 2);
}

TEST_P(FirstHit, TheMouseOutsideTheBoxTouchesNothing) {
    const KindCase& c = GetParam();
    // The pickup's box ends at 456 x 356; every other box reaches past it.
    const int x = c.name == std::string("pickup") ? 456 : 290;
    const Corner start = c.position(0);
    press_still(game, x, 350, 1);
    press_still(game, x, 350, 2);
    EXPECT_EQ(c.position(0), start);
    EXPECT_EQ(c.count(), 2);
}

// Test names come from the case names with spaces made underscores, since gtest names allow no
// spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, FirstHit, testing::ValuesIn(KIND_CASES), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

// A terrain piece is hit over its image's size, whatever its record says.
struct PieceBoxCase {
    const char* name;
    float record_width, record_height;
    int mouse_x, mouse_y;
    // Whether the right press at the mouse deletes the piece.
    bool hit;
};
void PrintTo(const PieceBoxCase& c, std::ostream* out) {
    *out << c.name;
}

class TerrainPieceBox : public MouseEditing, public testing::WithParamInterface<PieceBoxCase> {};

TEST_P(TerrainPieceBox, IsItsImageNotItsRecordedSize) {
    const PieceBoxCase& c = GetParam();
    allow_only(edit_terrain);
    pf::create_sprite(TERRAIN_PIECE + 1000, 100, 80);  // the image: (400, 300) to (500, 380)
    TerrainPieceRecord& piece = *append_element(terrain_piece_list);
    piece.x = 400, piece.y = 300, piece.piece_id = TERRAIN_PIECE;
    piece.width = c.record_width, piece.height = c.record_height;
    // The piece sits at (400, 300) with a 100 x 80 image: (450, 350) is inside that image, while
    // (550, 350) and (450, 390) are inside only the 300 x 300 record.
    press_still(game, c.mouse_x, c.mouse_y, 2);
    EXPECT_EQ(count_list(terrain_piece_list), c.hit ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TerrainPieceBox,
    testing::Values(PieceBoxCase{"image_beyond_a_small_record", 20, 20, 450, 350, true},
                    PieceBoxCase{"record_beyond_the_image_right", 300, 300, 550, 350, false},
                    PieceBoxCase{"record_beyond_the_image_below", 300, 300, 450, 390, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid the probes and bullets read is rebuilt only when the piece list
// counts an edit: after each way the mouse and the editor's frames change the
// pieces (a piece given its image's size as it is added, a piece taken
// and dragged across a cell of the grid, a deletion) it must hold the pieces
// as they now are and answer as a build from scratch.
TEST_F(MouseEditing, EveryPieceEditOfTheMouseReachesThePieceGrid) {
    allow_only(edit_terrain);
    pf::create_sprite(TERRAIN_PIECE + 1000, 100, 80);
    pf::create_sprite(TERRAIN_PIECE + 1 + 1000, 120, 90);
    TerrainPieceRecord& dragged = *append_element(terrain_piece_list);
    dragged.x = 150, dragged.y = 300, dragged.piece_id = TERRAIN_PIECE;
    dragged.width = 100, dragged.height = 80;  // ends at 250, short of the grid's next cell
    TerrainPieceRecord& sized = *append_element(terrain_piece_list);
    // No size yet; its image will reach past the cell border at 768.
    sized.x = 700, sized.y = 300, sized.piece_id = TERRAIN_PIECE + 1;
    // Compares the grid first with a direct overlap check of every box against every piece, then
    // with a grid built from scratch.
    const auto grid_is_fresh = [](const char* after) {
        rebuild_piece_index();
        const auto& all = indexed_pieces();
        ASSERT_EQ(all.size(), size_t(count_list(terrain_piece_list))) << after;
        size_t i = 0;
        for (TerrainPieceRecord& p : terrain_piece_list) ASSERT_EQ(all[i++], &p) << after;
        // Boxes just inside each piece's far corner, and on both sides of
        // the cell border at 256.
        std::vector<std::array<float, 4>> boxes = {{254, 310, 255, 311}, {257, 310, 258, 311}};
        for (TerrainPieceRecord& p : terrain_piece_list)
            boxes.push_back(
                {p.x + p.width - 1, p.y + p.height - 1, p.x + p.width - 1, p.y + p.height - 1});
        std::vector<std::vector<int32_t>> kept;
        for (const auto& b : boxes) {
            kept.push_back(pieces_near_box(b[0], b[1], b[2], b[3]));
            i = 0;
            for (TerrainPieceRecord& p : terrain_piece_list) {
                // Touching edges count as meeting; a piece that meets the box must be returned
                // exactly once, while a returned piece that does not meet is allowed.
                const bool meets =
                    p.x <= b[2] && p.x + p.width >= b[0] && p.y <= b[3] && p.y + p.height >= b[1];
                const bool found =
                    std::count(kept.back().begin(), kept.back().end(), int32_t(i++)) == 1;
                ASSERT_TRUE(found || !meets)
                    << after << ": piece " << i - 1 << " missing at " << b[0] << ", " << b[1];
            }
        }
        // note_edit makes the rebuild below run, so its answers are a full build to compare with
        // the ones kept above.
        note_edit(terrain_piece_list);  // a build from scratch
        rebuild_piece_index();
        for (size_t k = 0; k < boxes.size(); ++k)
            ASSERT_EQ(pieces_near_box(boxes[k][0], boxes[k][1], boxes[k][2], boxes[k][3]), kept[k])
                << after << ": box " << k;
    };
    grid_is_fresh("the start");
    // sized gets its image's 120 x 90, checked below: 700 + 120 takes it past the cell border at
    // 768.
    take_image_size(sized);
    // (200, 340) is inside dragged (150 to 250, 300 to 380) and far from sized.
    rest_at(game, 200, 340);
    ASSERT_EQ(sized.width, 120);
    grid_is_fresh("the size of an added piece");
    hold_button(1);
    game.frame();
    // Dragged by (9, 4): x goes 150 to 159, and its right edge moves from 250 to 259, past the
    // cell border at 256.
    drag_by(game, 9, 4);
    ASSERT_EQ(dragged.x, 159);
    grid_is_fresh("a piece's drag");
    drag_by(game, -2, 1);
    grid_is_fresh("a second drag");
    release_button(1);
    game.frame();
    // (760, 340) is inside sized (700 to 820) only, so the right press deletes it and one piece is
    // left.
    press_still(game, 760, 340, 2);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    grid_is_fresh("a deletion");
}

TEST_F(MouseEditing, ThePointerIsAWorldPointUnderTheScroll) {
    allow_only(edit_other);
    scroll_x = -300, scroll_y = 40;
    PickupRecord& p = *append_element(pickup_list);
    // A screen point is the world point plus the scroll: 700 - 300 = 400 and 250 + 40 = 290.
    p.x = 700, p.y = 250;  // on screen at (400, 290)
    // The press at screen (405, 297) is world (705, 257); as in the pickup case above the press
    // puts the pickup 8 px up and left of it, at (697, 249).
    press_still(game, 405, 297, 1);
    EXPECT_EQ(p.x, 697);
    EXPECT_EQ(p.y, 249);
}

// [decorations]

TEST_F(MouseEditing, DecorationsNearTheMouseMoveTogetherAndAreDeletedOneAFrameBackFirst) {
    allow_only(edit_other);
    // The *_last values index the last slot in use, so 0 means one back decoration and 1 means two
    // front ones.
    back_decoration_last = 0;
    back_decoration_x[0] = 452, back_decoration_y[0] = 348, back_decoration_image[0] = 3;
    front_decoration_last = 1;
    front_decoration_x[0] = 446, front_decoration_y[0] = 353, front_decoration_image[0] = 4;
    front_decoration_x[1] = 600, front_decoration_y[1] = 300, front_decoration_image[1] = 5;
    rest_at(game, 450, 350);
    hold_button(1);
    game.frame();
    // Both decorations near (450, 350) take the drag's (4, 1); the one at (600, 300) is out of
    // reach and stays.
    drag_by(game, 4, 1);
    release_button(1);
    EXPECT_EQ(back_decoration_x[0], 456);
    EXPECT_EQ(front_decoration_x[0], 450);
    EXPECT_EQ(front_decoration_y[0], 354);
    EXPECT_EQ(front_decoration_x[1], 600);
    // (454, 351) is still near both moved decorations, so the held right button deletes both, one
    // per frame.
    rest_at(game, 454, 351);
    hold_button(2);
    game.frame();
    // The first held frame removes the back decoration only; the front one goes in the next frame.
    EXPECT_EQ(back_decoration_last, -1);
    EXPECT_EQ(front_decoration_last, 1);
    game.frame();
    ASSERT_EQ(front_decoration_last, 0);
    // The later one moved down with its values.
    EXPECT_EQ(front_decoration_x[0], 600);
    EXPECT_EQ(front_decoration_image[0], 5);
}

// [waypoints]

// A dormant soldier far from the view, who stays asleep.
void add_far_sleeper(int16_t route_step) {
    // At (100000, 100000) the soldier stays in the dormant list, where its route_step can be read
    // after the edit.
    DormantSoldierRecord& d = *append_element(dormant_soldier_list);
    d.x = 100000, d.y = 100000, d.route_step = route_step;
}

class WaypointMouse : public MouseEditing {
  protected:
    void SetUp() override {
        MouseEditing::SetUp();
        allow_only(edit_waypoints);
        // The count is zeroed so each test reads only the links its own presses make.
        waypoint_link_count = 0;
    }
};

TEST_F(WaypointMouse, TwoRightClicksOnTheRingsLinkAndOneAtTheCentreUnlinks) {
    add_waypoint(400, 300);
    add_waypoint(600, 300);
    // (405, 300) is on waypoint 0's ring, 5 px off its centre: the first right press picks 0 as
    // the start and links nothing.
    press_still(game, 405, 300, 2);
    EXPECT_EQ(link_start_waypoint, 0);
    EXPECT_EQ(waypoint_links.at(0, 1), 0);
    // The second press, on waypoint 1's ring, links 0→1 only, counts the link, and sets
    // link_start_waypoint to -10 to begin the cool-down.
    press_still(game, 605, 300, 2);
    EXPECT_EQ(waypoint_links.at(0, 1), 1);
    EXPECT_EQ(waypoint_links.at(1, 0), 0);
    EXPECT_EQ(waypoint_link_count, 1);
    EXPECT_EQ(link_start_waypoint, -10);
    // A press 1 px from waypoint 1's centre removes the link, while the count of links made stays
    // at 1.
    press_still(game, 600, 301, 2);
    EXPECT_EQ(waypoint_links.at(0, 1), 0);
    EXPECT_EQ(waypoint_link_count, 1);
}

TEST_F(WaypointMouse, TwoWaypointsInReachAreLinkedLowerFirstInOneFrame) {
    add_waypoint(400, 300);
    add_waypoint(412, 300);
    // (406, 300) is 6 px from both waypoints, so one press picks 0 and links it to 1 in the same
    // frame.
    press_still(game, 406, 300, 2);
    EXPECT_EQ(waypoint_links.at(0, 1), 1);
    EXPECT_EQ(waypoint_link_count, 1);
}

TEST_F(WaypointMouse, ALinkThatExistsInEitherDirectionIsRefusedAndStillStartsTheCoolDown) {
    add_waypoint(400, 300);
    add_waypoint(600, 300);
    link(1, 0);
    // The reverse link 1→0 already exists, so the two presses add nothing.
    press_still(game, 405, 300, 2);
    press_still(game, 605, 300, 2);
    EXPECT_EQ(waypoint_links.at(0, 1), 0);
    EXPECT_EQ(waypoint_link_count, 0);
    EXPECT_EQ(link_start_waypoint, -10);
}

TEST_F(WaypointMouse, AFirstWaypointPastTheLastIsNoChoiceAndNoLinkNamesIt) {
    add_waypoint(400, 300);
    link_start_waypoint = 5;
    // The stale start 5 names no waypoint, so the press picks waypoint 0 as a new start instead of
    // linking 5→0.
    press_still(game, 405, 300, 2);
    EXPECT_EQ(link_start_waypoint, 0);
    EXPECT_EQ(waypoint_links.at(5, 0), 0);
    EXPECT_EQ(waypoint_link_count, 0);
}

TEST_F(WaypointMouse, NoFirstWaypointIsChosenDuringEightLinkingFramesAfterAnAttempt) {
    add_waypoint(400, 300);
    link_start_waypoint = -10;
    // Frames without the right button do not count.
    rest_at(game, 405, 300);
    game.frames(5);
    EXPECT_EQ(link_start_waypoint, -10);
    hold_button(2);
    // Each held frame raises the value by one, from -10 to -2 after eight; the ninth frame, with
    // the pointer on waypoint 0's ring, picks 0 as the start.
    for (int frame = 1; frame <= 8; ++frame) {
        game.frame();
        EXPECT_EQ(link_start_waypoint, -10 + frame) << "frame " << frame;
    }
    game.frame();
    EXPECT_EQ(link_start_waypoint, 0);
}

TEST_F(WaypointMouse, TheLeftButtonDragsFromTheRing) {
    add_waypoint(400, 300);
    add_waypoint(410, 300);
    rest_at(game, 400, 310);  // 10 px from 0, 14.1 from 1
    hold_button(1);
    game.frame();
    drag_by(game, 3, 4);
    // Only waypoint 0 moves by the drag's (3, 4), and no waypoint is added or removed.
    EXPECT_EQ(waypoint_x[0], 403);
    EXPECT_EQ(waypoint_y[0], 304);
    EXPECT_EQ(waypoint_x[1], 410);
    EXPECT_EQ(waypoint_last, 1);
}

struct StartCase {
    const char* name;
    // link_start_waypoint before and after the deletion.
    int32_t before, after;
};
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class DeletingAWaypoint : public WaypointMouse, public testing::WithParamInterface<StartCase> {};

// Waypoint 2 of five goes under the left button at its centre.
TEST_P(DeletingAWaypoint, MovesTheLaterOnesDownWithNamesAndLinksAndEndsEveryRoute) {
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) add_waypoint(400 + 50 * float(i), 300, names[i]);
    // Links run into, out of and around waypoint 2 (2→2 is a loop) as well as between the others,
    // so the renumbering of later rows and columns shows.
    link(0, 1), link(1, 2), link(2, 3), link(3, 4), link(4, 0), link(0, 2), link(2, 2);
    link_start_waypoint = GetParam().before;
    SoldierRecord& active = *append_element(soldier_list);
    active.x = 100, active.y = 100, active.route_step = 3;
    add_far_sleeper(2);

    // (502, 301) is about 2.2 px from waypoint 2 at (500, 300), close enough to be its centre,
    // where the left button deletes rather than drags.
    press_still(game, 502, 301, 1);

    ASSERT_EQ(waypoint_last, 3);
    EXPECT_EQ(waypoint_name[2], "D");
    EXPECT_EQ(waypoint_name[3], "E");
    EXPECT_EQ(waypoint_x[2], 550);
    EXPECT_EQ(waypoint_x[3], 600);
    // Dropping every link that touches 2 leaves 0→1, 3→4 and 4→0; with 3 and 4 renumbered to 2 and
    // 3 these read 0→1, 2→3 and 3→0.
    const int expected[4][4] = {{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}};
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(waypoint_links.at(a, b), a < 4 && b < 4 ? expected[a][b] : 0)
                << "[" << a << "][" << b << "]";
    EXPECT_EQ(link_start_waypoint, GetParam().after);
    // Every route ends, active or dormant, whether or not its step named the deleted waypoint (3
    // and 2 here).
    EXPECT_EQ(active.route_step, -1);
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    EXPECT_EQ(dormant_soldier_list.begin()->route_step, -1);
}

// A start above 2 drops by one, the deleted start becomes -1, and none (-1), a lower start or a
// cool-down value (-6) is kept.
INSTANTIATE_TEST_SUITE_P(LinkStart, DeletingAWaypoint,
                         testing::Values(StartCase{"none", -1, -1},
                                         StartCase{"the_deleted_one", 2, -1},
                                         StartCase{"a_lower_one", 1, 1},
                                         StartCase{"a_higher_one", 4, 3},
                                         StartCase{"cooling_down", -6, -6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointMouse, UnlinkingEndsTheRoutesOfActiveAndDormantSoldiers) {
    add_waypoint(400, 300);
    add_waypoint(600, 300);
    add_waypoint(500, 450);
    link(0, 1), link(1, 0), link(2, 0), link(1, 2);
    // link_start_waypoint is in its cool-down, and the centre press must still unlink.
    link_start_waypoint = -5;
    SoldierRecord& active = *append_element(soldier_list);
    active.x = 100, active.y = 100, active.route_step = 1;
    add_far_sleeper(0);
    // A right press at waypoint 0's exact centre removes every link into or out of 0 and keeps
    // 1→2.
    press_still(game, 400, 300, 2);
    EXPECT_EQ(waypoint_links.at(0, 1), 0);
    EXPECT_EQ(waypoint_links.at(1, 0), 0);
    EXPECT_EQ(waypoint_links.at(2, 0), 0);
    EXPECT_EQ(waypoint_links.at(1, 2), 1);
    EXPECT_EQ(waypoint_last, 2);
    EXPECT_EQ(active.route_step, -1);
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    EXPECT_EQ(dormant_soldier_list.begin()->route_step, -1);
}

// [move choices]

struct ChoiceCase {
    const char* name;
    int32_t* choice;
    std::string_view label;
    // How far above the screen's bottom the circle's square begins.
    int rise;
    std::string_view off;
    std::string_view on;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveChoices : public MouseEditing, public testing::WithParamInterface<ChoiceCase> {
  protected:
    int circle_x() const { return 10; }
    // The square's top, measured up from the bottom of the screen by the case's rise.
    int circle_y() const { return screen_height - GetParam().rise; }
    // The square is as wide and high as the label text is high.
    int size() const { return pf::text_height(text(GetParam().label)); }
    // The middle of the dot, shown while the choice is on.
    uint32_t dot_pixel() const {
        return pf::screen_pixel(circle_x() + size() / 2, circle_y() + size() / 2);
    }
};

TEST_P(MoveChoices, RightSwitchesOffAndLeftOnWithTheirMessages) {
    const ChoiceCase& c = GetParam();
    // The press lands in the middle of the circle's square, size/2 in from its top-left corner.
    const int x = circle_x() + size() / 2, y = circle_y() + size() / 2;
    *c.choice = 1;
    press_still(game, x, y, 2);
    EXPECT_EQ(*c.choice, 0);
    EXPECT_EQ(status_message, text(c.off));
    // The pointer moves away before the dot is read, so its picture cannot cover the pixel.
    rest_at(game, screen_width / 2, screen_height / 2);
    EXPECT_NE(dot_pixel(), CHECK_DOT_COLOURS[2]);
    press_still(game, x, y, 1);
    EXPECT_EQ(*c.choice, 1);
    EXPECT_EQ(status_message, text(c.on));
    rest_at(game, screen_width / 2, screen_height / 2);
    EXPECT_EQ(dot_pixel(), CHECK_DOT_COLOURS[2]);
}

TEST_P(MoveChoices, OnlyTheCirclesSquareReacts) {
    const ChoiceCase& c = GetParam();
    *c.choice = 0;
    // On the square's right edge, over the label.
    press_still(game, circle_x() + size(), circle_y() + size() / 2, 1);
    EXPECT_EQ(*c.choice, 0);
}

// The circles stack 20 px apart, from terrain at screen_height - 40 up to other at screen_height -
// 140, below the heading at - 160.
INSTANTIATE_TEST_SUITE_P(
    Circles, MoveChoices,
    testing::Values(
        ChoiceCase{"terrain", &edit_terrain, " Teren "_pl, 40, "Wybrano nie przesuwanie terenu"_pl,
                   "Wybrano przesuwanie terenu"_pl},
        ChoiceCase{"waypoint", &edit_waypoints, " Waypoint "_pl, 60,
                   "Wybrano nie przesuwanie Waypoint"_pl, "Wybrano przesuwanie Waypoint"_pl},
        ChoiceCase{"helicopter", &edit_helicopters, " Helikopter "_pl, 80,
                   "Wybrano nie przesuwanie helikoptera"_pl, "Wybrano przesuwanie helikoptera"_pl},
        ChoiceCase{"soldier", &edit_soldiers, " Żołnierz "_pl, 100,
                   "Wybrano nie przesuwanie rzolnierza"_pl, "Wybrano przesuwanie rzolnierza"_pl},
        ChoiceCase{"triangle", &edit_triangles, " Trójkąt "_pl, 120,
                   "Wybrano nie przesuwanie trójkata"_pl, "Wybrano przesuwanie trójkata"_pl},
        ChoiceCase{"other", &edit_other, " Inne "_pl, 140, "Wybrano nie przesuwanie innego"_pl,
                   "Wybrano przesuwanie innego"_pl}),
    [](const auto& info) { return std::string(info.param.name); });

// Scans every pixel of the box and answers true at the first one of the colour; a zero width or
// height gives false.
bool box_shows(int x, int y, int width, int height, uint32_t colour) {
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
            if (pf::screen_pixel(px, py) == colour) return true;
    return false;
}

TEST_F(MouseEditing, TheChoicesHeadingShowsOnlyWhileTheWorldIsStopped) {
    const text heading("Co przesuwać:"_pl);
    const int y = screen_height - 160;
    const int w = pf::text_width(heading), h = pf::text_height(heading);
    // The pointer goes to the middle of the screen, away from the heading, before the pixels are
    // read.
    rest_at(game, screen_width / 2, screen_height / 2);
    EXPECT_TRUE(box_shows(10, y, w, h, UI_FRONT_COLOUR));
    // Menu bar button 11 starts the world, as the assertion below confirms.
    click(game, menu_bar_button(11));
    rest_at(game, screen_width / 2, screen_height / 2);
    ASSERT_EQ(simulation_running, 1);
    EXPECT_FALSE(box_shows(10, y, w, h, UI_FRONT_COLOUR));
}

// [what is never edited]

TEST_F(MouseEditing, WithTheWorldRunningTheMouseEditsNothing) {
    // Every choice is on, so only the running world can keep the mouse from editing.
    edit_terrain = edit_waypoints = edit_helicopters = edit_soldiers = edit_triangles = edit_other =
        1;
    TriangleRecord& t = add_triangle(440, 350, 400, 420, 350, 330);
    add_waypoint(600, 300);
    add_waypoint(620, 300);
    click(game, menu_bar_button(11));
    ASSERT_EQ(simulation_running, 1);
    rest_at(game, 445, 352);
    hold_button(1);
    drag_by(game, 4, 4);
    release_button(1);
    press_still(game, 445, 352, 2);
    EXPECT_EQ(corner(t, 1), (Corner{440, 350}));
    EXPECT_EQ(count_list(triangle_list), 1);
    press_still(game, 600, 300, 1);
    press_still(game, 605, 300, 2);
    press_still(game, 615, 300, 2);
    EXPECT_EQ(waypoint_last, 1);
    EXPECT_EQ(waypoint_links.at(0, 1), 0);
    // No press picked a start or made a link while the world ran.
    EXPECT_EQ(link_start_waypoint, -1);
    // The choices are not shown, so no press switches one.
    press_still(game, 15, screen_height - 140 + 5, 2);
    EXPECT_EQ(edit_other, 1);
}

TEST_F(MouseEditing, APressOnTheMenuBarLeavesACornerUnderItAlone) {
    allow_only(edit_triangles);
    const LabelBox empty_page = menu_bar_button(9);
    const int x = empty_page.centre_x(), y = empty_page.centre_y();
    TriangleRecord& t = add_triangle(float(x + 4), float(y + 3), float(x + 60), float(y + 200),
                                     float(x - 60), float(y + 200));
    // The left press opens page 9 and does not pull the corner 5 px away onto the pointer.
    press_still(game, x, y, 1);
    EXPECT_EQ(editor_page, 9);
    EXPECT_EQ(corner(t, 1), (Corner{float(x + 4), float(y + 3)}));
    // The right press does not weld it either.
    press_still(game, x, y, 2);
    EXPECT_EQ(corner(t, 1), (Corner{float(x + 4), float(y + 3)}));
}

TEST_F(MouseEditing, APressOnAChoiceCircleLeavesACornerUnderItAlone) {
    allow_only(edit_triangles);
    // (15, screen_height - 114) is on the triangle choice's square (rise 120), and the corner 5 px
    // off would otherwise jump to the pointer.
    const int x = 15, y = screen_height - 120 + 6;
    TriangleRecord& t = add_triangle(float(x + 4), float(y + 3), 200, 300, 250, 350);
    press_still(game, x, y, 1);
    EXPECT_EQ(corner(t, 1), (Corner{float(x + 4), float(y + 3)}));
}

// The guard that keeps a press on a widget off the world counts the edges
// of a widget's box as the widget's, though the widget itself reacts only
// strictly inside: a press on the edge of the empty page's button leaves the
// corner under it alone, one a pixel further out drags the corner.
struct GuardEdgeCase {
    const char* name;
    // The pointer, from the button box's corners: 0 the left or top edge,
    // 1 the right or bottom edge, 0.5 the middle; plus a pixel offset.
    double across_x, across_y;
    int dx, dy;
    bool guarded;
};
void PrintTo(const GuardEdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class WidgetGuardEdge : public MouseEditing, public testing::WithParamInterface<GuardEdgeCase> {};

TEST_P(WidgetGuardEdge, TakesTheBoxEdgesAsTheWidgets) {
    const GuardEdgeCase& c = GetParam();
    allow_only(edit_triangles);
    const LabelBox box = menu_bar_button(9);
    const LabelBox left_neighbour = menu_bar_button(8), right_neighbour = menu_bar_button(10);
    // The neighbours end more than a pixel away, so a point one pixel outside the box lies on no
    // widget.
    ASSERT_LT(left_neighbour.x + left_neighbour.width, box.x - 1);
    ASSERT_GT(right_neighbour.x, box.x + box.width + 1);
    // For right_edge, x is exactly box.x + box.width, and right_of_it adds one pixel more.
    const int x = box.x + int(c.across_x * box.width) + c.dx;
    const int y = box.y + int(c.across_y * box.height) + c.dy;
    // A corner 5 px from the pointer: a left press in the world moves it
    // onto the pointer.
    TriangleRecord& t = add_triangle(float(x + 4), float(y + 3), float(x + 60), float(y + 300),
                                     float(x - 60), float(y + 300));
    press_still(game, x, y, 1);
    // Guarded, the corner stays 5 px off; unguarded, the left press puts it on the pointer.
    const Corner expected =
        c.guarded ? Corner{float(x + 4), float(y + 3)} : Corner{float(x), float(y)};
    EXPECT_EQ(corner(t, 1), expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, WidgetGuardEdge,
                         testing::Values(GuardEdgeCase{"left_edge", 0, 0.5, 0, 0, true},
                                         GuardEdgeCase{"right_edge", 1, 0.5, 0, 0, true},
                                         GuardEdgeCase{"top_edge", 0.5, 0, 0, 0, true},
                                         GuardEdgeCase{"bottom_edge", 0.5, 1, 0, 0, true},
                                         GuardEdgeCase{"left_of_it", 0, 0.5, -1, 0, false},
                                         GuardEdgeCase{"right_of_it", 1, 0.5, 1, 0, false},
                                         GuardEdgeCase{"above_it", 0.5, 0, 0, -1, false},
                                         GuardEdgeCase{"below_it", 0.5, 1, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
