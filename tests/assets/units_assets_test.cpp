// The unit artwork (make_assets_units): every picture the game loads from it
// exists under its exact name, is a real file of its type, decodes through the
// game's own loader at the expected size, and keeps the colour-key rules.
//
// The test runs the generator itself into a temporary folder. It finds the
// program through the environment variable BELMORAK_UNITS_GENERATOR when that
// is set, otherwise beside the build's tools: tests are built in
// <build>/tests/ and generators in <build>/tools/, so the path is
// <folder of this test>/../tools/make_assets_units. Build the generator (any
// full build does) before running this test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);

// How the game uses a picture, which decides what its pixels may be.
enum class Use {
    Keyed,   // magenta background with hard edges, some pixels visible
    Opaque,  // drawn as a whole rectangle: no magenta at all
    Probe,   // collision shape: no magenta but where the shape is cut
};

struct Expected {
    std::string name;  // below the output folder, as the game names it
    int width;
    int height;
    Use use;
};

std::vector<Expected> expected_pictures() {
    std::vector<Expected> e;
    auto add = [&](const std::string& n, int w, int h, Use u) {
        e.push_back({"grafa\\" + n, w, h, u});
    };
    add("animacja\\nogi\\stoi.bmp", 24, 32, Use::Keyed);
    add("animacja\\nogi\\siedzi.bmp", 24, 32, Use::Keyed);
    add("animacja\\nogi\\spuszczasie.bmp", 24, 32, Use::Keyed);
    for (int f = 1; f <= 9; ++f) {
        std::string n = std::to_string(f) + ".bmp";
        add("animacja\\nogi\\biegprawo\\" + n, 24, 32, Use::Keyed);
        add("animacja\\nogi\\bieglewo\\" + n, 24, 32, Use::Keyed);
        add("animacja\\nogi\\skok\\" + n, 24, 32, Use::Keyed);
        add("animacja\\wspinanie\\" + n, 24, 32, Use::Keyed);
        add("animacja\\wybuch\\" + n, 32, 32, Use::Keyed);
    }
    for (int v = 1; v <= 10; ++v)
        add("animgosc\\trup\\" + std::to_string(v) + ".bmp", 46, 15, Use::Keyed);
    struct Part {
        const char* file;
        int w, h;
    };
    const Part parts[] = {
        {"kask.bmp", 14, 16},      {"miska.bmp", 14, 16},       {"pustynna.bmp", 14, 16},
        {"kapelusz.bmp", 14, 16},  {"pilotka.bmp", 14, 16},     {"glowa.bmp", 16, 16},
        {"klata.bmp", 14, 12},     {"plecak.bmp", 24, 32},      {"plecaczek.bmp", 24, 32},
        {"bigplecak.bmp", 24, 32}, {"splecak.bmp", 24, 32},     {"bron.bmp", 30, 30},
        {"bazuka.bmp", 30, 30},    {"karabin.bmp", 30, 30},     {"shotgun.bmp", 30, 30},
        {"pistolet.bmp", 30, 30},  {"naprowadzka.bmp", 30, 30}, {"odrzut.bmp", 62, 62},
        {"pocisk.bmp", 12, 6}};
    for (const Part& p : parts) {
        add(std::string("animgosc\\prawy\\") + p.file, p.w, p.h, Use::Keyed);
        add(std::string("animgosc\\lewy\\") + p.file, p.w, p.h, Use::Keyed);
    }
    add("gosc\\21.bmp", 19, 1, Use::Probe);
    add("gosc\\22.bmp", 21, 1, Use::Probe);
    add("gosc\\bok.bmp", 1, 29, Use::Probe);
    add("inne\\nabuj.bmp", 3, 3, Use::Probe);
    add("inne\\pocisktlo.bmp", 8, 6, Use::Probe);
    add("inne\\krew.bmp", 1, 1, Use::Probe);
    add("inne\\mysz.bmp", 15, 15, Use::Keyed);
    add("inne\\dym.bmp", 4, 4, Use::Opaque);
    add("inne\\apteczka.bmp", 16, 16, Use::Opaque);
    add("inne\\nabojebazuka.bmp", 16, 16, Use::Opaque);
    add("inne\\spadochron.bmp", 60, 44, Use::Keyed);
    add("inne\\granat.png", 8, 8, Use::Keyed);
    add("inne\\naprowadzka.png", 32, 32, Use::Keyed);
    add("inne\\karabin\\karabin.png", 64, 64, Use::Keyed);
    add("inne\\karabin\\wiezycka.png", 64, 64, Use::Keyed);
    return e;
}

std::string generator_path() {
    if (const char* env = std::getenv("BELMORAK_UNITS_GENERATOR")) return env;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (self.parent_path().parent_path() / "tools" / "make_assets_units").string();
}

// Runs the generator with the output folder; its exit status, -1 when it
// could not be started.
int run_generator(const std::string& folder) {
    std::string program = generator_path();
    std::vector<char*> argv = {program.data(), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string host(const std::string& folder, const std::string& name) {
    std::string path = folder + name;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One generator run shared by every test of the file.
class Generated {
  public:
    static const std::string& folder() {
        static Generated instance;
        return instance.folder_->path;
    }
    static int status() {
        folder();
        return status_;
    }

  private:
    Generated() : folder_(std::make_unique<test_support::TempFolder>()) {
        status_ = run_generator(folder_->path);
    }
    std::unique_ptr<test_support::TempFolder> folder_;
    static inline int status_ = -1;
};

TEST(UnitsAssetsFiles, GeneratorSucceeds) {
    ASSERT_EQ(Generated::status(), 0)
        << "could not run " << generator_path() << " (build make_assets_units first)";
}

TEST(UnitsAssetsFiles, EveryFileHasItsRealType) {
    ASSERT_EQ(Generated::status(), 0);
    for (const Expected& e : expected_pictures()) {
        std::string bytes = test_support::read_host_file(host(Generated::folder(), e.name));
        ASSERT_FALSE(bytes.empty()) << e.name << " is missing";
        if (ends_with(e.name, ".bmp")) {
            ASSERT_GE(bytes.size(), 54u) << e.name;
            EXPECT_EQ(bytes.substr(0, 2), "BM") << e.name;
            EXPECT_EQ(uint8_t(bytes[28]), 24) << e.name << ": not 24-bit";
        } else {
            EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << e.name;
        }
    }
}

TEST(UnitsAssetsFiles, WritesNothingElse) {
    ASSERT_EQ(Generated::status(), 0);
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Generated::folder()))
        if (entry.is_regular_file()) ++files;
    EXPECT_EQ(files, expected_pictures().size());
}

TEST(UnitsAssetsFiles, SameBytesEveryRun) {
    ASSERT_EQ(Generated::status(), 0);
    test_support::TempFolder again;
    ASSERT_EQ(run_generator(again.path), 0);
    for (const Expected& e : expected_pictures())
        EXPECT_EQ(test_support::read_host_file(host(again.path, e.name)),
                  test_support::read_host_file(host(Generated::folder(), e.name)))
            << e.name;
}

// The pictures loaded through the game's platform loader, from the folder
// the generator wrote.
class UnitsAssets : public test_support::GraphicsTest {
  protected:
    void configure(pf::HeadlessConfig& config) override {
        config.base_folder = Generated::folder();
    }
    void SetUp() override {
        ASSERT_EQ(Generated::status(), 0);
        GraphicsTest::SetUp();
        ASSERT_TRUE(pf::enable_image_decoder(pf::ImageDecoder::Png));
    }

    // Loads a picture as sprite n; false when the loader refuses it.
    static bool load(int n, const std::string& name) {
        return pf::load_sprite(n, name, pf::SPRITE_MODE_PLAIN);
    }
    static uint32_t at(int n, int x, int y) { return pf::sprite_pixel(n, x, y); }
    static int opaque_count(int n) {
        int count = 0;
        for (int y = 0; y < pf::sprite_height(n); ++y)
            for (int x = 0; x < pf::sprite_width(n); ++x)
                if (at(n, x, y) != MAGENTA) ++count;
        return count;
    }
    static bool row_has_opaque(int n, int y) {
        for (int x = 0; x < pf::sprite_width(n); ++x)
            if (at(n, x, y) != MAGENTA) return true;
        return false;
    }
};

// A colour that a filtered or blended edge against the key would produce.
bool pinkish(uint32_t c) {
    int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    return c != MAGENTA && r > 170 && b > 170 && g < 110;
}

TEST_F(UnitsAssets, EveryPictureDecodesAtItsSize) {
    int n = 1;
    for (const Expected& e : expected_pictures()) {
        ASSERT_TRUE(load(n, e.name)) << e.name;
        EXPECT_EQ(pf::sprite_width(n), e.width) << e.name;
        EXPECT_EQ(pf::sprite_height(n), e.height) << e.name;
        ++n;
    }
}

TEST_F(UnitsAssets, KeysAndEdgesFollowTheUse) {
    int n = 1;
    for (const Expected& e : expected_pictures()) {
        ASSERT_TRUE(load(n, e.name)) << e.name;
        int magenta = 0, pink = 0, black = 0;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                uint32_t c = at(n, x, y);
                if (c == MAGENTA) ++magenta;
                if (pinkish(c)) ++pink;
                if (c == 0) ++black;
            }
        int area = e.width * e.height;
        EXPECT_EQ(pink, 0) << e.name << ": pink fringe against the key";
        // Pure black is the key of a picture whose key is not set.
        EXPECT_EQ(black, 0) << e.name;
        switch (e.use) {
            case Use::Keyed:
                EXPECT_GT(magenta, 0) << e.name << ": no transparent pixel";
                EXPECT_LT(magenta, area) << e.name << ": nothing drawn";
                break;
            case Use::Opaque:
                EXPECT_EQ(magenta, 0) << e.name << ": drawn opaque, magenta would show";
                break;
            case Use::Probe:
                EXPECT_GE(area - magenta, area * 3 / 4) << e.name << ": probe shape too thin";
                break;
        }
        ++n;
    }
}

// The game turns a soldier's head, headgear and weapon by half a circle when
// he faces left, and draws torso and backpacks as they are: what the player
// sees facing left must be the mirror of the right-facing picture.
TEST_F(UnitsAssets, LeftFacingPartsAppearMirrored) {
    struct Case {
        const char* file;
        bool turned_by_game;
    };
    const Case cases[] = {
        {"kask.bmp", true},       {"miska.bmp", true},    {"pustynna.bmp", true},
        {"kapelusz.bmp", true},   {"pilotka.bmp", true},  {"glowa.bmp", true},
        {"bron.bmp", true},       {"bazuka.bmp", true},   {"karabin.bmp", true},
        {"shotgun.bmp", true},    {"pistolet.bmp", true}, {"naprowadzka.bmp", true},
        {"klata.bmp", false},     {"plecak.bmp", false},  {"plecaczek.bmp", false},
        {"bigplecak.bmp", false}, {"splecak.bmp", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(load(1, std::string("grafa\\animgosc\\prawy\\") + c.file)) << "file " << c.file;
        ASSERT_TRUE(load(2, std::string("grafa\\animgosc\\lewy\\") + c.file)) << "file " << c.file;
        int w = pf::sprite_width(1), h = pf::sprite_height(1);
        int mismatches = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Seen on screen: the left picture, turned half a circle when
                // the game turns it.
                uint32_t seen = c.turned_by_game ? at(2, w - 1 - x, h - 1 - y) : at(2, x, y);
                if (seen != at(1, w - 1 - x, y)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "file " << c.file;
    }
}

// Rockets flying right use the left-hand picture and those flying left the
// right-hand one, both turned by less than a quarter circle: the nose (the
// pointed end, narrower than the tail fins) must lead.
TEST_F(UnitsAssets, RocketNoseLeadsItsFlight) {
    auto column_height = [&](int n, int x) {
        int count = 0;
        for (int y = 0; y < pf::sprite_height(n); ++y)
            if (at(n, x, y) != MAGENTA) ++count;
        return count;
    };
    ASSERT_TRUE(load(1, "grafa\\animgosc\\lewy\\pocisk.bmp"));
    ASSERT_TRUE(load(2, "grafa\\animgosc\\prawy\\pocisk.bmp"));
    int w = pf::sprite_width(1);
    EXPECT_LT(column_height(1, w - 1), column_height(1, 1)) << "flying right, nose at the right";
    EXPECT_LT(column_height(2, 0), column_height(2, w - 2)) << "flying left, nose at the left";
}

TEST_F(UnitsAssets, AnimationsMoveFromFrameToFrame) {
    const char* folders[] = {"grafa\\animacja\\nogi\\biegprawo\\",
                             "grafa\\animacja\\nogi\\bieglewo\\", "grafa\\animacja\\nogi\\skok\\",
                             "grafa\\animacja\\wspinanie\\", "grafa\\animacja\\wybuch\\"};
    for (const char* folder : folders) {
        for (int f = 1; f <= 9; ++f) ASSERT_TRUE(load(f, folder + std::to_string(f) + ".bmp"));
        // Consecutive frames differ, the last leading back to the first.
        for (int f = 1; f <= 9; ++f) {
            int next = f % 9 + 1;
            int changed = 0;
            for (int y = 0; y < pf::sprite_height(f); ++y)
                for (int x = 0; x < pf::sprite_width(f); ++x)
                    if (at(f, x, y) != at(next, x, y)) ++changed;
            EXPECT_GT(changed, 4) << "frames " << folder << f << " and " << next;
        }
    }
}

TEST_F(UnitsAssets, ExplosionGrowsThenTurnsToThinningSmoke) {
    auto fire = [&](int n) {
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                uint32_t c = at(n, x, y);
                int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
                if (c != MAGENTA && r > 190 && r > b + 80 && g > 50) ++count;
            }
        return count;
    };
    for (int f = 1; f <= 9; ++f)
        ASSERT_TRUE(load(f, "grafa\\animacja\\wybuch\\" + std::to_string(f) + ".bmp"));
    EXPECT_LT(opaque_count(1), opaque_count(4)) << "the fireball grows";
    EXPECT_GT(opaque_count(4), opaque_count(9)) << "the smoke thins out";
    EXPECT_GT(fire(3), opaque_count(3) / 2) << "early frames are mostly fire";
    EXPECT_EQ(fire(9), 0) << "the last frame is smoke only";
    // Round about the centre the game turns it on: no pixel in the corners.
    for (int f = 1; f <= 9; ++f)
        for (int corner : {0, 31}) EXPECT_EQ(at(f, corner, corner), MAGENTA) << "frame " << f;
}

// Standing soldiers rest on the row just above the feet probe, and a corpse
// falls until its own pixels meet the ground, so those pictures reach their
// bottom row.
TEST_F(UnitsAssets, GroundedPicturesReachTheirBottomRow) {
    std::vector<std::string> names = {"grafa\\animacja\\nogi\\stoi.bmp",
                                      "grafa\\animacja\\nogi\\siedzi.bmp",
                                      "grafa\\animacja\\nogi\\spuszczasie.bmp"};
    for (int f = 1; f <= 9; ++f) {
        names.push_back("grafa\\animacja\\nogi\\biegprawo\\" + std::to_string(f) + ".bmp");
        names.push_back("grafa\\animacja\\nogi\\bieglewo\\" + std::to_string(f) + ".bmp");
    }
    for (int v = 1; v <= 10; ++v)
        names.push_back("grafa\\animgosc\\trup\\" + std::to_string(v) + ".bmp");
    for (const std::string& name : names) {
        ASSERT_TRUE(load(1, name)) << name;
        EXPECT_TRUE(row_has_opaque(1, pf::sprite_height(1) - 1)) << name;
    }
}

// The mount's feet are the lower corners of the gun's 64 x 64 box, and the
// barrel turns about the centre: the gun covers the centre, pointing up.
TEST_F(UnitsAssets, MountedGunMeetsItsAnchors) {
    ASSERT_TRUE(load(1, "grafa\\inne\\karabin\\wiezycka.png"));
    ASSERT_TRUE(load(2, "grafa\\inne\\karabin\\karabin.png"));
    EXPECT_NE(at(1, 0, 63), MAGENTA);
    EXPECT_NE(at(1, 63, 63), MAGENTA);
    EXPECT_NE(at(2, 32, 32), MAGENTA);
    EXPECT_NE(at(2, 32, 6), MAGENTA) << "barrel up";
    EXPECT_EQ(at(2, 32, 60), MAGENTA);
}

}  // namespace
