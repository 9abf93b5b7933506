// The world artwork read through the game's own platform loaders (headless),
// from the folder the generator wrote: every picture decodes at its size with
// the key colours intact, and every sound loads.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/sound.h"
#include "platform/sprites.h"

#include "tests/assets_world/generated_world.h"
#include "tests/support/graphics_fixture.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;

// The key colour that most pictures below must show in their top-left pixel once loaded.
constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);

// One picture to load through the platform: its name as the game writes it, with backslashes, the
// sprite mode to load it in, and the colour its top-left pixel must read afterwards.
struct Loaded {
    std::string name;
    int mode;
    uint32_t corner;  // the colour of the top-left pixel
};

class WorldPlatform : public test_support::GraphicsTest {
  protected:
    // Points the headless platform's base folder at the generated world, so game-relative names
    // resolve there; the error is not checked here because SetUp asserts on the same root.
    void configure(pf::HeadlessConfig& config) override {
        std::string error;
        config.base_folder = generated_root(&error);
    }
    // The root is asserted before the base set-up, and the PNG decoder is enabled after it, before
    // any test loads a picture.
    void SetUp() override {
        std::string error;
        root_ = generated_root(&error);
        ASSERT_FALSE(root_.empty()) << error;
        GraphicsTest::SetUp();
        ASSERT_TRUE(pf::enable_image_decoder(pf::ImageDecoder::Png));
    }
    std::string root_;
};

// Each picture goes into its own sprite slot and is checked against a direct decode of the same
// file: width and height must match, and the loaded top-left pixel must equal the listed colour.
TEST_F(WorldPlatform, PicturesLoadAsTheGameLoadsThem) {
    std::vector<Loaded> all;
    for (const char* model : {"cobra", "huey", "Schweizer"})
        for (const char* f : {"l1", "l2", "p1", "p2", "p", "l", "wiezycka"})
            all.push_back({std::string("grafa\\helikoptery\\") + model + "\\" + f + ".png",
                           pf::SPRITE_MODE_TEXTURE, MAGENTA});
    // This one must read 0 at its top-left after loading, not the key colour.
    all.push_back({"grafa\\inne\\lopasc.png", pf::SPRITE_MODE_TEXTURE, 0});
    all.push_back({"grafa\\inne\\lopascstoi.png", pf::SPRITE_MODE_TEXTURE, MAGENTA});
    for (int k = 1; k <= 10; ++k)
        all.push_back(
            {"grafa\\sniezynki\\" + std::to_string(k) + ".png", pf::SPRITE_MODE_TEXTURE, MAGENTA});
    // Decorations and terrain sets are listed from the generated folders, so the list grows with
    // whatever the generator wrote; ground images load in plain mode yet still expect the key
    // colour in the corner.
    for (const auto& e : fs::directory_iterator(root_ + "ozdobki"))
        all.push_back(
            {"ozdobki\\" + e.path().filename().string(), pf::SPRITE_MODE_TEXTURE, MAGENTA});
    for (const auto& set : fs::directory_iterator(root_ + "tereny"))
        all.push_back({"tereny\\" + set.path().filename().string() + "\\ziemia.png",
                       pf::SPRITE_MODE_PLAIN, MAGENTA});
    // Slot numbers start at 1 and rise by one per picture, so no load reuses a slot.
    int n = 1;
    for (const Loaded& l : all) {
        ASSERT_TRUE(pf::load_sprite(n, l.name, l.mode)) << l.name;
        Picture direct = load_png(host(root_, l.name));
        EXPECT_EQ(pf::sprite_width(n), direct.w) << l.name;
        EXPECT_EQ(pf::sprite_height(n), direct.h) << l.name;
        EXPECT_EQ(pf::sprite_pixel(n, 0, 0), l.corner) << l.name;
        ++n;
    }
}

// In texture mode no loaded pixel may read 0; one black pixel fails the picture.
TEST_F(WorldPlatform, TexturesLoadWithoutBlack) {
    for (const char* t :
         {"skala", "trawa", "lod", "piasek", "kamienie", "woda1", "woda3", "woda5"}) {
        std::string name = std::string("grafa\\tektury\\") + t + ".png";
        ASSERT_TRUE(pf::load_sprite(1, name, pf::SPRITE_MODE_TEXTURE)) << name;
        int black = 0;
        for (int y = 0; y < pf::sprite_height(1); ++y)
            for (int x = 0; x < pf::sprite_width(1); ++x) black += pf::sprite_pixel(1, x, y) == 0;
        EXPECT_EQ(black, 0) << name;
    }
}

TEST_F(WorldPlatform, EverySoundLoads) {
    // Sound checks are skipped, not failed, when the mixer cannot start.
    if (!pf::init_sound()) GTEST_SKIP() << "SDL_mixer cannot open the dummy audio driver";
    for (int n = 1; n <= 26; ++n)
        EXPECT_TRUE(pf::load_sound(n, "dzwieki\\" + std::to_string(n) + ".wav")) << "sound " << n;
}

}  // namespace
}  // namespace world_test
