// The helicopters' drawing: the quads of each model and facing (occupant,
// body, the huey's tail rotor, turret), the random draw of the rotor frame,
// culling and hiding, and the tail rotor images' shared accumulated angle.
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/helicopter_quads.h"

#include "game/frame_loop.h"

#include "tests/rendering/scene.h"

// Printing quads in failures; found by argument-dependent lookup, so in the
// record's namespace.
static std::ostream& operator<<(std::ostream& out, const HelicopterQuad& q) {
    return out << "{" << q.image << " at " << q.x << "," << q.y << " turned " << q.angle
               << (q.relative ? " relative" : "") << (q.tail_rotor ? " rotor" : "") << "}";
}

namespace {

// [SECTION] the quads of each model and facing

struct Expected {
    int image;
    int32_t x, y, angle, relative;
    bool tail_rotor;
};

bool operator==(const HelicopterQuad& q, const Expected& e) {
    return q.image == e.image && q.x == e.x && q.y == e.y && q.angle == e.angle &&
           q.relative == e.relative && q.tail_rotor == e.tail_rotor;
}

std::ostream& operator<<(std::ostream& out, const Expected& e) {
    HelicopterQuad q{e.image, e.x, e.y, e.angle, e.relative, e.tail_rotor};
    return out << q;
}

struct QuadCase {
    const char* label;
    const char* model;
    const char* pilot;
    int has_pilot;
    int facing_left;
    int has_target;
    float aim_x;
    float tilt;
    int running;
    bool first_rotor_frame;
    std::vector<Expected> quads;
};

void PrintTo(const QuadCase& c, std::ostream* os) {
    *os << c.label;
}

// The box corner (1000, 500) in the world is (100, 100) on the screen; the
// gun mount (1100, 610) is (200, 210), the gun turned to 30 degrees, so the
// occupant is turned to -60. The seat, from the box corner at tilt 0: cobra
// (195, 115) facing right and (45, 115) facing left, huey (194, 110) and
// (46, 110), Schweizer (121, 115) and (119, 115); the huey's tail rotor
// (-1, 71) facing right and (211, 71) facing left.
const QuadCase QUAD_CASES[] = {
    {"cobra_manned_right",
     "cobra",
     "Pilot",
     1,
     0,
     0,
     0,
     0,
     0,
     true,
     {{14, 295, 215, -60, 0, false},
      {81, 295, 215, -60, 0, false},
      {76, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    {"cobra_manned_right_second_rotor_frame",
     "cobra",
     "Pilot",
     1,
     0,
     0,
     0,
     0,
     0,
     false,
     {{14, 295, 215, -60, 0, false},
      {81, 295, 215, -60, 0, false},
      {77, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    {"cobra_manned_left",
     "cobra",
     "Pilot",
     1,
     1,
     0,
     0,
     0,
     0,
     true,
     {{18, 145, 215, -60, 0, false},
      {82, 145, 215, -60, 0, false},
      {74, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    {"cobra_manned_left_second_rotor_frame",
     "cobra",
     "Pilot",
     1,
     1,
     0,
     0,
     0,
     0,
     false,
     {{18, 145, 215, -60, 0, false},
      {82, 145, 215, -60, 0, false},
      {75, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    {"cobra_empty_right",
     "cobra",
     "Pusty",
     0,
     0,
     0,
     0,
     0,
     0,
     true,
     {{78, 100, 100, 0, 0, false}, {80, 200, 210, 30, 0, false}}},
    {"cobra_empty_left",
     "cobra",
     "Pusty",
     0,
     1,
     0,
     0,
     0,
     0,
     true,
     {{79, 100, 100, 0, 0, false}, {80, 200, 210, 30, 0, false}}},
    // The body goes by the name, the occupant by has_pilot.
    {"cobra_named_but_no_pilot",
     "cobra",
     "Kolo",
     0,
     0,
     0,
     0,
     0,
     0,
     false,
     {{77, 100, 100, 0, 0, false}, {80, 200, 210, 30, 0, false}}},
    {"cobra_pilot_named_empty",
     "cobra",
     "Pusty",
     1,
     0,
     0,
     0,
     0,
     0,
     true,
     {{14, 295, 215, -60, 0, false},
      {81, 295, 215, -60, 0, false},
      {78, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    // With a target the side follows the aim point against the gun on the
    // screen (200); the seat stays with the facing.
    {"cobra_right_aiming_left",
     "cobra",
     "Pilot",
     1,
     0,
     1,
     199.5f,
     0,
     0,
     true,
     {{18, 295, 215, -60, 0, false},
      {82, 295, 215, -60, 0, false},
      {76, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    {"cobra_left_aiming_at_the_gun",
     "cobra",
     "Pilot",
     1,
     1,
     1,
     200,
     0,
     0,
     true,
     {{14, 145, 215, -60, 0, false},
      {81, 145, 215, -60, 0, false},
      {74, 100, 100, 0, 0, false},
      {80, 200, 210, 30, 0, false}}},
    // Tilted by 30: the seat turns along (heading 116) and the body with it.
    {"cobra_tilted",
     "cobra",
     "Pilot",
     1,
     0,
     0,
     0,
     30,
     0,
     true,
     {{14, 287, 253, -60, 0, false},
      {81, 287, 253, -60, 0, false},
      {76, 100, 100, 30, 0, false},
      {80, 200, 210, 30, 0, false}}},
    {"huey_manned_right_stopped",
     "huey",
     "Pilot",
     1,
     0,
     0,
     0,
     0,
     0,
     true,
     {{14, 294, 210, -60, 0, false},
      {81, 294, 210, -60, 0, false},
      {85, 100, 100, 0, 0, false},
      {139, 99, 171, 10, 0, true},
      {140, 99, 171, 10, 0, true},
      {87, 200, 210, 30, 0, false}}},
    {"huey_manned_right_running",
     "huey",
     "Pilot",
     1,
     0,
     0,
     0,
     0,
     1,
     false,
     {{14, 294, 210, -60, 0, false},
      {81, 294, 210, -60, 0, false},
      {86, 100, 100, 0, 0, false},
      {139, 99, 171, 10, 1, true},
      {140, 99, 171, 10, 1, true},
      {87, 200, 210, 30, 0, false}}},
    {"huey_empty_right_running",
     "huey",
     "Pusty",
     0,
     0,
     0,
     0,
     0,
     1,
     true,
     {{88, 100, 100, 0, 0, false}, {140, 99, 171, 0, 1, true}, {87, 200, 210, 30, 0, false}}},
    {"huey_empty_right_stopped",
     "huey",
     "Pusty",
     0,
     0,
     0,
     0,
     0,
     0,
     true,
     {{88, 100, 100, 0, 0, false}, {140, 99, 171, 0, 0, true}, {87, 200, 210, 30, 0, false}}},
    // Facing left the rotors always turn on, the world running or not.
    {"huey_manned_left_stopped",
     "huey",
     "Pilot",
     1,
     1,
     0,
     0,
     0,
     0,
     true,
     {{18, 146, 210, -60, 0, false},
      {82, 146, 210, -60, 0, false},
      {83, 100, 100, 0, 0, false},
      {139, 311, 171, 56, 1, true},
      {87, 200, 210, 30, 0, false}}},
    {"huey_manned_left_running",
     "huey",
     "Pilot",
     1,
     1,
     0,
     0,
     0,
     1,
     false,
     {{18, 146, 210, -60, 0, false},
      {82, 146, 210, -60, 0, false},
      {84, 100, 100, 0, 0, false},
      {139, 311, 171, 56, 1, true},
      {87, 200, 210, 30, 0, false}}},
    {"huey_empty_left",
     "huey",
     "Pusty",
     0,
     1,
     0,
     0,
     0,
     0,
     true,
     {{89, 100, 100, 0, 0, false}, {140, 311, 171, 1, 1, true}, {87, 200, 210, 30, 0, false}}},
    {"schweizer_manned_right",
     "Schweizer",
     "Pilot",
     1,
     0,
     0,
     0,
     0,
     0,
     true,
     {{14, 221, 215, -60, 0, false},
      {81, 221, 215, -60, 0, false},
      {129, 100, 100, 0, 0, false},
      {131, 200, 210, 30, 0, false}}},
    {"schweizer_manned_left",
     "Schweizer",
     "Pilot",
     1,
     1,
     0,
     0,
     0,
     0,
     false,
     {{18, 219, 215, -60, 0, false},
      {82, 219, 215, -60, 0, false},
      {128, 100, 100, 0, 0, false},
      {131, 200, 210, 30, 0, false}}},
    {"schweizer_empty_right",
     "Schweizer",
     "Pusty",
     0,
     0,
     0,
     0,
     0,
     0,
     true,
     {{132, 100, 100, 0, 0, false}, {131, 200, 210, 30, 0, false}}},
    {"schweizer_empty_left",
     "Schweizer",
     "Pusty",
     0,
     1,
     0,
     0,
     0,
     0,
     true,
     {{133, 100, 100, 0, 0, false}, {131, 200, 210, 30, 0, false}}},
    {"no_model", "", "Pilot", 1, 0, 0, 0, 0, 0, true, {}},
    {"model_in_other_case", "Cobra", "Pilot", 1, 0, 0, 0, 0, 0, true, {}},
};

class HelicopterQuads : public ::testing::TestWithParam<QuadCase> {
  protected:
    void SetUp() override {
        saved_ = {scroll_x, scroll_y, simulation_running};
        scroll_x = -900;
        scroll_y = -400;
    }
    void TearDown() override {
        scroll_x = saved_.x;
        scroll_y = saved_.y;
        simulation_running = saved_.running;
    }
    struct Saved {
        float x, y;
        int32_t running;
    } saved_{};
};

TEST_P(HelicopterQuads, AreTheModelsImagesInDrawingOrder) {
    const QuadCase& c = GetParam();
    simulation_running = c.running;
    HelicopterRecord h;
    h.x = 1000;
    h.y = 500;
    h.tilt = c.tilt;
    h.model = c.model;
    h.pilot_name = c.pilot;
    h.has_pilot = int8_t(c.has_pilot);
    h.facing_left = int8_t(c.facing_left);
    h.has_target = int8_t(c.has_target);
    h.aim_x = c.aim_x;
    h.gun_x = 1100;
    h.gun_y = 610;
    h.gun_angle = 30;
    HelicopterQuad quads[HELICOPTER_QUADS_MAX];
    const int n = helicopter_quads(h, c.first_rotor_frame, quads);
    ASSERT_EQ(n, int(c.quads.size()));
    for (int i = 0; i < n; ++i) EXPECT_EQ(quads[i], c.quads[size_t(i)]) << "quad " << i;
}

INSTANTIATE_TEST_SUITE_P(Models, HelicopterQuads, ::testing::ValuesIn(QUAD_CASES),
                         [](const ::testing::TestParamInfo<QuadCase>& info) {
                             return std::string(info.param.label);
                         });

// The seat and rotor points are rounded in the world first and then on the
// screen: 1195.217 rounds to 1195, which lies at 294.4 on the screen, where
// rounding once would have given 295. The body is rounded once: 99.8 is 100.
TEST_F(HelicopterQuads, SeatPointsAreRoundedInTheWorldAndAgainOnTheScreen) {
    scroll_x = -900.6f;
    HelicopterRecord h;
    h.x = 1000.4f;
    h.y = 500;
    h.model = "cobra";
    h.pilot_name = "Pilot";
    h.has_pilot = 1;
    HelicopterQuad quads[HELICOPTER_QUADS_MAX];
    ASSERT_EQ(helicopter_quads(h, true, quads), 4);
    EXPECT_EQ(quads[0].x, 294);
    EXPECT_EQ(quads[2].x, 100);
}

// Angles that are not numbers turn to 0 rather than reaching the rotation.
TEST_F(HelicopterQuads, AnglesThatAreNotNumbersTurnToZero) {
    HelicopterRecord h;
    h.x = 1000;
    h.y = 500;
    h.model = "Schweizer";
    h.pilot_name = "Pilot";
    h.has_pilot = 1;
    h.gun_angle = std::numeric_limits<float>::quiet_NaN();
    h.tilt = std::numeric_limits<float>::infinity();
    HelicopterQuad quads[HELICOPTER_QUADS_MAX];
    const int count = helicopter_quads(h, true, quads);
    ASSERT_EQ(count, 4);
    // Only the quads made are looked at: the rest of the array is unset.
    for (int i = 0; i < count; ++i) {
        const HelicopterQuad& q = quads[i];
        if (q.image == 0) continue;
        EXPECT_EQ(q.angle, 0) << "quad " << q;
    }
}

// [SECTION] drawing in the running game

using namespace scene;

constexpr uint32_t RED = pf::rgb(220, 30, 30);
constexpr uint32_t BLUE = pf::rgb(30, 30, 220);
constexpr uint32_t GREEN = pf::rgb(30, 200, 30);
constexpr uint32_t MAGENTA_KEY = pf::rgb(255, 0, 255);

class HelicopterDrawing : public SceneTest {
  protected:
    HelicopterRecord& add_helicopter(float sx, float sy, const char* model, const char* pilot,
                                     int facing_left = 0) {
        HelicopterRecord* h = add_element(helicopter_list);
        h->x = world_x(sx);
        h->y = world_y(sy);
        h->model = model;
        h->pilot_name = pilot;
        h->has_pilot = std::string(pilot) == "Pusty" ? 0 : 1;
        h->facing_left = int8_t(facing_left);
        h->gun_x = h->x + 128;
        h->gun_y = h->y + 128;
        h->health = 100;
        return *h;
    }
    // How many random numbers the world drawing took: each manned body
    // drawn takes one.
    int draws_of_drawing() {
        find_viewer();
        pf::seed_random(99);
        draw_only();
        const int32_t after = pf::random(1000000);
        pf::seed_random(99);
        for (int n = 0; n < 50; ++n) {
            if (pf::random(1000000) == after) return n;
        }
        return -1;
    }
    // The screen's pixels of a rectangle.
    static std::vector<uint32_t> pixels(int x, int y, int w, int h) {
        std::vector<uint32_t> out;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) out.push_back(pf::screen_pixel(i, j));
        return out;
    }
};

TEST_F(HelicopterDrawing, EachMannedBodyInViewTakesOneRandomDraw) {
    add_helicopter(100, 100, "cobra", "A");
    add_helicopter(300, 100, "huey", "Pusty");
    add_helicopter(500, 100, "Schweizer", "B");
    add_helicopter(700, 100, "", "C");  // no model: nothing drawn, no draw
    HelicopterRecord& named = add_helicopter(100, 400, "huey", "D");
    named.has_pilot = 0;  // a manned body all the same
    EXPECT_EQ(draws_of_drawing(), 3);
}

struct CullCase {
    const char* label;
    float sx, sy;
    bool drawn;
};

void PrintTo(const CullCase& c, std::ostream* os) {
    *os << c.label;
}

class HelicopterCulling : public HelicopterDrawing,
                          public ::testing::WithParamInterface<CullCase> {};

// The harness's screen is 1024 x 768.
TEST_P(HelicopterCulling, KeepsThreeHundredPixelsAroundTheScreen) {
    const CullCase& c = GetParam();
    add_helicopter(c.sx, c.sy, "cobra", "A");
    EXPECT_EQ(draws_of_drawing(), c.drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Margins, HelicopterCulling,
                         ::testing::Values(CullCase{"right_at_the_margin", 1024 + 300, 100, true},
                                           CullCase{"one_past_the_right", 1024 + 301, 100, false},
                                           CullCase{"left_at_the_margin", -300, 100, true},
                                           CullCase{"one_past_the_left", -301, 100, false},
                                           CullCase{"top_at_the_margin", 100, -300, true},
                                           CullCase{"half_past_the_top", 100, -300.5f, false},
                                           CullCase{"bottom_at_the_margin", 100, 768 + 300, true},
                                           CullCase{"one_past_the_bottom", 100, 768 + 301, false}),
                         [](const ::testing::TestParamInfo<CullCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(HelicopterDrawing, APositionThatIsNotANumberIsNotDrawn) {
    HelicopterRecord& h = add_helicopter(100, 100, "cobra", "A");
    h.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(draws_of_drawing(), 0);
}

// The viewer stands at (50, 300) on the screen; a thin wall at x 200 to 210
// blocks all four segments to a helicopter to its right. Water triangles
// take random draws of their own, so the body's colour tells what is drawn.
class HelicopterHiding : public HelicopterDrawing {
  protected:
    void SetUp() override {
        HelicopterDrawing::SetUp();
        make_texture(76, 256, 256, BLUE);
        make_texture(77, 256, 256, BLUE);
        add_soldier(38, 285, "Widz");
        followed_unit_name = "Widz";
    }
    void add_wall(int material) { add_triangle(205, -2000, 215, 3000, 195, 3000, material); }
    bool drawn() {
        find_viewer();
        draw_only();
        return pf::screen_pixel(405, 105) == BLUE;
    }
};

TEST_F(HelicopterHiding, AWallOfAnyMaterialHidesIt) {
    add_helicopter(400, 100, "cobra", "A");
    EXPECT_TRUE(drawn());
    for (int material : {1, 2, 0}) {
        clear_list(triangle_list);
        add_wall(material);
        EXPECT_FALSE(drawn()) << "material " << material;
    }
}

TEST_F(HelicopterHiding, NothingIsHiddenWhileNoUnitBearsTheFollowedName) {
    add_helicopter(400, 100, "cobra", "A");
    add_wall(1);
    followed_unit_name = "Nikt";
    EXPECT_TRUE(drawn());
}

// A triangle that blocks only the two upper corners does not hide it.
TEST_F(HelicopterHiding, ATriangleBlockingSomeCornersDoesNotHide) {
    add_helicopter(400, 100, "cobra", "A");
    add_triangle(150, -500, 260, -500, 205, 265, 1);
    EXPECT_TRUE(drawn());
}

// The followed helicopter looks from its own centre: a triangle around the
// centre blocks all four segments to its corners.
TEST_F(HelicopterHiding, TheFollowedHelicopterItselfCanBeHidden) {
    clear_list(soldier_list);
    add_helicopter(400, 100, "cobra", "Widz");
    EXPECT_TRUE(drawn());
    add_triangle(400 + 78, 100 + 88, 400 + 178, 100 + 88, 400 + 128, 100 + 190, 1);
    EXPECT_FALSE(drawn());
}

// Which four corners count, pixel by pixel. The followed helicopter at
// (400, 100) looks from its centre (528, 228). A long thin wedge of rock
// holds the centre and, near the box, the one corner it runs to: the sight
// line to that corner stays inside it and crosses none of its sides, so the
// helicopter is seen. A wedge run to a pixel beside the corner holds no
// corner, every line leaves it, and the helicopter is hidden. The wedge runs
// from behind the centre along the diagonal to one pixel past its end; near
// its end it is 0.2 pixels wide, and the pixels beside it lie 0.7 off its axis.
struct CornerCase {
    const char* name;
    int dx, dy;  // the corner from the box's top-left, over 256
};

void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << c.name;
}

class HelicopterCorner : public HelicopterHiding, public ::testing::WithParamInterface<CornerCase> {
  protected:
    // From the centre (cx, cy) towards (x, y), one of the diagonals.
    static void add_wedge_to(int cx, int cy, int x, int y, int dx, int dy) {
        const int bx = cx - 5 * dx, by = cy - 5 * dy;  // behind the centre
        add_triangle(float(bx - 10 * dy), float(by + 10 * dx), float(bx + 10 * dy),
                     float(by - 10 * dx), float(x + dx), float(y + dy), 1);
    }
};

TEST_P(HelicopterCorner, CountsWhereTheWedgeReaches) {
    const CornerCase& c = GetParam();
    clear_list(soldier_list);
    add_helicopter(400, 100, "cobra", "Widz");
    const int cx = 400 + 128, cy = 100 + 128;
    const int x = 400 + 256 * c.dx, y = 100 + 256 * c.dy;
    const int dx = 2 * c.dx - 1, dy = 2 * c.dy - 1;  // the diagonal
    add_wedge_to(cx, cy, x, y, dx, dy);
    EXPECT_TRUE(drawn()) << "the wedge to the corner";
    const int beside[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [ex, ey] : beside) {
        clear_list(triangle_list);
        add_wedge_to(cx, cy, x + ex, y + ey, dx, dy);
        EXPECT_FALSE(drawn()) << "the wedge to the pixel at " << ex << ", " << ey;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, HelicopterCorner,
    ::testing::Values(CornerCase{"top_left", 0, 0}, CornerCase{"bottom_left", 0, 1},
                      CornerCase{"top_right", 1, 0}, CornerCase{"bottom_right", 1, 1}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

// The occupant is drawn first and the body over him: he shows only where the
// body image lets him through.
TEST_F(HelicopterDrawing, TheBodyCoversTheOccupant) {
    make_texture(SPRITE_HEAD, 16, 16, RED);
    make_texture(81, 16, 16, RED);
    make_texture(76, 256, 256, BLUE);
    make_texture(77, 256, 256, BLUE);
    paint(76, 195, 115, 8, 16, MAGENTA_KEY);  // a window over half his face
    paint(77, 195, 115, 8, 16, MAGENTA_KEY);
    HelicopterRecord& h = add_helicopter(100, 100, "cobra", "A");
    h.gun_angle = 90;  // the occupant upright
    draw_only();
    EXPECT_EQ(Rgb{pf::screen_pixel(100 + 198, 100 + 122)}, Rgb{RED});
    EXPECT_EQ(Rgb{pf::screen_pixel(100 + 206, 100 + 122)}, Rgb{BLUE});
}

// Every huey drawn turns the shared spinning rotor further: two manned hueys
// facing left in one frame show the second at the turn one huey shows after
// two frames.
TEST_F(HelicopterDrawing, TheRotorsAngleBelongsToTheImage) {
    make_half_texture(SPRITE_ROTOR_SPINNING, 50, RED, GREEN);
    pf::rotate_quad(SPRITE_ROTOR_SPINNING, 0, 0);
    add_helicopter(100, 100, "huey", "A", 1);
    add_helicopter(100, 400, "huey", "B", 1);
    draw_only();
    // The second huey's rotor at (100 + 211, 400 + 71).
    const std::vector<uint32_t> two_in_one_frame = pixels(311, 471, 50, 50);
    const std::vector<uint32_t> first_after_one = pixels(311, 171, 50, 50);
    EXPECT_NE(two_in_one_frame, first_after_one);

    clear_list(helicopter_list);
    pf::rotate_quad(SPRITE_ROTOR_SPINNING, 0, 0);
    add_helicopter(100, 400, "huey", "B", 1);
    draw_only();
    draw_only();
    EXPECT_EQ(pixels(311, 471, 50, 50), two_in_one_frame);
}

// Facing right, the rotor images are set to their angle outright while the
// world stands, so the picture holds still; while it runs they turn on.
TEST_F(HelicopterDrawing, AStoppedWorldHoldsTheRightFacingRotorStill) {
    make_half_texture(SPRITE_ROTOR_STOPPED, 50, RED, GREEN);
    add_helicopter(100, 100, "huey", "A");
    draw_only();
    const std::vector<uint32_t> first = pixels(99, 171, 50, 50);
    draw_only();
    EXPECT_EQ(pixels(99, 171, 50, 50), first);
    simulation_running = 1;
    draw_only();
    draw_only();
    EXPECT_NE(pixels(99, 171, 50, 50), first);
}

}  // namespace

namespace {

using namespace scene;

// In whole frames of the game, stopped or running: the picture of a frame is
// composed before its simulation, so it shows the helicopter where the last
// frame left it.
TEST_F(SceneTest, AHelicopterIsDrawnInEveryFrameWhateverTheState) {
    constexpr uint32_t BODY = pf::rgb(30, 30, 220);
    make_texture(78, 256, 256, BODY);
    HelicopterRecord* h = add_element(helicopter_list);
    h->x = world_x(300);
    h->y = world_y(200);
    h->model = "cobra";
    h->pilot_name = "Pusty";
    h->health = 100;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(310, 210)}, Rgb{BODY});
    simulation_running = 1;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(310, 210)}, Rgb{BODY});
}

}  // namespace
