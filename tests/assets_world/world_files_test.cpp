// Every file the game loads from the world artwork exists under its exact
// name and decodes at the size the drawing code relies on.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/assets_world/generated_world.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;

struct Sized {
    std::string name;
    int w, h;
};

std::vector<Sized> fixed_pictures() {
    std::vector<Sized> out;
    for (const char* model : {"cobra", "huey", "Schweizer"}) {
        std::string dir = std::string("grafa\\helikoptery\\") + model + "\\";
        for (const char* f : {"l1.png", "l2.png", "p1.png", "p2.png", "p.png", "l.png"})
            out.push_back({dir + f, 256, 256});
        // The turret is drawn with its top-left at the gun mount and turned
        // about its centre; these sizes put the pivot where the mounts of
        // both facings mirror each other.
        int turret = std::string(model) == "Schweizer" ? 34 : 36;
        out.push_back({dir + "wiezycka.png", turret, turret});
    }
    out.push_back({"grafa\\inne\\lopasc.png", 50, 50});
    out.push_back({"grafa\\inne\\lopascstoi.png", 50, 50});
    for (const char* t : {"skala", "trawa", "lod", "piasek", "kamienie", "woda1", "woda2", "woda3",
                          "woda4", "woda5"})
        out.push_back({std::string("grafa\\tektury\\") + t + ".png", 256, 256});
    // Snowflake kind k is shown at (k + 4) x (k + 4).
    for (int k = 1; k <= 10; ++k)
        out.push_back({"grafa\\sniezynki\\" + std::to_string(k) + ".png", k + 4, k + 4});
    return out;
}

class WorldFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        root_ = generated_root(&error);
        ASSERT_FALSE(root_.empty()) << error;
    }
    std::string root_;
};

TEST_F(WorldFiles, FixedPicturesDecodeAtTheirSizes) {
    for (const Sized& s : fixed_pictures()) {
        std::string path = host(root_, s.name);
        ASSERT_TRUE(file_exists(path)) << s.name;
        Picture p = load_png(path);
        ASSERT_TRUE(p.ok()) << s.name << " is not a readable PNG";
        EXPECT_EQ(p.w, s.w) << s.name;
        EXPECT_EQ(p.h, s.h) << s.name;
    }
}

TEST_F(WorldFiles, AllTwentySixSoundsExist) {
    for (int n = 1; n <= 26; ++n)
        EXPECT_TRUE(file_exists(host(root_, "dzwieki\\" + std::to_string(n) + ".wav")))
            << "sound " << n;
}

TEST_F(WorldFiles, TerrainSetsHoldTheirFiveFiles) {
    int sets = 0;
    for (const auto& entry : fs::directory_iterator(host(root_, "tereny"))) {
        ASSERT_TRUE(entry.is_directory()) << "folder " << entry.path();
        ++sets;
        for (const char* f : {"ziemia.png", "po.png", "przed.png", "widok.png", "info.ini"})
            EXPECT_TRUE(fs::is_regular_file(entry.path() / f))
                << "folder " << entry.path() << " file " << f;
    }
    EXPECT_GE(sets, 3);
}

TEST_F(WorldFiles, DecorationsAreLowerCasePngWithAsciiNames) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(host(root_, "ozdobki"))) {
        std::string name = entry.path().filename().string();
        // The folder scan takes only names whose last three bytes are "png".
        ASSERT_GT(name.size(), 4u);
        EXPECT_EQ(name.substr(name.size() - 4), ".png") << name;
        for (char c : name) EXPECT_TRUE(c > ' ' && c < 127) << name;
        EXPECT_TRUE(load_png(entry.path().string()).ok()) << name;
        ++count;
    }
    EXPECT_GE(count, 6);
}

}  // namespace
}  // namespace world_test
