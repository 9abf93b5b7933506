/*
 * Checks the game's start-up image table against the assets generated in the build folder. Each
 * numbered image must exist with its colour key, texture images must also have a quad, and sample
 * sizes must match what the files' own headers say. The Range tables list the numbers by kind,
 * numbers() expands them, and file_size_of reads a header on its own. Other tests start the game
 * on an empty folder, or on one holding only decorations, to check that missing files leave their
 * numbers empty and that decorations are numbered from the base plus one.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tests/support/game_harness.h"
#include "tests/support/temp_folder.h"

namespace {

// Both ends are inclusive, so {26, 26} is the single image 26.
struct Range {
    int first, last;
};

// The numbered images the game loads at start-up, by kind and key.
const Range PLAIN_KEYED[] = {{0, 0},   {2, 3},   {7, 10},  {20, 22},  {26, 26},   {28, 28},
                             {47, 53}, {55, 55}, {57, 67}, {99, 116}, {118, 126}, {152, 160}};
const Range TEXTURE_KEYED[] = {{12, 19}, {23, 25}, {27, 27},   {29, 39},  {41, 46},
                               {54, 54}, {68, 89}, {127, 138}, {140, 151}};
const Range TEXTURE_UNKEYED[] = {{1, 1}, {4, 4}, {90, 97}, {139, 139}};

// Expands each range in table order, for example {7, 10} into 7, 8, 9, 10, so a group's list
// follows its table.
std::vector<int> numbers(std::initializer_list<std::pair<const Range*, size_t>> sets) {
    std::vector<int> out;
    for (auto [ranges, n] : sets)
        for (size_t i = 0; i < n; ++i)
            for (int k = ranges[i].first; k <= ranges[i].last; ++k) out.push_back(k);
    return out;
}

// Width and height from the file's own header (BMP or PNG), read here
// independently of the game's decoders.
bool file_size_of(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b(32);
    // A file shorter than 32 bytes is rejected here, before any offset up to 25 is read.
    if (!in.read(reinterpret_cast<char*>(b.data()), 32)) return false;
    auto le32 = [&](int o) {
        return int32_t(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | b[o + 3] << 24);
    };
    auto be32 = [&](int o) {
        return int32_t(b[o] << 24 | b[o + 1] << 16 | b[o + 2] << 8 | b[o + 3]);
    };
    // BMP keeps width and height little-endian at offsets 18 and 22; a negative height marks
    // top-down rows, hence the abs.
    if (b[0] == 'B' && b[1] == 'M') {
        w = le32(18);
        h = std::abs(le32(22));
        return true;
    }
    // Only bytes 1 to 3 of the PNG signature are checked; IHDR's width and height sit big-endian
    // at offsets 16 and 20.
    if (b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        w = be32(16);
        h = be32(20);
        return true;
    }
    return false;
}

class ImagesOnGeneratedAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        pf::HeadlessConfig config;
        config.base_folder = std::string(BELMORAK_BUILD_DIR) + "/";
        game_ = std::make_unique<GameHarness>(config);
        // An assert in SetUp ends the test, so no check runs against a game that did not start.
        ASSERT_TRUE(game_->started());
    }
    std::unique_ptr<GameHarness> game_;
};

TEST_F(ImagesOnGeneratedAssets, EveryNumberExistsWithItsKeyAndTexturesHaveQuads) {
    struct Group {
        std::vector<int> numbers;
        bool texture;
        uint32_t key;
    };
    const Group groups[] = {
        {numbers({{PLAIN_KEYED, std::size(PLAIN_KEYED)}}), false, COLOUR_KEY_MAGENTA},
        {numbers({{TEXTURE_KEYED, std::size(TEXTURE_KEYED)}}), true, COLOUR_KEY_MAGENTA},
        {numbers({{TEXTURE_UNKEYED, std::size(TEXTURE_UNKEYED)}}), true, pf::rgb(0, 0, 0)},
    };
    int checked = 0;
    for (const Group& g : groups)
        for (int n : g.numbers) {
            EXPECT_TRUE(pf::sprite_exists(n)) << "image " << n;
            EXPECT_GT(pf::sprite_width(n), 0) << "image " << n;
            EXPECT_EQ(pf::sprite_transparent_colour(n), g.key) << "image " << n;
            EXPECT_EQ(pf::quad_exists(n), g.texture) << "image " << n;
            ++checked;
        }
    // 67 plain keyed, 76 texture keyed and 11 texture unkeyed numbers give 154.
    EXPECT_EQ(checked, 154);  // every numbered image of the table but the sky
    // These numbers fall in the gaps between the ranges and must stay empty.
    for (int unused : {5, 6, 11, 40, 98, 117})
        EXPECT_FALSE(pf::sprite_exists(unused)) << "image " << unused;
    // Each editor image needs a nonzero handle whose width agrees with the sprite of the same
    // number.
    for (int n : EDITOR_IMAGES) {
        const int handle = pf::image_handle(n);
        EXPECT_NE(handle, 0) << "image " << n;
        EXPECT_EQ(pf::image_width(handle), pf::sprite_width(n)) << "image " << n;
    }
}

TEST_F(ImagesOnGeneratedAssets, SpritesHaveTheSizeOfTheirFiles) {
    const std::string root = std::string(BELMORAK_BUILD_DIR) + "/grafa/";
    const struct {
        int number;
        const char* file;
    } samples[] = {{0, "animacja/nogi/stoi.bmp"},
                   {1, "tektury/skala.png"},
                   {14, "animgosc/prawy/glowa.bmp"},
                   {18, "animgosc/lewy/glowa.bmp"},
                   {35, "animacja/wybuch/5.bmp"},
                   {66, "animgosc/trup/10.bmp"},
                   {78, "helikoptery/cobra/p.png"},
                   {94, "tektury/woda5.png"},
                   {107, "animacja/nogi/biegprawo/9.bmp"},
                   {131, "helikoptery/Schweizer/wiezycka.png"},
                   {151, "sniezynki/10.png"},
                   {160, "animacja/wspinanie/9.bmp"}};
    for (const auto& s : samples) {
        int w = 0, h = 0;
        const std::string file = s.file;
        // Without a readable header there is nothing to compare, so the test stops at the first
        // such file.
        ASSERT_TRUE(file_size_of(root + file, w, h)) << "file " << file;
        EXPECT_EQ(pf::sprite_width(s.number), w) << "file " << file;
        EXPECT_EQ(pf::sprite_height(s.number), h) << "file " << file;
    }
}

TEST(Images, MissingFilesLeaveTheirNumbersEmpty) {
    GameHarness game;  // an empty folder: no "grafa", no "dzwieki"
    ASSERT_TRUE(game.started());
    for (int n : {0, 1, 14, 25, 54, 139, 160}) {
        EXPECT_FALSE(pf::sprite_exists(n)) << "image " << n;
        EXPECT_FALSE(pf::quad_exists(n)) << "image " << n;
    }
    // A handle of 0 stands for an image that was never loaded.
    EXPECT_EQ(pf::image_handle(12), 0);
    EXPECT_TRUE(pf::sprite_exists(SPRITE_SKY));  // made, not loaded
    EXPECT_TRUE(game.frame());                   // drawing empty numbers does nothing
}

TEST(Images, ThreeDecorationFilesGiveNumbers6001To6003) {
    // A 1 x 1 PNG.
    const std::string png(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xde\0\0\0\x0cIDATx"
        "\xda\x63\xf8\xcf\xf0\x1f\0\x04\0\x01\xff\x1c\xf7\xe9\x5c\0\0\0\0IEND\xae\x42\x60\x82",
        69);
    // The game is built but not started, so the decoration folder can be filled before start()
    // reads it.
    GameHarness game({}, false);
    std::filesystem::create_directories(game.path("ozdobki"));
    for (const char* name : {"beczka.png", "drzewo.png", "skrzynia.png"})
        ASSERT_TRUE(test_support::write_host_file(game.path("ozdobki/") + name, png));
    ASSERT_TRUE(game.start());
    EXPECT_EQ(decoration_image_count, 3);
    // The base number itself stays empty: three files take base+1 to base+3, and base+4 is checked
    // as empty too.
    EXPECT_FALSE(pf::sprite_exists(DECORATION_SPRITE_BASE));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(pf::sprite_exists(DECORATION_SPRITE_BASE + i)) << "decoration " << i;
        EXPECT_TRUE(pf::quad_exists(DECORATION_SPRITE_BASE + i)) << "decoration " << i;
        EXPECT_EQ(pf::sprite_transparent_colour(DECORATION_SPRITE_BASE + i), COLOUR_KEY_MAGENTA);
    }
    EXPECT_FALSE(pf::sprite_exists(DECORATION_SPRITE_BASE + 4));
}

}  // namespace
