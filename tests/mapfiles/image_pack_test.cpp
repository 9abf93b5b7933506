// The .pak beside every map: four PNG entries per terrain piece, read back
// into the piece's sprites. The pack is taken apart here byte by byte.
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/pack.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "game/quick_saves.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

using maptest::Lines;

// The key colour: with red in the low byte and blue in the third, as the red and blue values
// further down use, this is red 255 plus blue 255 with no green, 0xFF00FF.
constexpr uint32_t MAGENTA = 255 + 255 * 65536;

// The four images of piece k, each of its own size so that entries cannot be
// mistaken for one another: layer L is (4 + L) x L.
void make_piece_images(int k, uint32_t base = 0x102030) {
    // Piece k's images are sprites k + 1000 * layer. For k = 3 that is 1003 at 5 x 1, 2003 at 6 x
    // 2, 3003 at 7 x 3 and 4003 at 8 x 4, so an entry's width alone tells its layer. The colour
    // steps by 0x1111 per layer: 0x102030 becomes 0x103141 for layer 1.
    for (int layer = 1; layer <= 4; ++layer)
        maptest::fill_sprite(k + layer * 1000, 4 + layer, layer, base + uint32_t(layer) * 0x1111);
}

// Appends to terrain_piece_list; the id picks the sprites the pack reads and writes, as piece 3
// with sprites 1003 to 4003 in the tests below shows.
TerrainPieceRecord* add_piece(float id) {
    TerrainPieceRecord* piece = add_element(terrain_piece_list);
    piece->piece_id = id;
    return piece;
}

// Parses a pack from the host folder. It uses EXPECT rather than ASSERT, so a pack that ends
// inside an entry is reported while the entries before the cut are still returned and checked.
std::vector<maptest::PackEntry> pack_entries(const GameHarness& game, const std::string& file) {
    bool complete = false;
    std::vector<maptest::PackEntry> entries =
        maptest::parse_pack(maptest::host_bytes(game, file), &complete);
    EXPECT_TRUE(complete) << "file " << file << " ends inside an entry";
    return entries;
}

// One piece gives exactly four entries, in layer order, each an 8-bit RGB PNG without interlace
// whose width and height match its layer.
TEST(ImagePack, WritesTheFourImagesOfAPieceInLayerOrder) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    make_piece_images(3);
    add_piece(3);
    ASSERT_TRUE(write_map_file("save\\p"));

    const std::vector<maptest::PackEntry> entries = pack_entries(game, "save/p.pak");
    ASSERT_EQ(entries.size(), 4u);
    for (const maptest::PackEntry& e : entries) {
        // Compressed only when strictly smaller.
        EXPECT_LE(e.stored_size, e.unpacked_size);
        EXPECT_EQ(e.stored.size(), e.stored_size);
    }
    const std::vector<std::string> files = maptest::unpacked_entries("save\\p.pak");
    ASSERT_EQ(files.size(), 4u);
    for (int layer = 1; layer <= 4; ++layer) {
        const std::string& png = files[size_t(layer - 1)];
        // The size recorded in the entry header must equal the length of the file it unpacks to.
        EXPECT_EQ(png.size(), entries[size_t(layer - 1)].unpacked_size);
        const maptest::PngHeader h = maptest::png_header(png);
        ASSERT_TRUE(h.valid) << "entry " << layer - 1;
        EXPECT_EQ(h.width, uint32_t(4 + layer)) << "entry " << layer - 1;
        EXPECT_EQ(h.height, uint32_t(layer)) << "entry " << layer - 1;
        EXPECT_EQ(h.bit_depth, 8);
        EXPECT_EQ(h.colour_type, 2);  // RGB, no alpha
        EXPECT_EQ(h.interlace, 0);
    }
}

// Entries follow list order, not id order: piece 7 is added first, so entry 0 is 7 wide (sprite
// 1007) and entry 4, piece 2's first, is 2 wide.
TEST(ImagePack, PiecesWriteTheirEntriesInListOrder) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    maptest::fill_sprite(1007, 7, 1, 0);
    maptest::fill_sprite(1002, 2, 1, 0);
    add_piece(7);
    add_piece(2);
    ASSERT_TRUE(write_map_file("save\\p"));
    const std::vector<std::string> files = maptest::unpacked_entries("save\\p.pak");
    ASSERT_EQ(files.size(), 8u);
    EXPECT_EQ(maptest::png_header(files[0]).width, 7u);
    EXPECT_EQ(maptest::png_header(files[4]).width, 2u);
}

// Sprites 7001 to 7004 hold the expected pixels. The originals are freed after the save, so
// whatever exists after the load came from the pack.
TEST(ImagePack, LoadGivesTheFourSpritesBackWithMagentaTransparent) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    make_piece_images(3);
    for (int layer = 1; layer <= 4; ++layer) maptest::copy_sprite(3 + layer * 1000, 7000 + layer);
    // The magenta pixel is set before copying 1003 again, so the reference holds it too. A load
    // must keep key-coloured pixels as they are, not turn them into something else.
    pf::set_sprite_pixel(1003, 0, 0, MAGENTA);  // a transparent pixel is kept as it is
    maptest::copy_sprite(1003, 7001);
    add_piece(3)->width = 5;
    ASSERT_TRUE(write_map_file("save\\p"));
    for (int layer = 1; layer <= 4; ++layer) pf::free_sprite(3 + layer * 1000);

    ASSERT_TRUE(read_map_file("save\\p"));
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    for (int layer = 1; layer <= 4; ++layer) {
        const int n = 3 + layer * 1000;
        EXPECT_TRUE(maptest::same_pixels(n, 7000 + layer)) << "image " << n;
        EXPECT_EQ(pf::sprite_transparent_colour(n), MAGENTA) << "image " << n;
    }
}

// A map with no pieces still writes a pack: a stale p.pak holding old bytes becomes an empty file,
// and the map reads back with its smoke.
TEST(ImagePack, MapWithoutPiecesWritesAnEmptyPack) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    add_element(smoke_list);
    maptest::put_host_bytes(game, "save/p.pak", "old bytes");
    ASSERT_TRUE(write_map_file("save\\p"));
    ASSERT_TRUE(maptest::host_exists(game, "save/p.pak"));
    EXPECT_EQ(maptest::host_bytes(game, "save/p.pak"), "");
    ASSERT_TRUE(read_map_file("save\\p"));
    EXPECT_EQ(count_list(smoke_list), 1);
}

// Piece 3 has only layers 1 and 3. Each missing image still takes an entry, a 1 x 1 PNG, so piece
// 4's entries stay at indexes 4 to 7. On load the missing ones become 1 x 1 magenta sprites.
TEST(ImagePack, MissingImageStillWritesAKeyColouredEntry) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    maptest::fill_sprite(1003, 5, 1, 0);
    maptest::fill_sprite(3003, 7, 3, 0);  // 2003 and 4003 do not exist
    make_piece_images(4, 0x405060);
    for (int layer = 1; layer <= 4; ++layer) maptest::copy_sprite(4 + layer * 1000, 7000 + layer);
    add_piece(3);
    add_piece(4);
    ASSERT_TRUE(write_map_file("save\\p"));
    const std::vector<std::string> files = maptest::unpacked_entries("save\\p.pak");
    ASSERT_EQ(files.size(), 8u);
    // Indexes 1 and 3 are piece 3's layers 2 and 4, the missing ones.
    for (size_t i : {size_t(1), size_t(3)}) {
        const maptest::PngHeader h = maptest::png_header(files[i]);
        ASSERT_TRUE(h.valid);
        EXPECT_EQ(h.width, 1u);
        EXPECT_EQ(h.height, 1u);
    }

    ASSERT_TRUE(read_map_file("save\\p"));
    ASSERT_TRUE(pf::sprite_exists(2003));
    EXPECT_EQ(pf::sprite_width(2003), 1);
    EXPECT_EQ(pf::sprite_pixel(2003, 0, 0), MAGENTA);
    EXPECT_EQ(pf::sprite_width(3003), 7);
    // The next piece still gets its own images.
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_TRUE(maptest::same_pixels(4 + layer * 1000, 7000 + layer)) << "layer " << layer;
}

// A .dat of two pieces, 3 and 4, and a pack made by hand (none when null).
void load_two_pieces(const GameHarness& game, const std::string* pack) {
    // Each piece is a six-line "teren" record with the id as its fourth line.
    maptest::make_host_folder(game, "save");
    Lines lines = maptest::plain_header();
    for (const char* id : {"3", "4"})
        for (const char* l : {"teren", "0", "0", id, "0", "0"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    // Removing first matters because this runs once per case in one harness, so a pack from the
    // case before would otherwise be read.
    std::remove(game.path("save/hand.pak").c_str());
    if (pack) maptest::put_host_bytes(game, "save/hand.pak", *pack);
    ASSERT_TRUE(read_map_file("save\\hand"));
    EXPECT_EQ(count_list(terrain_piece_list), 2);
}

// Plain entries of PNGs w x 1 for the given widths.
std::vector<std::string> png_files(const std::vector<int>& widths) {
    // Each PNG is encoded from sprite 9000 refilled to w x 1, so after a load a sprite's width
    // names the entry it came from.
    std::vector<std::string> files;
    for (int w : widths) {
        maptest::fill_sprite(9000, w, 1, 0x203040);
        const std::vector<uint8_t> png = pf::encode_sprite_png(9000);
        files.emplace_back(png.begin(), png.end());
    }
    return files;
}

// Concatenates uncompressed entries, in the given order.
std::string pack_of(const std::vector<std::string>& files) {
    std::string pack;
    for (const std::string& f : files) pack += maptest::plain_entry(f);
    return pack;
}

// Which of the eight sprites exist, piece 3 first, and their widths.
std::vector<int> widths_after_load() {
    // A missing sprite reads as width 0, in order 1003 to 4003 and then 1004 to 4004.
    std::vector<int> widths;
    for (int k : {3, 4})
        for (int layer = 1; layer <= 4; ++layer)
            widths.push_back(
                pf::sprite_exists(k + layer * 1000) ? pf::sprite_width(k + layer * 1000) : 0);
    return widths;
}

// Entries are taken in order while the pack lasts. A cut-short or oversized entry ends reading
// there, extra entries are ignored, and an entry that is not an image only leaves its own sprite
// missing while later entries still land on their own sprites.
TEST(ImagePack, ShortPackLeavesLaterPiecesWithoutImages) {
    GameHarness game;
    const std::vector<std::string> files = png_files({1, 2, 3, 4, 5, 6, 7, 8});
    struct Case {
        const char* what;
        std::string pack;
        std::vector<int> widths;
    };
    // Six entries, widths 1 to 6, cover all of piece 3 and the first two layers of piece 4.
    const std::string six = pack_of({files.begin(), files.begin() + 6});
    const std::string seventh = maptest::plain_entry(files[6]);
    const Case cases[] = {
        {"no pack", "", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"six entries", six, {1, 2, 3, 4, 5, 6, 0, 0}},
        {"seventh entry cut short",
         six + seventh.substr(0, seventh.size() - 1),
         {1, 2, 3, 4, 5, 6, 0, 0}},
        {"header cut short", six + seventh.substr(0, 5), {1, 2, 3, 4, 5, 6, 0, 0}},
        {"entries left over", pack_of(files) + pack_of(files), {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a stored size past the end",
         six + std::string("\x10\0\0\0\xFF\xFF\xFF\x7F", 8) + seventh,
         {1, 2, 3, 4, 5, 6, 0, 0}},
        {"an entry that is no image",
         pack_of({files[0]}) + maptest::plain_entry("not a picture at all") +
             pack_of({files.begin() + 2, files.end()}),
         {1, 0, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty pack string in the table means no pack file at all.
        load_two_pieces(game, c.pack.empty() ? nullptr : &c.pack);
        EXPECT_EQ(widths_after_load(), c.widths);
    }
    // An empty pack file is the same as none.
    const std::string empty;
    // A pack file of zero bytes is read like a missing one: all eight widths are 0.
    load_two_pieces(game, &empty);
    EXPECT_EQ(widths_after_load(), std::vector<int>(8, 0));
}

// Both pieces draw on the same sprites, so the save writes the same four entries twice. On load
// the second four (widths 5 to 8) overwrite the first, giving width 4 + layer.
TEST(ImagePack, TwoPiecesWithTheSameIdShareTheSecondImages) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    make_piece_images(3);
    add_piece(3);
    add_piece(3);
    ASSERT_TRUE(write_map_file("save\\p"));
    const std::vector<std::string> written = maptest::unpacked_entries("save\\p.pak");
    ASSERT_EQ(written.size(), 8u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(written[i], written[i + 4]);

    // A pack whose second four entries differ: they replace the first.
    const std::vector<std::string> files = png_files({1, 2, 3, 4, 5, 6, 7, 8});
    Lines lines = maptest::plain_header();
    for (int i = 0; i < 2; ++i)
        for (const char* l : {"teren", "0", "0", "3", "0", "0"}) lines.push_back(l);
    maptest::put_dat(game, "save/hand", lines);
    maptest::put_host_bytes(game, "save/hand.pak", pack_of(files));
    ASSERT_TRUE(read_map_file("save\\hand"));
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_EQ(pf::sprite_width(3 + layer * 1000), 4 + layer);
}

// The "teren" record stops right after its id 7, yet it still claims four entries, giving sprites
// 1007 to 4007 widths 1 to 4.
TEST(ImagePack, CutShortPieceRecordStillTakesItsEntries) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    maptest::put_dat(game, "save/hand",
                     {"m", "0", "0", "1", "1", "0", "0", "a", "b", "teren", "1", "2", "7"});
    maptest::put_host_bytes(game, "save/hand.pak", pack_of(png_files({1, 2, 3, 4})));
    ASSERT_TRUE(read_map_file("save\\hand"));
    for (int layer = 1; layer <= 4; ++layer) EXPECT_EQ(pf::sprite_width(7 + layer * 1000), layer);
}

// The padded file is built with pf::create_pack rather than by hand, and ASSERT_LT confirms it
// really is stored compressed. Each sprite still loads at width 6, so the zeros after the PNG do
// not get in the way.
TEST(ImagePack, CompressedEntryLoadsLikeAPlainOne) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    // A PNG followed by zeros compresses well, so the packer stores it packed.
    std::string padded = png_files({6})[0] + std::string(4000, '\0');
    ASSERT_TRUE(pf::create_pack("save\\hand.pak"));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            pf::add_pack_memory(reinterpret_cast<const uint8_t*>(padded.data()), padded.size(), 9));
    ASSERT_TRUE(pf::close_pack());
    const std::vector<maptest::PackEntry> entries = pack_entries(game, "save/hand.pak");
    ASSERT_EQ(entries.size(), 4u);
    ASSERT_LT(entries[0].stored_size, entries[0].unpacked_size);
    maptest::put_dat(
        game, "save/hand",
        {"m", "0", "0", "1", "1", "0", "0", "a", "b", "teren", "0", "0", "3", "0", "0"});
    ASSERT_TRUE(read_map_file("save\\hand"));
    for (int layer = 1; layer <= 4; ++layer) EXPECT_EQ(pf::sprite_width(3 + layer * 1000), 6);
}

// The images are encoded in memory: nothing appears in or vanishes from the
// working folder while a pack is written.
TEST(ImagePack, LeavesTheWorkingFolderAlone) {
    // Two stray 1003.png files sit at the places where an image could be written out. Both
    // listings and both files' bytes must be unchanged, apart from the new p.dat and p.pak.
    GameHarness game;
    maptest::make_host_folder(game, "save");
    maptest::put_host_bytes(game, "1003.png", "the user's own file");
    maptest::put_host_bytes(game, "save/1003.png", "another one");
    const std::vector<std::string> before = maptest::host_listing(game, "");
    make_piece_images(3);
    add_piece(3);
    ASSERT_TRUE(write_map_file("save\\p"));
    EXPECT_EQ(maptest::host_listing(game, ""), before);
    EXPECT_EQ(maptest::host_bytes(game, "1003.png"), "the user's own file");
    EXPECT_EQ(maptest::host_listing(game, "save"),
              (std::vector<std::string>{"1003.png", "p.dat", "p.pak"}));
    EXPECT_EQ(maptest::host_bytes(game, "save/1003.png"), "another one");
}

// A crater cut into a piece before a quick save is there after the quick load.
TEST(ImagePack, CraterSurvivesQuickSaveAndQuickLoad) {
    GameHarness game;
    make_piece_images(3);
    add_piece(3);
    // With red in the low byte, green in the next and blue in the third, these are pure red, blue
    // and green.
    const uint32_t red = 255, blue = 255 * 65536, green = 255 * 256;
    pf::set_sprite_pixel(1003, 1, 0, MAGENTA);  // the crater
    pf::set_sprite_pixel(3003, 2, 1, red);      // a blood stain
    const uint32_t untouched = pf::sprite_pixel(1003, 3, 0);
    quick_save();
    // Every pixel changed after the quick save, including the untouched pixel at (3, 0) set to
    // green here, must be back to its saved value after the quick load.
    pf::set_sprite_pixel(1003, 1, 0, blue);
    pf::set_sprite_pixel(1003, 3, 0, green);
    pf::set_sprite_pixel(3003, 2, 1, blue);
    quick_load();
    EXPECT_EQ(pf::sprite_pixel(1003, 1, 0), MAGENTA);
    EXPECT_EQ(pf::sprite_pixel(1003, 3, 0), untouched);
    EXPECT_EQ(pf::sprite_pixel(3003, 2, 1), red);
}

}  // namespace
