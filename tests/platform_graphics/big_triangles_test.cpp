// Triangles far beyond what the software renderer can take in one piece: huge
// floors, corners a hundred million pixels away. The picture is compared with
// the texture mapping computed here in doubles, pixel by pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr int Q = 9;
constexpr uint32_t GREY = pf::rgb(90, 90, 90);
constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);

// Every texel its own colour: red = column, green = row, and on textures
// wider than 256 the blue keeps their high bits (128 + 4 (s / 256) + t / 256).
uint32_t texel_colour(int s, int t) {
    return pf::rgb(s & 0xFF, t & 0xFF, 128 + 4 * (s >> 8) + (t >> 8));
}

struct Corner {
    double x, y;
};

struct Case {
    const char* name;
    Corner c[4];  // quad corners for the texture's top-left, top-right, bottom-right, bottom-left
    int texels = 256;  // the texture's side
    int screen_w = 160, screen_h = 120;
    // The see-through texture's side and the alpha it is drawn with.
    int clear_texels = 16, alpha = 100;
};

// A terrain triangle is placed on a quad as c1 = P1, c2 = P2, c3 = P1, c4 = P3.
Case terrain(const char* name, Corner p1, Corner p2, Corner p3) {
    return Case{name, {p1, p2, p1, p3}};
}

// The same on a 1920 x 1080 screen with a 1024 texture, see-through at 128.
Case full_hd(const char* name, Corner p1, Corner p2, Corner p3) {
    Case c = terrain(name, p1, p2, p3);
    c.texels = 1024, c.screen_w = 1920, c.screen_h = 1080, c.clear_texels = 1024, c.alpha = 128;
    return c;
}

// Screen-covering wedges opening by three degrees: the texel lines cross at a
// narrow angle, and the pieces along them would be hundreds of long slivers.
const Case WEDGES[] = {
    terrain("WedgeOfThreeDegreesTurned33", {-3444, -2229}, {3724, 2164}, {3484, 2533}),
    terrain("WedgeOfThreeDegreesTurned100", {810, -4078}, {-433, 4237}, {-866, 4160}),
    terrain("WedgeOfThreeDegreesTurned215", {3522, 2470}, {-3488, -2170}, {-3236, -2531}),
    terrain("WedgeOfThreeDegreesTurned300OtherHalf", {-2021, 3699}, {2372, -3469}, {1990, -3689}),
};

const Case CASES[] = {
    terrain("FloorSmallEnoughToDrawAsItIs", {-300, -20}, {300, -20}, {-300, 150}),
    terrain("Floor6000x490AcrossTheScreen", {-3000, -200}, {3000, -200}, {-3000, 290}),
    terrain("Floor6000x490DrawnWithItsLowerRightHalf", {-3000, -200}, {-3000, 290}, {3000, -200}),
    terrain("CornerAt1e8", {-20, 15}, {1.0e8, 60}, {-20, 105}),
    terrain("CornerAtMinus1e9", {180, 10}, {180, 110}, {-1.0e9, 60}),
    terrain("AllCornersFarAwayAroundTheScreen", {-4.0e7, -3.0e7}, {5.0e7, -2.0e7}, {-1.0e7, 6.0e7}),
    terrain("ThinSliverFarReaching", {-2.0e6, 40}, {2.0e6, 55}, {-2.0e6, 70}),
    // Two long sides almost parallel: the texel grid would need too many cells.
    terrain("NeedleAlongItsOwnLength", {80 - 1.0e6, 60 - 1.0e5}, {80 + 1.0e6, 60 + 1.0e5 - 60},
            {80 + 1.0e6, 60 + 1.0e5 + 60}),
    Case{"TurnedQuadOfAMillionPixels", {{-700, -300}, {900, -500}, {1100, 900}, {-500, 1100}}},
    // So sheared that they are cut at the screen only, and those pieces are
    // too big for a 1024 texture on a full-HD screen: wrong texels, a black
    // line, reads outside the texture.
    full_hd("WedgeFromMinus1e9", {-1.0e9, 540}, {2000, -560}, {2000, 1640}),
    full_hd("UprightWedgeFrom1e9", {960, 1.0e9}, {-100, -10}, {2100, -10}),
    full_hd("NeedleAcrossTheScreen", {960 - 1.0e6, 540 - 1.0e5}, {960 + 1.0e6, 540 + 1.0e5 - 600},
            {960 + 1.0e6, 540 + 1.0e5 + 600}),
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class BigTriangleTest : public GraphicsTest, public ::testing::WithParamInterface<Case> {
  protected:
    void configure(pf::HeadlessConfig&) override {
        screen_w = GetParam().screen_w;
        screen_h = GetParam().screen_h;
    }
    void SetUp() override {
        GraphicsTest::SetUp();
        const int texels = GetParam().texels;
        std::vector<uint32_t> colours;
        for (int t = 0; t < texels; ++t)
            for (int s = 0; s < texels; ++s) colours.push_back(texel_colour(s, t));
        make_sprite(Q, texels, texels, colours);
        pf::set_sprite_transparent_colour(Q, MAGENTA);
        ASSERT_TRUE(pf::create_quad(Q, Q));
    }

    void draw(const Case& c, int alpha = 255) {
        clear_screen(GREY);
        pf::transform_quad(Q, float(c.c[0].x), float(c.c[0].y), 1, float(c.c[1].x), float(c.c[1].y),
                           1, float(c.c[2].x), float(c.c[2].y), 1, float(c.c[3].x), float(c.c[3].y),
                           1);
        pf::begin_quads();
        pf::display_quad(Q, 0, 0, alpha);
        pf::end_quads();
    }
};

// One of the quad's two triangles as the mapping sees it.
struct Mapped {
    Corner p[3];
    double u[3], v[3];  // texel positions at the corners

    double cross() const {
        return (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    }
    // Signed distance inside the edge from corner k to k + 1 (positive inside).
    double inside_by(int k, double x, double y) const {
        const Corner a = p[k], b = p[(k + 1) % 3];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        return ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / len;
    }
    double least_inside(double x, double y) const {
        return std::min({inside_by(0, x, y), inside_by(1, x, y), inside_by(2, x, y)});
    }
    // Texel position at (x, y) and its change per pixel.
    void texel(double x, double y, double& s, double& t, double& spread_s, double& spread_t) const {
        const double area = cross();
        const double w1 =
            ((x - p[0].x) * (p[2].y - p[0].y) - (y - p[0].y) * (p[2].x - p[0].x)) / area;
        const double w2 =
            ((p[1].x - p[0].x) * (y - p[0].y) - (p[1].y - p[0].y) * (x - p[0].x)) / area;
        s = u[0] + w1 * (u[1] - u[0]) + w2 * (u[2] - u[0]);
        t = v[0] + w1 * (v[1] - v[0]) + w2 * (v[2] - v[0]);
        const double dw1x = (p[2].y - p[0].y) / area, dw1y = -(p[2].x - p[0].x) / area;
        const double dw2x = -(p[1].y - p[0].y) / area, dw2y = (p[1].x - p[0].x) / area;
        spread_s = std::fabs(dw1x * (u[1] - u[0]) + dw2x * (u[2] - u[0])) +
                   std::fabs(dw1y * (u[1] - u[0]) + dw2y * (u[2] - u[0]));
        spread_t = std::fabs(dw1x * (v[1] - v[0]) + dw2x * (v[2] - v[0])) +
                   std::fabs(dw1y * (v[1] - v[0]) + dw2y * (v[2] - v[0]));
    }
};

// The software renderer samples the nearest texel with the texture's corners
// on its first and last texel (a texture coordinate times 255 on a 256
// texture, truncated), as it does for any triangle small enough to take whole.
std::vector<Mapped> drawn_triangles(const Case& c) {
    static constexpr double U[4] = {0, 1, 1, 0}, V[4] = {0, 0, 1, 1};
    const double SPAN = c.texels - 1;
    std::vector<Mapped> out;
    for (auto [a, b, d] : {std::array<int, 3>{0, 1, 3}, std::array<int, 3>{1, 2, 3}}) {
        Mapped m{{c.c[a], c.c[b], c.c[d]},
                 {U[a] * SPAN, U[b] * SPAN, U[d] * SPAN},
                 {V[a] * SPAN, V[b] * SPAN, V[d] * SPAN}};
        if (m.cross() > 0) out.push_back(m);
    }
    return out;
}

// How far from an edge a pixel centre may be drawn either way: the renderer
// places corners on whole pixels.
constexpr double EDGE = 1.5;
// SDL's own integer interpolation falls behind by up to about a fifth of a
// texel (measured on whole triangles it draws as they are), which on a texture
// stretched 23 times is a few pixels: one texel either way is allowed.
constexpr int SLACK = 1;

TEST_P(BigTriangleTest, DrawsTheTextureMappingOfTheWholeTriangle) {
    const Case& c = GetParam();
    draw(c);
    const std::vector<Mapped> drawn = drawn_triangles(c);
    ASSERT_FALSE(drawn.empty());
    const int last = c.texels - 1;
    int inside = 0;
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            const uint32_t seen = pf::screen_pixel(x, y);
            const Mapped* in = nullptr;
            bool outside_all = true;
            for (const Mapped& m : drawn) {
                const double d = m.least_inside(cx, cy);
                if (d >= EDGE) in = &m;
                if (d > -EDGE) outside_all = false;
            }
            if (outside_all) {
                ASSERT_EQ(seen, GREY) << "drawn outside at " << x << "," << y;
                continue;
            }
            if (!in) continue;
            ++inside;
            double s, t, spread_s, spread_t;
            in->texel(cx, cy, s, t, spread_s, spread_t);
            // A corner off by a pixel moves the mapping by the texels of a pixel.
            const double es = EDGE * spread_s + 1e-6, et = EDGE * spread_t + 1e-6;
            auto range = [last](double v, double e) {
                return std::pair<int, int>{std::clamp(int(std::floor(v - e)) - SLACK, 0, last),
                                           std::clamp(int(std::floor(v + e)) + SLACK, 0, last)};
            };
            const auto [s_lo, s_hi] = range(s, es);
            const auto [t_lo, t_hi] = range(t, et);
            const int high = int(seen >> 16) - 128;
            ASSERT_TRUE(high >= 0 && high < 16 && (high >> 2) <= last >> 8 &&
                        (high & 3) <= last >> 8)
                << "not the texture at " << x << "," << y;
            const int r = int(seen & 0xFF) + 256 * (high >> 2);
            const int g = int((seen >> 8) & 0xFF) + 256 * (high & 3);
            ASSERT_TRUE(r >= s_lo && r <= s_hi && g >= t_lo && g <= t_hi)
                << "at " << x << "," << y << " texel " << r << "," << g << " expected " << s << ","
                << t;
        }
    EXPECT_GT(inside, screen_w * screen_h / 20);
}

// Pieces meet without gaps or overlaps: a see-through triangle blends once.
TEST_P(BigTriangleTest, SeeThroughTriangleBlendsOnceEverywhere) {
    const Case& c = GetParam();
    make_sprite(
        Q, c.clear_texels, c.clear_texels,
        std::vector<uint32_t>(size_t(c.clear_texels) * c.clear_texels, pf::rgb(250, 250, 250)));
    draw(c, c.alpha);
    const std::vector<Mapped> drawn = drawn_triangles(c);
    uint32_t blended = 0;
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x) {
            bool inside = false;
            for (const Mapped& m : drawn) inside |= m.least_inside(x + 0.5, y + 0.5) >= EDGE;
            if (!inside) continue;
            const uint32_t seen = pf::screen_pixel(x, y);
            if (blended == 0) blended = seen;
            ASSERT_EQ(seen, blended) << "at " << x << "," << y;
        }
    ASSERT_NE(blended, 0u);
    EXPECT_NE(blended, GREY);
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BigTriangleTest, ::testing::ValuesIn(CASES), case_name);
INSTANTIATE_TEST_SUITE_P(Wedges, BigTriangleTest, ::testing::ValuesIn(WEDGES), case_name);

// A sheared triangle over the screen costs about what the screen's pixels
// cost: it reaches the renderer in a few pieces, not in slivers.
class ShearedTriangleTest : public BigTriangleTest {};

TEST_P(ShearedTriangleTest, ReachesTheRendererInFewPieces) {
    const int64_t before = pf::quad_triangles_submitted();
    draw(GetParam());
    const int64_t pieces = pf::quad_triangles_submitted() - before;
    EXPECT_GT(pieces, 0);
    EXPECT_LE(pieces, 16);
}

INSTANTIATE_TEST_SUITE_P(Wedges, ShearedTriangleTest, ::testing::ValuesIn(WEDGES), case_name);

}  // namespace
