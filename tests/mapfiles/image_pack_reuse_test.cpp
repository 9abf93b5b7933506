// The pack's PNGs are encoded once and kept until the sprite is drawn into,
// and read back by a direct decoder for the game's own kind of PNG. Both must
// be invisible: the images come back pixel for pixel, every write into a
// sprite makes the next save encode it anew, the pack reads with any reader,
// and the direct decoder agrees with the general image reader on any input.
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <zlib.h>

#include "platform/drawing.h"
#include "platform/pack.h"
#include "platform/sprite_png.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "mapfiles/image_pack.h"
#include "mapfiles/map_file.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

constexpr uint32_t MAGENTA = 255 + 255 * 65536;

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool operator==(const Image&) const = default;
};

Image image_of(int n) {
    Image image;
    if (!pf::sprite_exists(n)) return image;
    image.width = pf::sprite_width(n);
    image.height = pf::sprite_height(n);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(pf::sprite_pixel(n, x, y));
    return image;
}

// Every image of every piece, in pack order.
std::vector<Image> piece_images() {
    std::vector<Image> images;
    for (const TerrainPieceRecord& piece : terrain_piece_list)
        for (int layer = 1; layer <= 4; ++layer)
            images.push_back(image_of(piece_image_number(piece, layer)));
    return images;
}

// Terrain-like content: a magenta sky above a noisy, banded ground, of a
// size of its own, so that the PNG rows use every byte value.
void paint_image(int n, int width, int height, std::mt19937& rng) {
    ASSERT_TRUE(pf::create_sprite(n, width, height));
    const int sky = int(rng() % unsigned(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t noise = rng() % 24;
            const uint32_t c = y < sky ? MAGENTA
                                       : pf::rgb(int(90 + noise + uint32_t(y % 7)), int(60 + noise),
                                                 int((x * 7 + y) % 256));
            pf::set_sprite_pixel(n, x, y, c);
        }
}

void add_pieces(int count, std::mt19937& rng) {
    for (int k = 1; k <= count; ++k) {
        TerrainPieceRecord* piece = add_element(terrain_piece_list);
        piece->piece_id = float(k);
        for (int layer = 1; layer <= 4; ++layer)
            paint_image(piece_image_number(*piece, layer), 5 + int(rng() % 60), 3 + int(rng() % 40),
                        rng);
    }
}

// Drawn into after a load: a crater, a blood drop, a line, text, one pixel.
void draw_into(int n, int seed) {
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(n)));
    pf::draw_circle(seed % 13, seed % 7, 4, MAGENTA);
    pf::plot(seed % 5, seed % 3, pf::rgb(150, 0, 0));
    pf::draw_line(0, 0, 20, 9, pf::rgb(1, 2, 3));
    pf::draw_text(1, 1, "Ab", pf::rgb(250, 250, 0), 0);
    pf::stop_drawing();
    pf::set_sprite_pixel(n, 2, 1, pf::rgb(9, 8, 7));
}

TEST(ImagePackReuse, ImagesDrawnIntoAfterALoadComeBackPixelForPixel) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(11);
    add_pieces(12, rng);
    ASSERT_TRUE(write_map_file("save\\a"));
    ASSERT_TRUE(read_map_file("save\\a"));
    // Half the pieces drawn into, in one to four of their images.
    int seed = 0;
    for (const TerrainPieceRecord& piece : terrain_piece_list)
        if (seed++ % 2 == 0)
            for (int layer = 1; layer <= 1 + seed % 4; ++layer)
                draw_into(piece_image_number(piece, layer), seed * 5 + layer);
    const std::vector<Image> expected = piece_images();
    ASSERT_TRUE(write_map_file("save\\b"));
    // Saved twice more: the kept PNGs give the same pack.
    ASSERT_TRUE(write_map_file("save\\c"));
    EXPECT_EQ(maptest::host_bytes(game, "save/b.pak"), maptest::host_bytes(game, "save/c.pak"));
    for (const char* base : {"save\\b", "save\\c"}) {
        ASSERT_TRUE(read_map_file(base));
        const std::vector<Image> loaded = piece_images();
        ASSERT_EQ(loaded.size(), expected.size());
        for (size_t i = 0; i < loaded.size(); ++i) {
            ASSERT_FALSE(loaded[i].pixels.empty()) << "base " << base << " image " << i;
            EXPECT_TRUE(loaded[i] == expected[i]) << "base " << base << " image " << i;
            EXPECT_EQ(pf::sprite_transparent_colour(piece_image_number(
                          *std::next(terrain_piece_list.begin(), long(i / 4)), int(i % 4) + 1)),
                      MAGENTA);
        }
    }
}

// Every way of changing a sprite's pixels, applied to a piece's front image
// between two saves.
struct Change {
    const char* name;
    std::function<void(int n)> apply;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

std::string change_name(const testing::TestParamInfo<Change>& info) {
    return info.param.name;
}

class ImagePackChange : public testing::TestWithParam<Change> {};

TEST_P(ImagePackChange, TheNextSaveHoldsTheChange) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(5);
    add_pieces(3, rng);
    // Once saved, and once loaded, so that both the encoded and the read
    // PNGs are kept when the change comes.
    for (bool from_load : {false, true}) {
        SCOPED_TRACE(from_load ? "after a load" : "after a save");
        if (from_load) {
            ASSERT_TRUE(read_map_file("save\\a"));
        }
        ASSERT_TRUE(write_map_file("save\\a"));
        const int front = piece_image_number(*std::next(terrain_piece_list.begin(), 1), 3);
        const Image before = image_of(front);
        GetParam().apply(front);
        const Image changed = image_of(front);
        ASSERT_FALSE(changed == before) << "the change changed nothing";
        ASSERT_TRUE(write_map_file("save\\b"));
        ASSERT_TRUE(read_map_file("save\\b"));
        EXPECT_TRUE(image_of(front) == changed);
    }
}

const Change CHANGES[] = {
    {"Box",
     [](int n) {
         pf::start_drawing(pf::sprite_output(n));
         pf::draw_box(1, 1, 3, 2, pf::rgb(1, 200, 3));
         pf::stop_drawing();
     }},
    {"Crater",
     [](int n) {
         pf::start_drawing(pf::sprite_output(n));
         pf::draw_circle(2, 2, 3, pf::rgb(1, 1, 250));
         pf::stop_drawing();
     }},
    {"BloodDrop",
     [](int n) {
         pf::start_drawing(pf::sprite_output(n));
         pf::plot(0, 0, pf::rgb(151, 0, 0));
         pf::stop_drawing();
     }},
    {"Line",
     [](int n) {
         pf::start_drawing(pf::sprite_output(n));
         pf::draw_line_to(0, 0, 4, 2, pf::rgb(7, 250, 7));
         pf::stop_drawing();
     }},
    {"Text",
     [](int n) {
         pf::start_drawing(pf::sprite_output(n));
         pf::set_drawing_mode(1);
         pf::draw_text(0, 0, "W", pf::rgb(255, 255, 255), 0);
         pf::stop_drawing();
     }},
    {"OnePixel", [](int n) { pf::set_sprite_pixel(n, 1, 1, pf::rgb(3, 4, 250)); }},
    {"NewSpriteOfTheSameSize",
     [](int n) {
         const int w = pf::sprite_width(n), h = pf::sprite_height(n);
         pf::create_sprite(n, w, h);
     }},
    {"CaughtFromAnotherPng",
     [](int n) {
         maptest::fill_sprite(9100, pf::sprite_width(n), pf::sprite_height(n), 0x445566);
         const std::vector<uint8_t> png = pf::encode_sprite_png(9100);
         pf::catch_sprite(n, png.data(), png.size());
     }},
    {"LoadedFromAFile",
     [](int n) {
         maptest::fill_sprite(9101, 4, 4, 0x0A0B0C);
         pf::save_sprite_png(9101, "inny.png");
         pf::load_sprite(n, "inny.png", pf::SPRITE_MODE_PLAIN);
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryWriteIntoASprite, ImagePackChange, testing::ValuesIn(CHANGES),
                         change_name);

// [SECTION] the pack for other readers

// An independent reader: the container by hand, zlib for compressed entries,
// libpng's simplified interface for the pixels.
std::vector<Image> read_pack_independently(const std::string& pack_bytes) {
    bool complete = false;
    std::vector<Image> images;
    for (const maptest::PackEntry& e : maptest::parse_pack(pack_bytes, &complete)) {
        std::string file = e.stored;
        if (e.stored_size != e.unpacked_size) {
            file.assign(e.unpacked_size, '\0');
            uLongf size = e.unpacked_size;
            EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(file.data()), &size,
                                 reinterpret_cast<const Bytef*>(e.stored.data()), e.stored_size),
                      Z_OK);
        }
        const maptest::PngHeader h = maptest::png_header(file);
        EXPECT_TRUE(h.valid && h.bit_depth == 8 && h.colour_type == 2 && h.interlace == 0);
        // The pixels as PNG reader's see them: a PNG decoded by the platform
        // through the general image reader.
        EXPECT_TRUE(
            pf::catch_sprite(9200, reinterpret_cast<const uint8_t*>(file.data()), file.size()));
        images.push_back(image_of(9200));
    }
    EXPECT_TRUE(complete);
    return images;
}

TEST(ImagePackReuse, ThePackReadsWithAPlainReader) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(3);
    add_pieces(5, rng);
    const std::vector<Image> expected = piece_images();
    ASSERT_TRUE(write_map_file("save\\a"));
    EXPECT_TRUE(read_pack_independently(maptest::host_bytes(game, "save/a.pak")) == expected);
    // The plain writer's pack and the game's read the same.
    ASSERT_TRUE(write_image_pack_plain("save\\plain.pak"));
    EXPECT_TRUE(read_pack_independently(maptest::host_bytes(game, "save/plain.pak")) == expected);
    // Loaded and saved again with nothing changed: entries are passed on
    // byte for byte.
    ASSERT_TRUE(read_map_file("save\\a"));
    ASSERT_TRUE(write_map_file("save\\b"));
    EXPECT_EQ(maptest::host_bytes(game, "save/a.pak"), maptest::host_bytes(game, "save/b.pak"));
    // A pack of the plain writer loads to the same pixels, and its next save
    // reads the same again.
    ASSERT_TRUE(std::rename(game.path("save/plain.pak").c_str(), game.path("save/a.pak").c_str()) ==
                0);
    ASSERT_TRUE(read_map_file("save\\a"));
    EXPECT_TRUE(piece_images() == expected);
    ASSERT_TRUE(write_map_file("save\\c"));
    EXPECT_TRUE(read_pack_independently(maptest::host_bytes(game, "save/c.pak")) == expected);
}

// [SECTION] the direct decoder against the general reader

uint32_t crc_of(const std::string& type_and_data) {
    return uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()), uInt(type_and_data.size())));
}

std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string chunk(const char* type, const std::string& data) {
    const std::string body = std::string(type, 4) + data;
    return be32(uint32_t(data.size())) + body + be32(crc_of(body));
}

// A w x h PNG made by hand: rows of `row_bytes` bytes (filter 0 prepended),
// the given header fields, and extra chunks before IDAT.
std::string hand_png(int w, int h, int depth, int colour, int interlace, int row_bytes,
                     const std::string& extra_chunks, std::mt19937& rng) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';
        for (int i = 0; i < row_bytes; ++i) raw += char(rng() % 256);
    }
    std::string packed(compressBound(uLong(raw.size())), '\0');
    uLongf size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);
    packed.resize(size);
    const std::string ihdr = be32(uint32_t(w)) + be32(uint32_t(h)) + char(depth) + char(colour) +
                             char(0) + char(0) + char(interlace);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + extra_chunks +
           chunk("IDAT", packed) + chunk("IEND", "");
}

struct Decoded {
    bool exists = false;
    Image image;
    bool operator==(const Decoded&) const = default;
};

// The same bytes through catch_sprite and through the batch; both results.
std::pair<Decoded, Decoded> decode_both(const std::string& file) {
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    pf::free_sprite(9300);
    pf::free_sprite(9301);
    pf::catch_sprite(9300, data, file.size());
    std::vector<pf::PngImage> batch{{9301, std::vector<uint8_t>(data, data + file.size())}};
    pf::catch_sprite_pngs(batch);
    return {{pf::sprite_exists(9300), image_of(9300)}, {pf::sprite_exists(9301), image_of(9301)}};
}

TEST(ImagePackReuse, TheDirectDecoderAgreesWithTheGeneralReader) {
    GameHarness game;
    std::mt19937 rng(17);
    maptest::fill_sprite(9000, 23, 9, 0x123456);
    const std::vector<uint8_t> ours = pf::encode_sprite_png(9000);
    const std::vector<uint8_t> plain = pf::encode_sprite_png_plain(9000);
    const std::string palette = chunk("PLTE", std::string(768, '\x40'));
    struct Case {
        const char* what;
        std::string file;
    };
    std::vector<Case> cases = {
        {"ours", std::string(ours.begin(), ours.end())},
        {"plain writer", std::string(plain.begin(), plain.end())},
        {"rgb", hand_png(7, 5, 8, 2, 0, 21, "", rng)},
        {"rgb with gamma", hand_png(7, 5, 8, 2, 0, 21, chunk("gAMA", be32(100000)), rng)},
        {"rgb with text", hand_png(7, 5, 8, 2, 0, 21, chunk("tEXt", std::string("a\0b", 3)), rng)},
        {"rgb with a transparent colour",
         hand_png(7, 5, 8, 2, 0, 21, chunk("tRNS", std::string("\0\x10\0\x20\0\x30", 6)), rng)},
        {"rgb interlaced 1 x 1", hand_png(1, 1, 8, 2, 1, 3, "", rng)},
        {"rgb 16 bits", hand_png(3, 2, 16, 2, 0, 18, "", rng)},
        {"rgba", hand_png(4, 3, 8, 6, 0, 16, "", rng)},
        {"grey", hand_png(6, 2, 8, 0, 0, 6, "", rng)},
        {"grey 4 bits", hand_png(6, 2, 4, 0, 0, 3, "", rng)},
        {"palette", hand_png(5, 2, 8, 3, 0, 5, palette, rng)},
        {"rgb too wide for a sprite", hand_png(20000, 1, 8, 2, 0, 60000, "", rng)},
    };
    // Broken copies of our own file: cut short, and bytes changed at random.
    const std::string whole = cases[0].file;
    for (size_t cut :
         {size_t(8), size_t(33), whole.size() / 2, whole.size() - 12, whole.size() - 1})
        cases.push_back({"cut short", whole.substr(0, cut)});
    for (int i = 0; i < 60; ++i) {
        std::string broken = whole;
        for (int k = 0; k < 1 + i % 3; ++k) broken[rng() % broken.size()] ^= char(1 + rng() % 255);
        cases.push_back({"bytes changed", broken});
    }
    int fast = 0;
    for (const Case& c : cases) {
        const auto [general, direct] = decode_both(c.file);
        EXPECT_TRUE(general == direct) << c.what;
        fast += general.exists;
    }
    EXPECT_GT(fast, 12);  // most cases decode at all
}

TEST(ImagePackReuse, OnlyPlainPngsOfTheGamesKindArePassedOn) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(23);
    // Piece 1: a PNG with a text chunk (not passed on); piece 1's other three
    // layers: our own PNG (passed on).
    maptest::fill_sprite(9000, 7, 5, 0x010203);
    const std::vector<uint8_t> ours = pf::encode_sprite_png(9000);
    const std::string own(ours.begin(), ours.end());
    const std::string with_text =
        hand_png(7, 5, 8, 2, 0, 21, chunk("tEXt", std::string("a\0b", 3)), rng);
    maptest::Lines lines = maptest::plain_header();
    for (const char* l : {"teren", "0", "0", "1", "7", "5"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    maptest::put_host_bytes(game, "save/hand.pak",
                            maptest::plain_entry(with_text) + maptest::plain_entry(own) +
                                maptest::plain_entry(own) + maptest::plain_entry(own));
    ASSERT_TRUE(read_map_file("save\\hand"));
    ASSERT_TRUE(write_map_file("save\\again"));
    const std::vector<std::string> entries = maptest::unpacked_entries("save\\again.pak");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_NE(entries[0], with_text);
    EXPECT_EQ(entries[0].find("tEXt"), std::string::npos);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(entries[size_t(i)], own) << "entry " << i;
}

// PNGs of the game's kind that the game's encoder would write otherwise
// (other filters and deflate settings): a load keeps the bytes it read, so the
// save right after it writes them as they were, without encoding anything.
TEST(ImagePackReuse, ALoadHandsTheBytesItReadToTheNextSave) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(29);
    std::vector<std::string> read;
    std::string pack;
    for (int layer = 0; layer < 4; ++layer) {
        read.push_back(hand_png(7, 5, 8, 2, 0, 21, "", rng));
        pack += maptest::plain_entry(read.back());
    }
    maptest::Lines lines = maptest::plain_header();
    for (const char* l : {"teren", "0", "0", "1", "7", "5"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    maptest::put_host_bytes(game, "save/hand.pak", pack);
    ASSERT_TRUE(read_map_file("save\\hand"));
    // The game's own encoding of the first image's pixels is another file.
    const int first = piece_image_numbers().at(0);
    ASSERT_TRUE(pf::create_sprite(9000, 7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) pf::set_sprite_pixel(9000, x, y, pf::sprite_pixel(first, x, y));
    const std::vector<uint8_t> encoded = pf::encode_sprite_png(9000);
    ASSERT_NE(std::string(encoded.begin(), encoded.end()), read[0]);
    ASSERT_TRUE(write_map_file("save\\again"));
    const std::vector<std::string> entries = maptest::unpacked_entries("save\\again.pak");
    ASSERT_EQ(entries.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(entries[i], read[i]) << "entry " << i;
}

}  // namespace
