// A terrain set whose images are damaged or missing on disk: " Dodaj " still
// adds the piece, each image that cannot be read leaves its layer without a
// picture (a ground image that cannot be read gives the piece no size), the
// other layers keep theirs, the status line names a file that is there but
// refused, and the game goes on: the piece is drawn frame after frame, and a
// quick save and load bring it back as it was.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "platform/sprites.h"

#include "core/refused_pictures.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "menu/file_panels.h"

#include "tests/editor/terrain_and_decoration_game.h"
#include "tests/support/claimed_png.h"
#include "tests/support/editor_driver.h"

#include "tools/worldgen/hostile_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int TERRAIN_PAGE = 2;
const char* const LAYER_FILES[] = {"ziemia.png", "po.png", "przed.png", "widok.png"};

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

enum class Damage {
    Missing,
    ZeroBytes,
    CutInHalf,
    NotAnImage,
    ClaimsAHugeSize,
    OtherSize,
    BmpClaimingAHugeSize,
    GifClaimingAHugeSize
};

struct DamageCase {
    const char* name;
    int layer;  // 1 ground ... 4 view
    Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// The layer's file in the set's folder, damaged; the set's sibling gives the
// image of another size.
void damage(const fs::path& set, const fs::path& sibling, const DamageCase& c) {
    const fs::path file = set / LAYER_FILES[c.layer - 1];
    switch (c.damage) {
        case Damage::Missing:
            fs::remove(file);
            break;
        case Damage::ZeroBytes:
            put_bytes(file, "");
            break;
        case Damage::CutInHalf: {
            const std::string whole = bytes_of(file);
            put_bytes(file, whole.substr(0, whole.size() / 2));
            break;
        }
        case Damage::NotAnImage:
            put_bytes(file, "[teren]\r\nszerokosc=300\r\n");
            break;
        case Damage::ClaimsAHugeSize:
            put_bytes(file, test_support::png_claiming(60000, 60000));
            break;
        case Damage::OtherSize:
            fs::copy_file(sibling / LAYER_FILES[c.layer - 1], file,
                          fs::copy_options::overwrite_existing);
            break;
        case Damage::BmpClaimingAHugeSize:
            put_bytes(file, worldgen::bmp_claiming(30000, 30000));
            break;
        case Damage::GifClaimingAHugeSize:
            put_bytes(file, worldgen::gif_claiming(65535, 65535));
            break;
    }
}

// What the status line says after "Dodano teren" about the damaged file.
text refusal_note(const DamageCase& c) {
    text why;
    switch (c.damage) {
        case Damage::Missing:
        case Damage::OtherSize:
            return text();
        case Damage::ZeroBytes:
        case Damage::NotAnImage:
        case Damage::BmpClaimingAHugeSize:
        case Damage::GifClaimingAHugeSize:
            why = "nie jest plikiem PNG";
            break;
        case Damage::CutInHalf:
            why = "uszkodzony PNG";
            break;
        case Damage::ClaimsAHugeSize:
            why = text("za duży obraz"_pl);
            break;
    }
    return ". Odrzucono obraz tereny\\zepsuty\\" + std::string(LAYER_FILES[c.layer - 1]) + ": " +
           why;
}

class DamagedTerrainSet : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTerrainSet, AddsThePieceWithoutThatLayerAndTheGameGoesOn) {
    const DamageCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    // A copy of a shipped set, then damaged.
    const fs::path set = game.path("tereny/zepsuty");
    fs::create_directories(set);
    const fs::path shipped = fs::canonical(game.path("tereny/chata"));
    const fs::path sibling = fs::canonical(game.path("tereny/bunkier"));
    for (const auto& entry : fs::directory_iterator(shipped))
        fs::copy_file(entry.path(), set / entry.path().filename());
    damage(set, sibling, c);
    scan_terrain_sets();
    const int32_t index = terrain_set_index("zepsuty");
    ASSERT_GT(index, 0);

    list_scroll = float(index);
    game.frame();
    hold_on(game, label_box(170, 60, " Dodaj "), 1);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    EXPECT_EQ(status_message, text("Dodano teren"_pl) + refusal_note(c));
    const TerrainPieceRecord piece = *terrain_piece_list.begin();
    const int id = int(piece.piece_id);
    for (int layer = 1; layer <= 4; ++layer) {
        const bool readable = layer != c.layer || c.damage == Damage::OtherSize;
        EXPECT_EQ(pf::sprite_exists(id + layer * 1000), readable) << "layer " << layer;
    }
    if (c.layer == 1 && c.damage != Damage::OtherSize) {
        EXPECT_EQ(piece.width, 0.0f);
        EXPECT_EQ(piece.height, 0.0f);
    } else {
        EXPECT_EQ(piece.width, float(pf::sprite_width(id + 1000)));
        EXPECT_EQ(piece.height, float(pf::sprite_height(id + 1000)));
        EXPECT_GT(piece.width, 0.0f);
    }
    const int widths[] = {pf::sprite_width(id + 1000), pf::sprite_width(id + 2000),
                          pf::sprite_width(id + 3000), pf::sprite_width(id + 4000)};

    // Drawn while the world runs, under the view.
    press_at(game, menu_bar_button(11));
    EXPECT_EQ(game.frames(50), 50);

    game.tap(KEY_F12);
    EXPECT_EQ(status_message, "Zapisano quicksave");
    clear_list(terrain_piece_list);
    game.tap(KEY_F11);
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    // A piece without a size takes that of its ground image at its first
    // frame: the stand-in pixel's.
    EXPECT_EQ(terrain_piece_list.begin()->width, piece.width > 0 ? piece.width : 1.0f);
    for (int layer = 1; layer <= 4; ++layer) {
        // A layer without a picture travels as one key-coloured pixel.
        const int expected = widths[layer - 1] > 0 ? widths[layer - 1] : 1;
        EXPECT_EQ(pf::sprite_width(id + layer * 1000), expected) << "layer " << layer;
    }
    EXPECT_EQ(game.frames(20), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTerrainSet,
    ::testing::Values(DamageCase{"GroundMissing", 1, Damage::Missing},
                      DamageCase{"GroundOfZeroBytes", 1, Damage::ZeroBytes},
                      DamageCase{"GroundCutInHalf", 1, Damage::CutInHalf},
                      DamageCase{"GroundNotAnImage", 1, Damage::NotAnImage},
                      DamageCase{"GroundClaimingAHugeSize", 1, Damage::ClaimsAHugeSize},
                      DamageCase{"GroundOfAnotherSize", 1, Damage::OtherSize},
                      DamageCase{"BackMissing", 2, Damage::Missing},
                      DamageCase{"BackCutInHalf", 2, Damage::CutInHalf},
                      DamageCase{"CoverOfZeroBytes", 3, Damage::ZeroBytes},
                      DamageCase{"CoverClaimingAHugeSize", 3, Damage::ClaimsAHugeSize},
                      DamageCase{"ViewNotAnImage", 4, Damage::NotAnImage},
                      DamageCase{"ViewOfAnotherSize", 4, Damage::OtherSize},
                      DamageCase{"GroundABmpClaimingAHugeSize", 1, Damage::BmpClaimingAHugeSize},
                      DamageCase{"CoverAGifClaimingAHugeSize", 3, Damage::GifClaimingAHugeSize}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The four images of a set are one load: past its budget of pixels the
// remaining layers are refused, the status line says so, and the piece is
// added with the layers that fit.
TEST(LargeTerrainSet, LayersPastTheLoadsBudgetAreRefusedAndSaid) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    add_bare_terrain_set(game, "duzy", "10\r\n10\r\n");
    for (const char* file : LAYER_FILES)
        put_bytes(game.path("tereny/duzy/") + file, test_support::plain_png(10, 10, 0x204060));
    list_scroll = float(terrain_set_index("duzy"));
    game.frame();
    load_pixel_budget = 250;  // two of the four
    hold_on(game, label_box(170, 60, " Dodaj "), 1);
    load_pixel_budget = LOAD_PIXEL_BUDGET;

    ASSERT_EQ(count_list(terrain_piece_list), 1);
    const int id = int(terrain_piece_list.begin()->piece_id);
    EXPECT_EQ(terrain_piece_list.begin()->width, 10.0f);
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_EQ(pf::sprite_exists(id + layer * 1000), layer <= 2) << "layer " << layer;
    EXPECT_EQ(status_message, text("Dodano teren. Odrzucono obraz tereny\\duzy\\przed.png: ponad "
                                   "limit pikseli jednego wczytania; odrzuconych obrazów: 2"_pl));
    EXPECT_EQ(game.frames(20), 20);
}

}  // namespace
