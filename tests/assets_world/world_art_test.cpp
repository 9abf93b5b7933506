// The pictures keep the rules the game's drawing depends on: colour keys,
// seamless textures, mirrored facings, the helicopter's occupant window and
// skids where the game puts the seat and the hull points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/assets_world/generated_world.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;

class WorldArt : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        root_ = generated_root(&error);
        ASSERT_FALSE(root_.empty()) << error;
    }
    Picture load(const std::string& name) const { return load_png(host(root_, name)); }
    std::string root_;
};

int count(const Picture& p, Rgb c) {
    int n = 0;
    for (const Rgb& q : p.px) n += q == c;
    return n;
}

// A blended edge pixel between art and magenta would show as a pink halo.
int near_magenta(const Picture& p) {
    int n = 0;
    for (const Rgb& q : p.px)
        if (!(q == kMagenta) && q.r > 200 && q.g < 60 && q.b > 200) ++n;
    return n;
}

std::vector<std::string> keyed_pictures(const std::string& root) {
    std::vector<std::string> out;
    for (const char* model : {"cobra", "huey", "Schweizer"})
        for (const char* f : {"l1", "l2", "p1", "p2", "p", "l", "wiezycka"})
            out.push_back(std::string("grafa\\helikoptery\\") + model + "\\" + f + ".png");
    out.push_back("grafa\\inne\\lopascstoi.png");
    for (int k = 1; k <= 10; ++k) out.push_back("grafa\\sniezynki\\" + std::to_string(k) + ".png");
    for (const auto& e : fs::directory_iterator(root + "ozdobki"))
        out.push_back("ozdobki\\" + e.path().filename().string());
    for (const auto& set : fs::directory_iterator(root + "tereny"))
        for (const char* f : {"ziemia", "po", "przed", "widok"})
            out.push_back("tereny\\" + set.path().filename().string() + "\\" + f + ".png");
    return out;
}

TEST_F(WorldArt, KeyedPicturesHaveExactMagentaAndHardEdges) {
    for (const std::string& name : keyed_pictures(root_)) {
        Picture p = load(name);
        ASSERT_TRUE(p.ok()) << name;
        int key = count(p, kMagenta);
        EXPECT_GT(key, 0) << name << " has no transparent pixel";
        EXPECT_LT(key, p.w * p.h) << name << " is empty";
        EXPECT_EQ(near_magenta(p), 0) << name;
    }
}

const char* kTextures[] = {"skala", "trawa", "lod",   "piasek", "kamienie",
                           "woda1", "woda2", "woda3", "woda4",  "woda5"};

double colour_step(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(WorldArt, TexturesHaveNoBlackAndTileSeamlessly) {
    for (const char* t : kTextures) {
        std::string name = std::string("grafa\\tektury\\") + t + ".png";
        Picture p = load(name);
        ASSERT_TRUE(p.ok()) << name;
        // Without a key set the game keys textures on black.
        EXPECT_EQ(count(p, kBlack), 0) << name;
        // Across the wrap (last column to first, last row to first) the
        // picture changes no more than it does between some neighbouring
        // columns (rows) inside it: a texture that does not wrap shows a jump
        // there far above any inner step.
        double seam_x = 0, seam_y = 0, step_x = 0, step_y = 0;
        for (int i = 0; i < p.h; ++i) seam_x += colour_step(p.at(p.w - 1, i), p.at(0, i));
        for (int i = 0; i < p.w; ++i) seam_y += colour_step(p.at(i, p.h - 1), p.at(i, 0));
        for (int x = 0; x + 1 < p.w; ++x) {
            double sum = 0;
            for (int y = 0; y < p.h; ++y) sum += colour_step(p.at(x, y), p.at(x + 1, y));
            step_x = std::max(step_x, sum);
        }
        for (int y = 0; y + 1 < p.h; ++y) {
            double sum = 0;
            for (int x = 0; x < p.w; ++x) sum += colour_step(p.at(x, y), p.at(x, y + 1));
            step_y = std::max(step_y, sum);
        }
        EXPECT_LE(seam_x, step_x) << name << " left and right edges do not meet";
        EXPECT_LE(seam_y, step_y) << name << " top and bottom edges do not meet";
    }
}

TEST_F(WorldArt, WaterFramesAnimate) {
    std::vector<Picture> frames;
    for (int k = 1; k <= 5; ++k)
        frames.push_back(load("grafa\\tektury\\woda" + std::to_string(k) + ".png"));
    for (size_t a = 0; a < frames.size(); ++a)
        for (size_t b = a + 1; b < frames.size(); ++b) {
            ASSERT_TRUE(frames[a].ok() && frames[b].ok());
            int changed = 0;
            for (size_t i = 0; i < frames[a].px.size(); ++i)
                changed += !(frames[a].px[i] == frames[b].px[i]);
            EXPECT_GT(changed, int(frames[a].px.size() / 20))
                << "frames " << a + 1 << " and " << b + 1;
        }
}

TEST_F(WorldArt, SpinningTailRotorIsKeyedOnBlackAndTheRestingOneOnMagenta) {
    Picture spin = load("grafa\\inne\\lopasc.png");
    Picture rest = load("grafa\\inne\\lopascstoi.png");
    ASSERT_TRUE(spin.ok() && rest.ok());
    EXPECT_EQ(spin.at(0, 0), kBlack);
    EXPECT_FALSE(spin.at(25, 25) == kBlack);
    EXPECT_EQ(count(spin, kMagenta), 0);
    EXPECT_EQ(rest.at(0, 0), kMagenta);
    EXPECT_FALSE(rest.at(25, 25) == kMagenta);
}

// Per-model numbers the game uses to place the occupant and the hull.
struct Model {
    const char* folder;
    float seat_heading, seat_radius;  // facing right, tilt 0
    int hull[3][2];                   // P0 to P2 offsets from the box centre
};
const Model kModels[] = {
    {"cobra", 86, 75, {{64, 26}, {35, 26}, {1, 26}}},
    {"huey", 82, 75, {{13, 21}, {53, 21}, {79, 21}}},
    {"Schweizer", 10, 5, {{-26, 24}, {23, 23}, {18, -2}}},
};

Picture mirrored(const Picture& p) {
    Picture m = p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            m.px[size_t(y) * size_t(p.w) + size_t(x)] = p.at(p.w - 1 - x, y);
    return m;
}

TEST_F(WorldArt, LeftFacingHelicoptersMirrorTheRightFacingOnes) {
    for (const Model& m : kModels) {
        std::string dir = std::string("grafa\\helikoptery\\") + m.folder + "\\";
        for (auto [l, p] : {std::pair{"l1", "p1"}, {"l2", "p2"}, {"l", "p"}}) {
            Picture left = load(dir + l + ".png"), right = load(dir + p + ".png");
            ASSERT_TRUE(left.ok() && right.ok());
            EXPECT_TRUE(left.px == mirrored(right).px) << "model " << m.folder << " picture " << l;
        }
    }
}

TEST_F(WorldArt, RotorFramesAndEmptyBodyDiffer) {
    for (const Model& m : kModels) {
        std::string dir = std::string("grafa\\helikoptery\\") + m.folder + "\\";
        Picture f1 = load(dir + "p1.png"), f2 = load(dir + "p2.png"), empty = load(dir + "p.png");
        ASSERT_TRUE(f1.ok() && f2.ok() && empty.ok());
        // The rotor lies above the hull: the upper part must change between
        // the two frames, or the rotor would not seem to turn.
        int changed = 0;
        for (int y = 0; y < 110; ++y)
            for (int x = 0; x < 256; ++x) changed += !(f1.at(x, y) == f2.at(x, y));
        EXPECT_GT(changed, 100) << "model " << m.folder;
        EXPECT_FALSE(f1.px == empty.px) << "model " << m.folder;
        EXPECT_FALSE(f2.px == empty.px) << "model " << m.folder;
    }
}

TEST_F(WorldArt, OccupantHeadShowsThroughTheCockpit) {
    // The game draws the 16 x 16 head under the body with its top-left at
    // the seat point; the face fills about rows 3 to 13, columns 3 to 13.
    for (const Model& m : kModels) {
        double a = (m.seat_heading - 90.0) * std::acos(-1.0) / 180.0;
        int sx = int(std::lround(120.0 + m.seat_radius * std::cos(a)));
        int sy = int(std::lround(120.0 + m.seat_radius * std::sin(a)));
        for (const char* frame : {"p1", "p2"}) {
            Picture p =
                load(std::string("grafa\\helikoptery\\") + m.folder + "\\" + frame + ".png");
            ASSERT_TRUE(p.ok());
            int blocked = 0;
            for (int y = sy + 4; y < sy + 12; ++y)
                for (int x = sx + 4; x < sx + 13; ++x) blocked += !(p.at(x, y) == kMagenta);
            EXPECT_EQ(blocked, 0) << "model " << m.folder << " frame " << frame
                                  << " hides the pilot's face";
        }
    }
}

TEST_F(WorldArt, SkidsSitOnTheHullPoints) {
    for (const Model& m : kModels)
        for (const char* frame : {"p1", "p"}) {
            Picture p =
                load(std::string("grafa\\helikoptery\\") + m.folder + "\\" + frame + ".png");
            ASSERT_TRUE(p.ok());
            for (const auto& h : m.hull) {
                int px = 128 + h[0], py = 128 + h[1];
                int drawn = 0;
                for (int y = py - 5; y <= py + 1; ++y)
                    for (int x = px - 2; x <= px + 2; ++x) drawn += !(p.at(x, y) == kMagenta);
                EXPECT_GT(drawn, 0)
                    << "model " << m.folder << " has nothing at hull point " << px << "," << py;
            }
        }
}

TEST_F(WorldArt, TurretBarrelsPointUpFromTheCentre) {
    for (const Model& m : kModels) {
        Picture t = load(std::string("grafa\\helikoptery\\") + m.folder + "\\wiezycka.png");
        ASSERT_TRUE(t.ok());
        EXPECT_FALSE(t.at(t.w / 2, t.h / 2) == kMagenta) << "model " << m.folder << " pivot";
        EXPECT_FALSE(t.at(t.w / 2, 4) == kMagenta) << "model " << m.folder << " barrel";
        EXPECT_EQ(t.at(t.w - 2, 4), kMagenta) << "model " << m.folder;
    }
}

}  // namespace
}  // namespace world_test
