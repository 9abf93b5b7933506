// Map files from anywhere: pack entries that are no PNG or claim more than a
// sprite may hold, and "teren" records whose piece id lies outside the band
// of the pieces' sprites. Neither may cost memory or touch the game's own
// sprites.
#include "tools/worldgen/hostile_files.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/picture_loads.h"
#include "platform/sprites.h"

#include "core/numeric.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/support/claimed_png.h"
#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_COUNTS_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_COUNTS_ALLOCATIONS 1
#endif
#endif

#ifdef HOSTILE_COUNTS_ALLOCATIONS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

using maptest::Lines;
using test_support::plain_png;
using test_support::png_claiming;
using worldgen::bmp_claiming;
using worldgen::gif_claiming;
using worldgen::padded_one_bit_png;

// The picture limits of the platform: per side, and 8192 x 4096 in all.
constexpr uint32_t MAX_SIDE = 16384;

// The largest single allocation while a watch is open (AddressSanitizer
// builds only; elsewhere nothing is counted).
std::atomic<size_t> largest_allocation{0};
std::atomic<bool> watching{false};

void on_malloc(const volatile void*, size_t size) {
    if (!watching.load(std::memory_order_relaxed)) return;
    size_t seen = largest_allocation.load(std::memory_order_relaxed);
    while (size > seen && !largest_allocation.compare_exchange_weak(seen, size)) {
    }
}
void on_free(const volatile void*) {}

struct AllocationWatch {
    AllocationWatch() {
#ifdef HOSTILE_COUNTS_ALLOCATIONS
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
        (void)installed;
#endif
        largest_allocation = 0;
        watching = true;
    }
    ~AllocationWatch() {
        watching = false;
    }
    size_t largest() const {
        return largest_allocation.load();
    }
};

std::string png_of_sprite(int n) {
    const std::vector<uint8_t> png = pf::encode_sprite_png(n);
    return std::string(png.begin(), png.end());
}

std::string png_of_width(int width) {
    maptest::fill_sprite(9000, width, 1, 0x203040);
    return png_of_sprite(9000);
}

bool catch_bytes(int n, const std::string& bytes) {
    return pf::catch_sprite(n, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

struct HostileEntry {
    const char* name;
    std::string bytes;
};

void PrintTo(const HostileEntry& entry, std::ostream* out) {
    *out << entry.name;
}

class RefusedEntry : public ::testing::TestWithParam<HostileEntry> {};

// Refused before any decoder runs: nothing as large as the claimed picture,
// or even a row of it, is ever allocated, and the sprite is left as it was.
TEST_P(RefusedEntry, MakesNoSpriteAndAllocatesNothingLarge) {
    GameHarness game;
    maptest::fill_sprite(1003, 3, 2, 0x405060);
    maptest::copy_sprite(1003, 7003);
    {
        AllocationWatch watch;
        EXPECT_FALSE(catch_bytes(1003, GetParam().bytes));
        EXPECT_FALSE(catch_bytes(1004, GetParam().bytes));
        EXPECT_LT(watch.largest(), size_t(64 * 1024));
    }
    EXPECT_TRUE(maptest::same_pixels(1003, 7003));
    EXPECT_FALSE(pf::sprite_exists(1004));
}

INSTANTIATE_TEST_SUITE_P(
    HostilePack, RefusedEntry,
    ::testing::Values(
        HostileEntry{"BmpClaiming12000x12000", bmp_claiming(12000, 12000)},
        HostileEntry{"SmallBmp", bmp_claiming(2, 2) + std::string(16, '\0')},
        HostileEntry{"GifClaiming65535x65535", gif_claiming(65535, 65535)},
        HostileEntry{"SmallGif", gif_claiming(1, 1)},
        HostileEntry{"TgaHeader",
                     std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\xff\x7f\xff\x7f\x18\0", 18)},
        HostileEntry{"PngWiderThanASide", png_claiming(MAX_SIDE + 1, 1)},
        HostileEntry{"PngTallerThanASide", png_claiming(1, MAX_SIDE + 1)},
        HostileEntry{"PngOfMorePixelsThanAPicture", png_claiming(8193, 4096)},
        HostileEntry{"PngClaiming2GBy2G", png_claiming(0x7FFFFFFF, 0x7FFFFFFF)},
        HostileEntry{"PngWidthBeyondInt", png_claiming(0xFFFFFFFF, 1)},
        HostileEntry{"PngOfTheLargestPictureInAFewBytes", png_claiming(8192, 4096)},
        HostileEntry{"OneBitPngPaddedPastTheByteCount", padded_one_bit_png(8192, 4096)},
        HostileEntry{"PngWithoutIhdrFirst", png_claiming(4, 4, "IHDX")},
        HostileEntry{"PngSignatureAlone", std::string("\x89PNG\r\n\x1a\n", 8)}),
    [](const ::testing::TestParamInfo<HostileEntry>& info) {
        return std::string(info.param.name);
    });

// A PNG file on disk (a terrain set's image, a decoration) is taken by the
// same rule as a pack entry: a damaged one that claims a huge picture costs
// no memory and makes no sprite.
class RefusedPngFile : public ::testing::TestWithParam<HostileEntry> {};

TEST_P(RefusedPngFile, MakesNoSpriteAndAllocatesNothingLarge) {
    GameHarness game;
    maptest::put_host_bytes(game, "zepsuty.png", GetParam().bytes);
    {
        AllocationWatch watch;
        EXPECT_FALSE(pf::load_sprite(1003, "zepsuty.png", 0));
        EXPECT_FALSE(pf::load_sprite(1004, "zepsuty.png", 4));
        EXPECT_LT(watch.largest(), size_t(64 * 1024));
    }
    EXPECT_FALSE(pf::sprite_exists(1003));
    EXPECT_FALSE(pf::sprite_exists(1004));
}

INSTANTIATE_TEST_SUITE_P(
    HostileFile, RefusedPngFile,
    ::testing::Values(HostileEntry{"PngWiderThanASide", png_claiming(MAX_SIDE + 1, 1)},
                      HostileEntry{"PngOfMorePixelsThanAPicture", png_claiming(8193, 4096)},
                      HostileEntry{"PngClaiming60000x60000", png_claiming(60000, 60000)},
                      HostileEntry{"PngOfTheLargestPictureInAFewBytes", png_claiming(8192, 4096)},
                      HostileEntry{"OneBitPngPaddedPastTheByteCount",
                                   padded_one_bit_png(8192, 4096)},
                      HostileEntry{"PngWithoutIhdrFirst", png_claiming(4, 4, "IHDX")},
                      HostileEntry{"PngSignatureAlone", std::string("\x89PNG\r\n\x1a\n", 8)}),
    [](const ::testing::TestParamInfo<HostileEntry>& info) {
        return std::string(info.param.name);
    });

// A picture from outside the game (a decoration, a terrain set's image) is a
// PNG or nothing: any other kind, however small, is refused before a decoder
// sees it, and so is a PNG whose header or image data does not hold what it
// states; the refusal names the file, costs no memory and leaves the sprite
// as it was.
struct OutsideFile {
    const char* name;
    std::string bytes;
    pf::PictureRefusal why;
};

void PrintTo(const OutsideFile& c, std::ostream* out) {
    *out << c.name;
}

class RefusedOutsidePicture : public ::testing::TestWithParam<OutsideFile> {};

TEST_P(RefusedOutsidePicture, IsNamedAndCostsNoMemory) {
    GameHarness game;
    maptest::make_host_folder(game, "ozdobki");
    maptest::put_host_bytes(game, "ozdobki/x.png", GetParam().bytes);
    maptest::fill_sprite(6001, 3, 2, 0x405060);
    maptest::copy_sprite(6001, 7001);
    pf::open_picture_load(int64_t(1) << 40);
    {
        AllocationWatch watch;
        EXPECT_FALSE(pf::load_png_sprite(6001, "ozdobki\\x.png", pf::SPRITE_MODE_TEXTURE));
        EXPECT_LT(watch.largest(), size_t(64 * 1024));
    }
    const pf::PictureLoadReport report = pf::close_picture_load();
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(report.first_name, "ozdobki\\x.png");
    EXPECT_EQ(report.first_entry, 0);
    EXPECT_EQ(report.first_reason, GetParam().why);
    EXPECT_TRUE(maptest::same_pixels(6001, 7001));
}

std::string cut_in_half(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    HostileFile, RefusedOutsidePicture,
    ::testing::Values(
        OutsideFile{"BmpClaiming30000x30000", bmp_claiming(30000, 30000),
                    pf::PictureRefusal::NotPng},
        OutsideFile{"Bmp32BitClaiming60000x60000", bmp_claiming(60000, 60000, 32),
                    pf::PictureRefusal::NotPng},
        OutsideFile{"GifClaiming65535x65535", gif_claiming(65535, 65535),
                    pf::PictureRefusal::NotPng},
        OutsideFile{"SmallBmp", bmp_claiming(2, 2) + std::string(16, '\0'),
                    pf::PictureRefusal::NotPng},
        OutsideFile{"TgaHeader",
                    std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\xff\x7f\xff\x7f\x18\0", 18),
                    pf::PictureRefusal::NotPng},
        OutsideFile{"Text", "[teren]\r\nszerokosc=300\r\n", pf::PictureRefusal::NotPng},
        OutsideFile{"ZeroBytes", "", pf::PictureRefusal::NotPng},
        OutsideFile{"PngClaiming60000x60000", png_claiming(60000, 60000),
                    pf::PictureRefusal::TooLarge},
        OutsideFile{"PngOfTheLargestPictureInAFewBytes", png_claiming(8192, 4096),
                    pf::PictureRefusal::Damaged},
        OutsideFile{"OneBitPngPaddedPastTheByteCount", padded_one_bit_png(8192, 4096),
                    pf::PictureRefusal::Damaged},
        OutsideFile{"PngCutInHalf", cut_in_half(plain_png(64, 64, 0x102030)),
                    pf::PictureRefusal::Damaged},
        OutsideFile{"PngWithoutIhdrFirst", png_claiming(4, 4, "IHDX"),
                    pf::PictureRefusal::Damaged}),
    [](const ::testing::TestParamInfo<OutsideFile>& info) { return std::string(info.param.name); });

// The same files that are sound: a PNG from outside loads with its pixels;
// the game's own images are still BMP, PNG or TGA (which its decoder knows
// only by the file's extension) and are read as before.
TEST(HostileFile, SoundPicturesOfEveryKindStillLoad) {
    GameHarness game;
    maptest::put_host_bytes(game, "x.png", plain_png(5, 3, 0x102030));
    EXPECT_TRUE(pf::load_png_sprite(6001, "x.png", pf::SPRITE_MODE_TEXTURE));
    EXPECT_EQ(pf::sprite_width(6001), 5);
    EXPECT_EQ(pf::sprite_pixel(6001, 4, 2), 0x102030u);

    // 2 x 1, 24-bit, bottom-up rows padded to 4 bytes: blue, then red.
    std::string bmp = bmp_claiming(2, 1);
    bmp.replace(2, 4, std::string("\x3e\0\0\0", 4));
    bmp += std::string("\xff\0\0\0\0\xff\0\0", 8);
    maptest::put_host_bytes(game, "own.bmp", bmp);
    EXPECT_TRUE(pf::load_sprite(20, "own.bmp", pf::SPRITE_MODE_PLAIN));
    EXPECT_EQ(pf::sprite_pixel(20, 0, 0), 0xFF0000u);
    EXPECT_EQ(pf::sprite_pixel(20, 1, 0), 0x0000FFu);

    // 2 x 1, 24-bit, uncompressed, top-down: green, then white.
    const std::string tga = std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x01\0\x18\x20", 18) +
                            std::string("\0\xff\0\xff\xff\xff", 6);
    maptest::put_host_bytes(game, "own.tga", tga);
    EXPECT_TRUE(pf::load_sprite(21, "own.tga", pf::SPRITE_MODE_PLAIN));
    EXPECT_EQ(pf::sprite_pixel(21, 0, 0), 0x00FF00u);
    EXPECT_EQ(pf::sprite_pixel(21, 1, 0), 0xFFFFFFu);
}

TEST(HostileFile, PngFilesThatASpriteMayHoldStillLoad) {
    GameHarness game;
    maptest::put_host_bytes(game, "dobry.png", png_of_width(4));
    EXPECT_TRUE(pf::load_sprite(1003, "dobry.png", 0));
    EXPECT_EQ(pf::sprite_width(1003), 4);
}

TEST(HostilePack, PngsThatASpriteMayHoldStillLoad) {
    GameHarness game;
    const std::string small = png_of_width(4);
    EXPECT_TRUE(catch_bytes(1003, small));
    EXPECT_EQ(pf::sprite_width(1003), 4);
    // A large picture of one colour, which compresses about as well as
    // anything can, and the longest side.
    struct Size {
        int width, height;
    };
    for (Size s : {Size{2048, 1024}, Size{int(MAX_SIDE), 2}}) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        ASSERT_TRUE(pf::create_sprite(9001, s.width, s.height));
        const std::string png = png_of_sprite(9001);
        pf::free_sprite(9001);
        ASSERT_TRUE(catch_bytes(1004, png));
        EXPECT_EQ(pf::sprite_width(1004), s.width);
        EXPECT_EQ(pf::sprite_height(1004), s.height);
        EXPECT_EQ(pf::sprite_pixel(1004, s.width - 1, s.height - 1), 0u);
    }
}

// Through a map load: the refused entries leave their layers empty and every
// other entry still lands on its own layer.
TEST(HostilePack, RefusedEntriesInAMapLeaveOnlyTheirLayersEmpty) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    Lines lines = maptest::plain_header();
    for (const char* id : {"3", "4"})
        for (const char* l : {"teren", "0", "0", id, "0", "0"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    std::string pack;
    for (const std::string& entry :
         {bmp_claiming(12000, 12000), gif_claiming(65535, 65535), png_claiming(8192, 4096),
          png_of_width(4), png_of_width(5), png_of_width(6), png_of_width(7), png_of_width(8)})
        pack += maptest::plain_entry(entry);
    maptest::put_host_bytes(game, "save/hand.pak", pack);
    {
        AllocationWatch watch;
        ASSERT_TRUE(read_map_file("save\\hand"));
        EXPECT_LT(watch.largest(), size_t(1024 * 1024));
    }
    std::vector<int> widths;
    for (int k : {3, 4})
        for (int layer = 1; layer <= 4; ++layer)
            widths.push_back(pf::sprite_width(k + layer * 1000));
    EXPECT_EQ(widths, (std::vector<int>{0, 0, 0, 4, 5, 6, 7, 8}));
}

// Entries stored plain lie in the file as they are, so they are read whole;
// one whose image data is not there is refused when the pictures are made,
// before any is: four 1-bit PNGs stating the largest picture cost nothing
// near their 128 MB each, the pieces' other images are there, and the status
// line names the first of them.
TEST(HostilePack, PlainEntriesWithoutTheirImageDataCostNoPictures) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    Lines lines = maptest::plain_header();
    for (const char* id : {"3", "4"})
        for (const char* l : {"teren", "0", "0", id, "0", "0"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    std::string pack;
    for (int w = 4; w <= 7; ++w) pack += maptest::plain_entry(png_of_width(w));
    for (int i = 0; i < 4; ++i) pack += maptest::plain_entry(padded_one_bit_png(8192, 4096));
    maptest::put_host_bytes(game, "save/hand.pak", pack);
    {
        AllocationWatch watch;
        ASSERT_TRUE(read_map_file("save\\hand"));
        EXPECT_LT(watch.largest(), size_t(1024 * 1024));
    }
    std::vector<int> widths;
    for (int k : {3, 4})
        for (int layer = 1; layer <= 4; ++layer)
            widths.push_back(pf::sprite_width(k + layer * 1000));
    EXPECT_EQ(widths, (std::vector<int>{4, 5, 6, 7, 0, 0, 0, 0}));
    EXPECT_EQ(
        last_load_note,
        text("Odrzucono obraz save\\hand.pak (wpis 5): uszkodzony PNG; odrzuconych obrazów: 4"_pl));
}

// [piece ids]

// Sprites of the game's own that an id outside 1 to 1000 would reach: the
// standing legs (0), the feet probe (2), the sky (56), the last sprite below
// the band, the first above it and a decoration.
const int GAME_SPRITES[] = {0, 2, 56, 999, 1000, 5001, 6001};

void make_game_sprites() {
    for (int n : GAME_SPRITES) maptest::fill_sprite(n, 3, 3, uint32_t(n) * 0x10101u + 7u);
    for (int n : GAME_SPRITES) maptest::copy_sprite(n, 20000 + n);
}

void expect_game_sprites_unchanged() {
    for (int n : GAME_SPRITES) EXPECT_TRUE(maptest::same_pixels(n, 20000 + n)) << "sprite " << n;
}

struct PieceIdCase {
    const char* name;
    const char* id_line;
};

void PrintTo(const PieceIdCase& c, std::ostream* out) {
    *out << c.name;
}

class OutOfBandPieceId : public ::testing::TestWithParam<PieceIdCase> {};

// The piece takes its four entries and is dropped: the next piece gets the
// entries after them, the game's sprites and the band stay untouched, and a
// save writes only the good piece.
TEST_P(OutOfBandPieceId, IsDroppedAfterTakingItsFourEntries) {
    GameHarness game;
    make_game_sprites();
    maptest::make_host_folder(game, "save");
    Lines lines = maptest::plain_header();
    for (const char* l : {"teren", "10", "20", GetParam().id_line, "30", "40"}) lines.push_back(l);
    for (const char* l : {"teren", "50", "60", "7", "70", "80"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    std::string pack;
    for (int w = 1; w <= 8; ++w) pack += maptest::plain_entry(png_of_width(w));
    pf::free_sprite(9000);
    maptest::put_host_bytes(game, "save/hand.pak", pack);

    ASSERT_TRUE(read_map_file("save\\hand"));
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    const TerrainPieceRecord piece = *terrain_piece_list.begin();
    EXPECT_EQ(piece.piece_id, 7.0f);
    EXPECT_EQ(piece.x, 50.0f);
    EXPECT_EQ(piece.height, 80.0f);
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_EQ(pf::sprite_width(7 + layer * 1000), 4 + layer);
    expect_game_sprites_unchanged();
    int band_sprites = 0;
    for (int n = 1001; n <= 5000; ++n) band_sprites += pf::sprite_exists(n);
    EXPECT_EQ(band_sprites, 4);

    ASSERT_TRUE(write_map_file("save\\again"));
    const Lines body =
        maptest::body_of(maptest::split_crlf(maptest::host_bytes(game, "save/again.dat")));
    EXPECT_EQ(body, (Lines{"teren", "50", "60", "7", "70", "80"}));
    EXPECT_EQ(maptest::unpacked_entries("save\\again.pak").size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    HostilePieceId, OutOfBandPieceId,
    ::testing::Values(PieceIdCase{"Minus1000OnTheLegs", "-1000"},
                      PieceIdCase{"Minus998OnTheFeetProbe", "-998"}, PieceIdCase{"Zero", "0"},
                      PieceIdCase{"OneAboveTheLast", "1001"},
                      PieceIdCase{"HexOneAboveTheLast", "$3E9"},
                      PieceIdCase{"Huge", "99999999999999999999"},
                      PieceIdCase{"MostNegative", "-9223372036854775808"},
                      PieceIdCase{"IntBeyondFloat", "2147483647"},
                      PieceIdCase{"NotANumber", "skala"}, PieceIdCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<PieceIdCase>& info) { return std::string(info.param.name); });

// The band's ends are pieces like any other.
TEST(HostilePieceId, FirstAndLastIdsOfTheBandAreKept) {
    GameHarness game;
    make_game_sprites();
    maptest::make_host_folder(game, "save");
    Lines lines = maptest::plain_header();
    for (const char* id : {"1", "1000"})
        for (const char* l : {"teren", "0", "0", id, "0", "0"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    std::string pack;
    for (int w = 1; w <= 8; ++w) pack += maptest::plain_entry(png_of_width(w));
    maptest::put_host_bytes(game, "save/hand.pak", pack);
    ASSERT_TRUE(read_map_file("save\\hand"));
    EXPECT_EQ(count_list(terrain_piece_list), 2);
    for (int layer = 1; layer <= 4; ++layer) {
        EXPECT_EQ(pf::sprite_width(1 + layer * 1000), layer);
        EXPECT_EQ(pf::sprite_width(1000 + layer * 1000), 4 + layer);
    }
    expect_game_sprites_unchanged();
}

}  // namespace
