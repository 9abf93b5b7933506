/*
 * Tests pf::sprite_pixel_collision, which answers 1 when visible pixels of two placed sprites
 * overlap and 0 otherwise. A fixed table covers small keyed sprites, and a second test shows that
 * changing a key colour or drawing into a sprite changes the answer. A random sweep holds the mask
 * answer to pf::sprite_pixel_collision_plain, the pixel-by-pixel one, on every placement. A last
 * suite applies each way of writing into a sprite and requires the next collision to match the
 * pixels after the write.
 */
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t RED = pf::rgb(255, 0, 0);
constexpr int A = 10;      // 4 x 4 keyed on magenta, visible only at (3, 3)
constexpr int B = 20;      // 4 x 4 keyed on black, visible only at (0, 0)
constexpr int SOLID = 30;  // 2 x 2, all visible
// No sprite is made for this number in SetUp, and every table row that uses it expects 0.
constexpr int EMPTY = 40;

class CollisionTest : public GraphicsTest {
  protected:
    // A's visible pixel is index 15, which is (3, 3) in a 4-wide row-major sprite. B's visible
    // pixel is index 0, which is (0, 0). Placing A at (0, 0) and B at (3, 3) therefore puts both
    // on screen point (3, 3).
    void SetUp() override {
        GraphicsTest::SetUp();
        std::vector<uint32_t> a(16, MAGENTA), b(16, 0);
        a[15] = RED;
        b[0] = RED;
        make_sprite(A, 4, 4, a);
        pf::set_sprite_transparent_colour(A, MAGENTA);
        make_sprite(B, 4, 4, b);
        make_sprite(SOLID, 2, 2, {RED, RED, RED, RED});
    }
};

struct Case {
    const char* what;
    int a, xa, ya, b, xb, yb;
    int expected;
};

// Example row "each visible pixel over the other's key": A sits at (0, 0) and B at (2, 2). B's
// visible pixel lands on A's magenta (2, 2), and A's visible (3, 3) lands on B's black (1, 1). So
// the answer is 0.
TEST_F(CollisionTest, Table) {
    const Case cases[] = {
        {"visible pixels on one spot", A, 0, 0, B, 3, 3, 1},
        {"same, order swapped", B, 3, 3, A, 0, 0, 1},
        {"same, far negative", A, -1000, -1000, B, -997, -997, 1},
        {"overlap, but each visible pixel over the other's key", A, 0, 0, B, 2, 2, 0},
        {"overlap of transparent parts only", A, 0, 0, B, 1, 0, 0},
        {"rectangles touch along an edge", A, 0, 0, B, 4, 3, 0},
        {"rectangles touch at a corner", A, 0, 0, B, 4, 4, 0},
        {"far apart", A, 0, 0, B, 500, 500, 0},
        {"solid over solid", SOLID, 5, 5, SOLID, 6, 6, 1},
        {"solid with itself, one pixel overlap", SOLID, 0, 0, SOLID, 1, 1, 1},
        {"solid over the visible pixel of A", SOLID, 3, 3, A, 0, 0, 1},
        {"solid over A's key only", SOLID, 0, 0, A, 0, 0, 0},
        {"empty first", EMPTY, 0, 0, SOLID, 0, 0, 0},
        {"empty second", SOLID, 0, 0, EMPTY, 0, 0, 0},
        {"positions at the int limit", SOLID, INT_MAX, INT_MAX, SOLID, INT_MAX, INT_MAX, 1},
        {"positions at both limits", SOLID, INT_MIN, INT_MIN, SOLID, INT_MAX, INT_MAX, 0},
    };
    // EXPECT rather than ASSERT, so every failing row is reported with its description.
    for (const Case& c : cases)
        EXPECT_EQ(pf::sprite_pixel_collision(c.a, c.xa, c.ya, c.b, c.xb, c.yb), c.expected)
            << c.what;
}

TEST_F(CollisionTest, FollowsTheKeyAndDrawingIntoTheSprite) {
    ASSERT_EQ(pf::sprite_pixel_collision(A, 0, 0, B, 3, 3), 1);
    pf::set_sprite_transparent_colour(B, RED);  // B's one visible pixel becomes key
    EXPECT_EQ(pf::sprite_pixel_collision(A, 0, 0, B, 3, 3), 0);
    // The black key is restored so that the 0 expected after the crater comes from the crater
    // alone, not from B's key.
    pf::set_sprite_transparent_colour(B, 0);

    // A crater: a magenta disc drawn into A removes its visible pixel.
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(A)));
    // A disc of radius 1 centred on (3, 3) paints A's only visible pixel in A's key colour.
    pf::draw_circle(3, 3, 1, MAGENTA);
    pf::stop_drawing();
    EXPECT_EQ(pf::sprite_pixel_collision(A, 0, 0, B, 3, 3), 0);
}

// The collision compares masks 64 pixels at a time; on every placement it
// must answer as the pixel-by-pixel test does, for widths on both sides of the
// words' edges and placements that start anywhere within a word.
TEST_F(CollisionTest, MasksAnswerAsThePixelsForEveryPlacement) {
    // A fixed seed makes the sprites and placements the same on every run.
    std::mt19937 rng(31);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The widths sit on both sides of 32, 64 and 128, so masks end just before, on and just after
    // a word's edge.
    const int widths[] = {1, 2, 31, 63, 64, 65, 100, 127, 128, 129, 190};
    int hits = 0, tried = 0;
    for (int pair = 0; pair < 24; ++pair) {
        const int numbers[2] = {50, 51};
        for (int n : numbers) {
            const int w = widths[pick(0, 10)], h = pick(1, 6);
            const int every = pick(1, 30);  // one solid pixel in every ..
            std::vector<uint32_t> colours(size_t(w * h));
            // Each pixel is solid with a chance of one in `every`, giving sprites from dense to
            // sparse.
            for (uint32_t& c : colours) c = pick(1, every) == 1 ? RED : MAGENTA;
            make_sprite(n, w, h, colours);
            pf::set_sprite_transparent_colour(n, MAGENTA);
        }
        const int wa = pf::sprite_width(50), wb = pf::sprite_width(51);
        // dx runs from B's right edge touching A's left to B's left edge at A's right edge, and dy
        // covers heights up to 6. The random xa and ya shift the pair so a placement starts at any
        // offset inside a 64-pixel word.
        for (int dx = -wb; dx <= wa; ++dx) {
            for (int dy = -6; dy <= 6; ++dy) {
                const int xa = pick(-300, 300), ya = pick(-300, 300);
                const int plain =
                    pf::sprite_pixel_collision_plain(50, xa, ya, 51, xa + dx, ya + dy);
                ASSERT_EQ(pf::sprite_pixel_collision(50, xa, ya, 51, xa + dx, ya + dy), plain)
                    << "pair " << pair << " widths " << wa << ", " << wb << " at " << dx << ", "
                    << dy;
                hits += plain;
                ++tried;
            }
        }
    }
    // Hits between a twentieth of the placements and all but a twentieth mean both answers, 0 and
    // 1, were compared often.
    EXPECT_GT(hits, tried / 20);
    EXPECT_LT(hits, tried - tried / 20);
}

// Every way of writing into a sprite must reach the collision: an answer from
// a mask made before the write would differ from the pixels after it.
struct Write {
    const char* name;
    // Takes the sprite number and the host folder path, which only LoadAnew uses to write its
    // file.
    std::function<void(int n, const std::string& folder)> apply;
};

// Points drawing at sprite n's pixels for the call and ends drawing afterwards.
void draw_into(int n, const std::function<void()>& draw) {
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(n)));
    draw();
    pf::stop_drawing();
}

// Each write changes a pixel the probe can reach on the 130 x 6 target. For example, SetPixel at
// (40, 3) keys out a solid lower-half pixel, and SetPixelSolid at (70, 1) makes a keyed upper
// pixel solid.
const Write WRITES[] = {
    {"SetPixel", [](int n, const std::string&) { pf::set_sprite_pixel(n, 40, 3, MAGENTA); }},
    {"SetPixelSolid", [](int n, const std::string&) { pf::set_sprite_pixel(n, 70, 1, RED); }},
    {"DrawBox",
     [](int n, const std::string&) { draw_into(n, [] { pf::draw_box(60, 0, 30, 3, MAGENTA); }); }},
    {"DrawLine",
     [](int n, const std::string&) { draw_into(n, [] { pf::draw_line(0, 2, 100, 0, MAGENTA); }); }},
    {"DrawLineTo",
     [](int n, const std::string&) {
         draw_into(n, [] { pf::draw_line_to(10, 0, 90, 5, MAGENTA); });
     }},
    {"DrawCircle",
     [](int n, const std::string&) { draw_into(n, [] { pf::draw_circle(64, 3, 4, MAGENTA); }); }},
    {"Plot", [](int n, const std::string&) { draw_into(n, [] { pf::plot(20, 1, RED); }); }},
    {"DrawText",
     [](int n, const std::string&) {
         draw_into(n, [] {
             pf::set_drawing_mode(1);
             // The text starts at y -4, so the glyphs are cut by the sprite's top edge.
             pf::draw_text(2, -4, "WWWW", RED, MAGENTA);
         });
     }},
    {"DrawTextWithBackground",
     [](int n, const std::string&) {
         draw_into(n, [] { pf::draw_text(30, 0, "i", MAGENTA, MAGENTA); });
     }},
    {"CreateAnew", [](int n, const std::string&) { pf::create_sprite(n, 130, 6); }},
    {"CatchAnew",
     [](int n, const std::string&) {
         test_support::make_sprite(9999, 130, 6, std::vector<uint32_t>(130 * 6, MAGENTA));
         const std::vector<uint8_t> png = pf::encode_sprite_png(9999);
         pf::free_sprite(9999);
         pf::catch_sprite(n, png.data(), png.size());
     }},
    {"LoadAnew",
     [](int n, const std::string& folder) {
         std::vector<uint32_t> colours(130 * 6, MAGENTA);
         // The single solid pixel at (100, 3) differs from the target's earlier pattern.
         colours[3 * 130 + 100] = RED;
         ASSERT_TRUE(test_support::write_host_file(folder + "nowy.bmp",
                                                   test_support::bmp_bytes(130, 6, colours)));
         ASSERT_TRUE(pf::load_sprite(n, "nowy.bmp", pf::SPRITE_MODE_PLAIN));
     }},
    {"NewKeyColour", [](int n, const std::string&) { pf::set_sprite_transparent_colour(n, RED); }},
    {"FreedAndMadeAgain",
     [](int n, const std::string&) {
         pf::free_sprite(n);
         make_sprite(n, 20, 2, std::vector<uint32_t>(40, RED));
     }},
};

void PrintTo(const Write& write, std::ostream* out) {
    *out << write.name;
}

class CollisionAfterWrite : public test_support::GraphicsTest,
                            public ::testing::WithParamInterface<Write> {};

// The answers of a probe swept over the sprite, from both tests.
std::vector<int> sweep(int n, int probe, bool plain) {
    // A 1 x 1 probe visits x -3 to 132 and y -1 to 6, which is 136 x 8 = 1088 placements. These
    // cover every target pixel plus a border around it, with the target fixed at (0, 0).
    std::vector<int> answers;
    for (int y = -1; y <= 6; ++y)
        for (int x = -3; x <= 132; ++x)
            answers.push_back(plain ? pf::sprite_pixel_collision_plain(probe, x, y, n, 0, 0)
                                    : pf::sprite_pixel_collision(probe, x, y, n, 0, 0));
    return answers;
}

TEST_P(CollisionAfterWrite, TheNextCollisionSeesIt) {
    constexpr int TARGET = 60, PROBE = 61;
    // 130 x 6, solid on its lower half and on a column at 64, keyed on magenta.
    std::vector<uint32_t> colours(130 * 6, MAGENTA);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 130; ++x)
            if (y >= 3 || x == 64) colours[size_t(y * 130 + x)] = RED;
    make_sprite(TARGET, 130, 6, colours);
    pf::set_sprite_transparent_colour(TARGET, MAGENTA);
    make_sprite(PROBE, 1, 1, {RED});
    const std::vector<int> before = sweep(TARGET, PROBE, false);
    // Before the write, the mask and pixel answers agree, so any later mismatch comes from the
    // write.
    ASSERT_EQ(before, sweep(TARGET, PROBE, true));

    GetParam().apply(TARGET, host_file(""));
    const std::vector<int> after = sweep(TARGET, PROBE, true);
    // Guards against a write that leaves the probe's view unchanged, since then a stale answer
    // would pass unnoticed.
    EXPECT_NE(after, before) << "the write changed nothing the probe sees";
    // The mask answer asked after the write must equal the pixel answer after it.
    EXPECT_EQ(sweep(TARGET, PROBE, false), after);
}

INSTANTIATE_TEST_SUITE_P(EveryWritePath, CollisionAfterWrite, ::testing::ValuesIn(WRITES),
                         [](const ::testing::TestParamInfo<Write>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
