// The terrain sets work as buildings: four layers of one size, an info.ini
// that sizes the editor's outline, a cover that hides the whole interior, and
// an interior that a soldier can walk into from outside.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/assets_world/generated_world.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;

struct Set {
    std::string name;
    Picture ziemia, po, przed, widok;
};

class WorldTerrain : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        root_ = generated_root(&error);
        ASSERT_FALSE(root_.empty()) << error;
        for (const auto& e : fs::directory_iterator(root_ + "tereny")) {
            std::string dir = e.path().string() + "/";
            sets_.push_back({e.path().filename().string(), load_png(dir + "ziemia.png"),
                             load_png(dir + "po.png"), load_png(dir + "przed.png"),
                             load_png(dir + "widok.png")});
        }
        ASSERT_GE(sets_.size(), 3u);
    }
    std::string root_;
    std::vector<Set> sets_;
};

TEST_F(WorldTerrain, FourLayersShareOneSize) {
    for (const Set& s : sets_) {
        ASSERT_TRUE(s.ziemia.ok() && s.po.ok() && s.przed.ok() && s.widok.ok()) << s.name;
        for (const Picture* p : {&s.po, &s.przed, &s.widok}) {
            EXPECT_EQ(p->w, s.ziemia.w) << s.name;
            EXPECT_EQ(p->h, s.ziemia.h) << s.name;
        }
    }
}

TEST_F(WorldTerrain, InfoIniGivesWidthAndHeightOfTheGround) {
    for (const Set& s : sets_) {
        std::string text = read_file(root_ + "tereny/" + s.name + "/info.ini");
        EXPECT_EQ(text, std::to_string(s.ziemia.w) + "\r\n" + std::to_string(s.ziemia.h) + "\r\n")
            << s.name;
    }
}

TEST_F(WorldTerrain, CoverHidesEveryInteriorPixel) {
    for (const Set& s : sets_) {
        int interior = 0, uncovered = 0;
        for (size_t i = 0; i < s.po.px.size(); ++i) {
            if (s.po.px[i] == kMagenta) continue;
            ++interior;
            uncovered += s.widok.px[i] == kMagenta;
        }
        EXPECT_GT(interior, 0) << s.name << " has no interior";
        EXPECT_EQ(uncovered, 0) << s.name;
    }
}

// A soldier walking across the ground image frame by frame with the game's
// rules: his probes (feet, upper feet, head line, both sides) against the
// picture's solid pixels, gravity 0.25, one pixel sideways per frame, pushed
// up a pixel per frame while the upper feet line is in the ground. Outside
// the picture there is open air above flat ground at its bottom edge.
class Walker {
  public:
    explicit Walker(const Picture& ground) : g_(ground) {}

    // Positions (x, y rounded) of a walk that starts outside one edge,
    // standing on the ground there, and keeps walking towards the other.
    std::vector<std::pair<int, int>> walk(bool rightwards) const {
        float x = rightwards ? -30.0f : float(g_.w + 5);
        float y = float(g_.h - 32);
        float speed = 0.0f;
        std::vector<std::pair<int, int>> out;
        for (int frame = 0; frame < 4 * g_.w + 200; ++frame) {
            int ix = int(std::lround(x)), iy = int(std::lround(y));
            bool on_ground = row_hit(ix + 3, iy + 33, 19);
            bool sunk = row_hit(ix + 2, iy + 31, 21);
            bool head = row_hit(ix + 2, iy, 21);
            bool left = column_hit(ix, iy + 2, 29);
            bool right = column_hit(ix + 24, iy + 2, 29);
            if (!on_ground && !sunk) speed += 0.25f;
            if (sunk) {
                speed = 0.0f;
                y -= 1.0f;
            }
            if (head) speed = 1.0f;
            if (rightwards && !right) x += 1.0f;
            if (!rightwards && !left) x -= 1.0f;
            y += speed;
            out.push_back({int(std::lround(x)), int(std::lround(y))});
        }
        return out;
    }

  private:
    bool solid(int x, int y) const {
        if (y >= g_.h) return true;
        if (x < 0 || y < 0 || x >= g_.w) return false;
        return !(g_.at(x, y) == kMagenta);
    }
    bool row_hit(int x, int y, int len) const {
        for (int i = 0; i < len; ++i)
            if (solid(x + i, y)) return true;
        return false;
    }
    bool column_hit(int x, int y, int len) const {
        for (int i = 0; i < len; ++i)
            if (solid(x, y + i)) return true;
        return false;
    }
    const Picture& g_;
};

bool on_interior(const Picture& po, int x, int y) {
    return x >= 0 && y >= 0 && x < po.w && y < po.h && !(po.at(x, y) == kMagenta);
}

TEST_F(WorldTerrain, ASoldierCanWalkInside) {
    for (const Set& s : sets_) {
        ASSERT_TRUE(s.ziemia.ok() && s.po.ok()) << s.name;
        Walker walker(s.ziemia);
        std::vector<std::pair<int, int>> path = walker.walk(true);
        for (auto p : walker.walk(false)) path.push_back(p);
        bool inside = false;
        for (auto [x, y] : path) {
            // The cover test's four probes: the body corners, one pixel higher.
            const int corners[4][2] = {{x, y - 1}, {x + 24, y - 1}, {x, y + 31}, {x + 24, y + 31}};
            int on = 0;
            for (const auto& c : corners) on += on_interior(s.po, c[0], c[1]);
            if (on == 4) inside = true;
        }
        EXPECT_TRUE(inside) << s.name << ": no room a soldier can walk into from outside";
    }
}

TEST_F(WorldTerrain, RubbleInTheRuinLeadsToTheFirstFloor) {
    for (const Set& s : sets_) {
        if (s.name != "ruiny") continue;
        bool upstairs = false;
        // Coming in through the breach on the right, over the heap, onto the
        // slab (its top at y 156) and along it to the far side.
        for (auto [x, y] : Walker(s.ziemia).walk(false)) upstairs |= x < 60 && y + 32 <= 156;
        EXPECT_TRUE(upstairs);
        return;
    }
    GTEST_SKIP() << "no ruiny set";
}

TEST_F(WorldTerrain, FloorIsTwelvePixelsAboveTheBottom) {
    // A piece sunk 12 pixels into the ground has its floor level with it.
    for (const Set& s : sets_) {
        int y = s.ziemia.h - 12;
        int solid = 0;
        for (int x = 0; x < s.ziemia.w; ++x) solid += !(s.ziemia.at(x, y) == kMagenta);
        EXPECT_GT(solid, s.ziemia.w * 3 / 4) << s.name;
        int above = 0;
        for (int x = 20; x < s.ziemia.w - 20; ++x) above += s.ziemia.at(x, y - 1) == kMagenta;
        EXPECT_GT(above, 0) << s.name << " has no floor to stand on";
    }
}

}  // namespace
}  // namespace world_test
