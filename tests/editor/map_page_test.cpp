// The editor's "Mapa" page on the real game: its fields typed into through
// the keyboard, its buttons pressed with the mouse, the sky read back from
// the composed picture and the maps it saves read back from the disk.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "platform/drawing.h"
#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "game/quick_saves.h"
#include "game/startup.h"

#include "tests/editor/map_page_driver.h"
#include "tests/support/editor_driver.h"

namespace {

pf::HeadlessConfig screen_800_by_600() {
    pf::HeadlessConfig config;
    config.desktop_width = 800;
    config.desktop_height = 600;
    return config;
}

void open_map_page(GameHarness& game) {
    open_editor(game);
    choose_page(game, 1);
    ASSERT_EQ(editor_page, 1);
}

// One Backspace release.
void backspace(GameHarness& game) {
    hold_backspace(game, 1);
}

// [colour fields]

struct ColourCase {
    const char* name;
    int y;
    const char* prefix;  // UTF-8
    int32_t* value;
    const char* message;  // UTF-8
};
void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

class ColourField : public testing::TestWithParam<ColourCase> {};

// Typing appends to the shown digits: 79 and a 9 read 799, clamped to 255;
// Backspace then leaves 25. Only the hovered field's colour changes.
TEST_P(ColourField, ClampsTheTypedNumberAndEditsOnlyItsOwnColour) {
    const ColourCase& c = GetParam();
    GameHarness game;
    open_map_page(game);
    int32_t* const colours[] = {&background_top_r,    &background_top_g,    &background_top_b,
                                &background_bottom_r, &background_bottom_g, &background_bottom_b};
    for (int32_t* v : colours) *v = 79;
    const text prefix = pf::utf8_to_cp1250(c.prefix);
    point_at(map_field_box(c.y, prefix, "79"));
    game.frame();
    type_text(game, "9");
    EXPECT_EQ(*c.value, 255);
    backspace(game);
    EXPECT_EQ(*c.value, 25);
    EXPECT_EQ(status_message, pf::utf8_to_cp1250(c.message));
    for (int32_t* v : colours) {
        if (v != c.value) {
            EXPECT_EQ(*v, 79);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Page, ColourField,
    testing::Values(ColourCase{"top_red", 120, " Góra,Czerwory: ", &background_top_r,
                               "Zmiana wartości koloru czerwonego na górze zaakceptowana"},
                    ColourCase{"top_green", 140, " Góra,Zielony: ", &background_top_g,
                               "Zmiana wartości koloru zielonego na górze zaakceptowana"},
                    ColourCase{"top_blue", 160, " Góra,Niebieski: ", &background_top_b,
                               "Zmiana wartości koloru niebieskiego na górze zaakceptowana"},
                    ColourCase{"bottom_red", 180, " Dół,Czerwory: ", &background_bottom_r,
                               "Zmiana wartości koloru czerwonego na dole zaakceptowana"},
                    ColourCase{"bottom_green", 200, " Dół,Zielony: ", &background_bottom_g,
                               "Zmiana wartości koloru zielonego na dole zaakceptowana"},
                    ColourCase{"bottom_blue", 220, " Dół,Niebieski: ", &background_bottom_b,
                               "Zmiana wartości koloru niebieskiego na dole zaakceptowana"}),
    [](const auto& info) { return std::string(info.param.name); });

// [size fields]

struct SizeFieldCase {
    const char* name;
    int y;
    const char* prefix;
    float* size;
    const char* message;  // UTF-8
};
void PrintTo(const SizeFieldCase& c, std::ostream* out) {
    *out << c.name;
}

class SizeField : public testing::TestWithParam<SizeFieldCase> {};

// The empty text on the way is no size and is not stored, but the field
// keeps it, so the new digits do not append to the old ones; the mouse
// stays in the middle of the label it arrived on while that label shrinks.
TEST_P(SizeField, GoesFrom800To2000ThroughTheEmptyText) {
    const SizeFieldCase& c = GetParam();
    GameHarness game;
    open_map_page(game);
    *c.size = 800;
    point_at(map_field_box(c.y, c.prefix, "800"));
    game.frame();
    for (int i = 0; i < 3; ++i) backspace(game);
    EXPECT_EQ(*c.size, 8.0f);  // "8" was a size; "" is none
    type_text(game, "2000");
    EXPECT_EQ(*c.size, 2000.0f);
    EXPECT_EQ(status_message, pf::utf8_to_cp1250(c.message));
}

// Off the field the typed text is dropped: back over it, the field starts
// again from the size's digits.
TEST_P(SizeField, LeavingTheFieldDropsTheTypedText) {
    const SizeFieldCase& c = GetParam();
    GameHarness game;
    open_map_page(game);
    *c.size = 7;
    const LabelBox field = map_field_box(c.y, c.prefix, "7");
    point_at(field);
    game.frame();
    backspace(game);  // "" kept, the size stays 7
    EXPECT_EQ(*c.size, 7.0f);
    point_at(field.x + field.width + 40, field.centre_y());
    game.frame();
    point_at(field);
    game.frame();
    type_text(game, "5");
    EXPECT_EQ(*c.size, 75.0f);
}

// A size changed while the mouse rests on the field (a quick load, say)
// is what the field edits next, not the text typed before it.
TEST_P(SizeField, ASizeChangedElsewhereRestartsTheTypedText) {
    const SizeFieldCase& c = GetParam();
    GameHarness game;
    open_map_page(game);
    *c.size = 9;
    point_at(map_field_box(c.y, c.prefix, "9"));
    game.frame();
    backspace(game);
    *c.size = 3;
    type_text(game, "1");
    EXPECT_EQ(*c.size, 31.0f);
}

// With the editor off the page is not there to type into: on again, the
// field starts from the size's digits even with the mouse still on it.
TEST_P(SizeField, SwitchingTheEditorOffAndOnDropsTheTypedText) {
    const SizeFieldCase& c = GetParam();
    GameHarness game;
    open_map_page(game);
    *c.size = 7;
    point_at(map_field_box(c.y, c.prefix, "7"));
    game.frame();
    backspace(game);
    game.tap(KEY_F2);
    ASSERT_EQ(editor_mode, 0);
    game.tap(KEY_F2);
    ASSERT_EQ(editor_page, 1) << "the world stayed stopped, so the page stays";
    type_text(game, "5");
    EXPECT_EQ(*c.size, 75.0f);
}

INSTANTIATE_TEST_SUITE_P(Page, SizeField,
                         testing::Values(SizeFieldCase{"width", 60, " x:", &map_width,
                                                       "Zmiana długości zaakceptowana"},
                                         SizeFieldCase{"height", 80, " y:", &map_height,
                                                       "Zmiana wysokości zaakceptowana"}),
                         [](const auto& info) { return std::string(info.param.name); });

// [limits: the map name and the map size]

enum class LimitField { Name, Width, Height };

struct LimitCase {
    const char* name;
    LimitField field;
    // The map name in UTF-8, typed into its field; set directly when it
    // holds bytes no key types. For a size, the text typed into the emptied
    // field.
    std::string input;
    bool typed;
    bool accepted;
    // For a size: what the size holds afterwards, starting from 5 (a size
    // refused keeps the last one accepted on the way).
    float size;
};
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class MapPageLimits : public testing::TestWithParam<LimitCase> {};

// A refused name writes nothing anywhere in the game folder, "mapy" not
// even created, and the status line names it; an accepted name saves both
// files inside "mapy" and reads back.
void check_name(GameHarness& game, const LimitCase& c) {
    text name;
    if (c.typed) {
        type_map_name(game, c.input);
        name = pf::utf8_to_cp1250(c.input);
        ASSERT_EQ(map_name, name);
    } else {
        name = c.input;
        map_name = name;
    }
    const auto before = folder_contents(game.folder());
    click(game, save_map_button());
    if (!c.accepted) {
        EXPECT_EQ(status_message, std::string("Niedozwolona nazwa pliku: "_pl) + name);
        EXPECT_EQ(folder_contents(game.folder()), before);
        EXPECT_FALSE(std::filesystem::exists(game.path("mapy")));
        return;
    }
    EXPECT_EQ(status_message, std::string("Zapisałem mape nazwą "_pl) + name);
    const std::string on_disk = pf::cp1250_to_utf8(name);
    EXPECT_TRUE(std::filesystem::is_regular_file(game.path("mapy/" + on_disk + ".dat")));
    EXPECT_TRUE(std::filesystem::is_regular_file(game.path("mapy/" + on_disk + ".pak")));
    map_name = "inna";
    EXPECT_TRUE(read_map_file("mapy\\" + name));
    EXPECT_EQ(map_name, name);
}

void check_size(GameHarness& game, const LimitCase& c) {
    float& size = c.field == LimitField::Width ? map_width : map_height;
    size = 5;
    const LabelBox field = map_field_box(c.field == LimitField::Width ? 60 : 80,
                                         c.field == LimitField::Width ? " x:" : " y:", "5");
    point_at(field);
    game.frame();
    backspace(game);
    EXPECT_EQ(size, 5.0f) << "the empty text is no size";
    type_text(game, c.input);
    EXPECT_EQ(size, c.size);
    // Off the field, it shows the size it holds.
    point_at(field.x + 300, field.centre_y());
    game.frame();
    EXPECT_EQ(size, c.size);
}

TEST_P(MapPageLimits, RefusesWhatBreaksTheGameAndKeepsWhatWasThere) {
    const LimitCase& c = GetParam();
    GameHarness game;
    open_map_page(game);
    if (c.field == LimitField::Name)
        check_name(game, c);
    else
        check_size(game, c);
}

const std::string LONG_NAME(300, 'a');

INSTANTIATE_TEST_SUITE_P(
    Page, MapPageLimits,
    testing::Values(LimitCase{"name_up_a_folder", LimitField::Name, "../x", true, false, 0},
                    LimitCase{"name_in_a_folder", LimitField::Name, "a/b", true, false, 0},
                    LimitCase{"name_with_backslash", LimitField::Name, "..\\x", true, false, 0},
                    LimitCase{"name_empty", LimitField::Name, "", true, false, 0},
                    LimitCase{"name_dot_dot", LimitField::Name, "..", true, false, 0},
                    LimitCase{"name_control_byte", LimitField::Name, "a\x01b", false, false, 0},
                    LimitCase{"name_new_line", LimitField::Name, "a\nb", false, false, 0},
                    LimitCase{"name_delete_byte", LimitField::Name, "x\x7f", false, false, 0},
                    LimitCase{"name_too_long", LimitField::Name, LONG_NAME, false, false, 0},
                    LimitCase{"name_plain", LimitField::Name, "t2", true, true, 0},
                    LimitCase{"name_polish", LimitField::Name, "mapa_ż", true, true, 0},
                    LimitCase{"width_zero", LimitField::Width, "0", true, false, 5},
                    LimitCase{"width_negative", LimitField::Width, "-12", true, false, 5},
                    LimitCase{"width_too_big", LimitField::Width, "1000001", true, false, 100000},
                    LimitCase{"width_far_too_big", LimitField::Width, "99999999999999999999", true,
                              false, 999999},
                    LimitCase{"width_trailing_letter", LimitField::Width, "12a", true, false, 12},
                    LimitCase{"width_smallest", LimitField::Width, "1", true, true, 1},
                    LimitCase{"width_largest", LimitField::Width, "1000000", true, true, 1000000},
                    LimitCase{"height_zero", LimitField::Height, "0", true, false, 5},
                    LimitCase{"height_negative", LimitField::Height, "-3", true, false, 5},
                    LimitCase{"height_too_big", LimitField::Height, "2000000", true, false, 200000},
                    LimitCase{"height_largest", LimitField::Height, "1000000", true, true,
                              1000000}),
    [](const auto& info) { return std::string(info.param.name); });

// [new map]

template <class Record>
void add_one(WorldList<Record>& list) {
    add_element(list);
}

TEST(NewMap, EmptiesTheWorldButTheGrenadesAndShowsTheScreenSizedMapFromItsCorner) {
    GameHarness game;
    open_map_page(game);
    add_one(soldier_list), add_one(dormant_soldier_list), add_one(bullet_list);
    add_one(explosion_list), add_one(corpse_list), add_one(rocket_list), add_one(pickup_list);
    add_one(smoke_list), add_one(blood_list), add_one(helicopter_list);
    add_one(terrain_piece_list), add_one(triangle_list), add_one(mounted_gun_list);
    add_one(ladder_list), add_one(guided_missile_list), add_one(grenade_list);
    waypoint_last = 2;
    waypoint_links.at(0, 1) = waypoint_links.at(1, 0) = waypoint_links.at(2, 1) = 1;
    link_start_waypoint = 1;
    back_decoration_last = 0;
    back_decoration_x[0] = 40, back_decoration_image[0] = 3, back_decoration_alpha[0] = 200;
    front_decoration_last = 1;
    front_decoration_y[1] = 70, front_decoration_angle[1] = 90;
    map_width = 5000, map_height = 3000;
    scroll_x = -250, scroll_y = -400;
    map_name = "stara";

    click(game, new_map_button());

    for (int32_t count :
         {soldier_list.count(), dormant_soldier_list.count(), bullet_list.count(),
          explosion_list.count(), corpse_list.count(), rocket_list.count(), pickup_list.count(),
          smoke_list.count(), blood_list.count(), helicopter_list.count(),
          terrain_piece_list.count(), triangle_list.count(), mounted_gun_list.count(),
          ladder_list.count(), guided_missile_list.count()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(grenade_list.count(), 1) << "grenades in flight go on";
    EXPECT_EQ(map_width, 1024.0f);
    EXPECT_EQ(map_height, 768.0f);
    EXPECT_EQ(scroll_x, 0.0f);
    EXPECT_EQ(scroll_y, 0.0f);
    EXPECT_EQ(free_camera, 1);
    EXPECT_EQ(waypoint_last, -1);
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 2; ++b)
            EXPECT_EQ(waypoint_links.at(a, b), 0) << "link " << a << ' ' << b;
    EXPECT_EQ(link_start_waypoint, -1);
    EXPECT_EQ(back_decoration_last, -1);
    EXPECT_EQ(front_decoration_last, -1);
    EXPECT_EQ(back_decoration_x[0], 0.0f);
    EXPECT_EQ(back_decoration_image[0], 0);
    EXPECT_EQ(back_decoration_alpha[0], 0);
    EXPECT_EQ(front_decoration_y[1], 0.0f);
    EXPECT_EQ(front_decoration_angle[1], 0);
    EXPECT_EQ(map_name, "stara");
    EXPECT_EQ(status_message, "Mapa czysta i gotowa do edycji"_pl);
}

// [sky redraw]

// Row y is top + (bottom - top) * y / 600: with the default colours row 300
// is (79, 121, 200). Row 0 is never drawn and keeps what the image held.
TEST(SkyRedraw, DrawsTheGradientIntoTheSkyAndTheNextFrameShowsIt) {
    GameHarness game(screen_800_by_600());
    open_map_page(game);
    ASSERT_EQ(background_top_g, 240);
    ASSERT_EQ(background_bottom_g, 2);
    pf::start_drawing(pf::sprite_output(SPRITE_SKY));
    pf::draw_box(0, 0, 800, 600, pf::rgb(10, 20, 30));
    pf::stop_drawing();

    const LabelBox button = sky_button();
    point_at(button);
    hold_button(1);
    game.frame();
    EXPECT_EQ(status_message, "Zmiana tła zaakceptowana"_pl);
    EXPECT_EQ(Rgb{pf::sprite_pixel(SPRITE_SKY, 600, 300)}, Rgb{pf::rgb(79, 121, 200)});
    EXPECT_EQ(Rgb{pf::sprite_pixel(SPRITE_SKY, 600, 0)}, Rgb{pf::rgb(10, 20, 30)});
    EXPECT_EQ(Rgb{pf::sprite_pixel(SPRITE_SKY, 600, 1)}, Rgb{pf::rgb(79, 240, 200)});
    release_button(1);
    point_at(700, 500);
    game.frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(600, 300)}, Rgb{pf::rgb(79, 121, 200)});

    // The steps come from the colours of the press: equal colours give one
    // colour from row 1 down.
    background_bottom_r = 79, background_bottom_g = 240, background_bottom_b = 200;
    click(game, button);
    for (int y : {1, 300, 599})
        EXPECT_EQ(Rgb{pf::sprite_pixel(SPRITE_SKY, 600, y)}, Rgb{pf::rgb(79, 240, 200)})
            << "y " << y;
}

// The page draws on after the button: the widgets below it land on the
// screen in the pressing frame, and none lands in the sky image.
TEST(SkyRedraw, TheWidgetsAfterTheButtonStillDrawOnTheScreen) {
    GameHarness game(screen_800_by_600());
    open_map_page(game);
    const LabelBox button = new_map_button();
    point_at(700, 500);
    game.frame();
    const uint32_t corner = pf::screen_pixel(button.x, button.y);
    ASSERT_NE(Rgb{corner}, Rgb{pf::sprite_pixel(SPRITE_SKY, button.x, button.y)});
    point_at(sky_button());
    hold_button(1);
    game.frame();
    release_button(1);
    EXPECT_EQ(Rgb{pf::screen_pixel(button.x, button.y)}, Rgb{corner});
    const int32_t g = int32_t(std::nearbyint(240.0f + float(2 - 240) / 600.0f * float(button.y)));
    EXPECT_EQ(Rgb{pf::sprite_pixel(SPRITE_SKY, button.x, button.y)}, Rgb{pf::rgb(79, g, 200)});
}

// [the map saved, emptied and read back]

// The demo map less its water, whose frames the drawing picks at random in
// every frame, stopped world or not: a map saved twice with frames between
// would differ there. Then a few triangles, a linked pair of waypoints with
// a soldier on a route between them, and a decoration.
void make_small_world() {
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list))
        if (t->material >= 2 && t->material <= 6) delete_element(triangle_list);
    for (int i = 0; i < 3; ++i) {
        TriangleRecord* t = add_element(triangle_list);
        t->x1 = 100.0f + 50 * i, t->y1 = 700, t->x2 = 140.0f + 50 * i, t->y2 = 700;
        t->x3 = 120.0f + 50 * i, t->y3 = 650, t->material = int8_t(7 + i);
    }
    const int32_t first = waypoint_last + 1;
    for (int i = 0; i < 2; ++i) {
        waypoint_last += 1;
        waypoint_x[waypoint_last] = 300.0f + 200 * i;
        waypoint_y[waypoint_last] = 600;
        waypoint_name[waypoint_last] = i == 0 ? "start" : "cel";
    }
    waypoint_links.at(first, first + 1) = 1;
    DormantSoldierRecord* s = add_element(dormant_soldier_list);
    s->x = 320, s->y = 560, s->health = 100, s->name = "Kowalski", s->team = 2;
    s->route_id = 77, s->route_step = 1;
    route_table.at(77, 0) = float(first + 1);
    route_table.at(77, 1) = float(first);
    back_decoration_last += 1;
    back_decoration_x[back_decoration_last] = 500, back_decoration_y[back_decoration_last] = 640;
    back_decoration_image[back_decoration_last] = 2;
    back_decoration_alpha[back_decoration_last] = 180;
}

TEST(MapSave, SavesTheWorldThatReadsBackAndSavesAgainToTheSameBytes) {
    ShippedGame game(true);
    ASSERT_GT(terrain_piece_list.count(), 0) << "the demo map did not load";
    open_map_page(game);
    make_small_world();
    link_start_waypoint = waypoint_last;

    type_map_name(game, "t1");
    ASSERT_EQ(map_name, "t1");
    EXPECT_EQ(status_message, "Zmiana nazwy mapy zaakceptowana"_pl);
    const std::string saved = press_save_map(game);
    EXPECT_EQ(status_message, std::string("Zapisałem mape nazwą "_pl) + "t1");
    const std::string dat = game.path("mapy/t1.dat"), pak = game.path("mapy/t1.pak");
    ASSERT_TRUE(std::filesystem::is_regular_file(dat));
    ASSERT_TRUE(std::filesystem::is_regular_file(pak));
    const std::string dat_bytes = file_bytes(dat), pak_bytes = file_bytes(pak);

    click(game, new_map_button());
    ASSERT_EQ(triangle_list.count(), 0);
    ASSERT_EQ(waypoint_last, -1);
    ASSERT_NE(world_as_stored(), saved);

    link_start_waypoint = 0;
    ASSERT_TRUE(read_map_file("mapy\\t1"));
    EXPECT_EQ(link_start_waypoint, -1);
    EXPECT_EQ(first_difference(world_as_stored(), saved), "");

    click(game, save_map_button());
    EXPECT_EQ(first_difference(file_bytes(dat), dat_bytes), "");
    EXPECT_TRUE(file_bytes(pak) == pak_bytes) << "the pack differs";
}

// A map saved under a new name is at once in the map list, as every save
// rescans the folders.
TEST(MapSave, ANewMapIsListedInTheMapNamesAtOnce) {
    ShippedGame game;
    ASSERT_EQ(map_file_count, 0);
    open_map_page(game);
    type_map_name(game, "nowa");
    press_save_map(game);
    ASSERT_TRUE(std::filesystem::is_regular_file(game.path("mapy/nowa.dat")));
    ASSERT_EQ(map_file_count, 1);
    EXPECT_EQ(map_file_names[1], "nowa.dat");
}

// [every map load forgets a link begun in the editor]

enum class LoadFlow { StartUp, QuickLoad, PanelLoad, MissingQuickLoad };

struct LoadCase {
    const char* name;
    LoadFlow flow;
    int32_t after;
};
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class MapLoadLinkStart : public testing::TestWithParam<LoadCase> {};

TEST_P(MapLoadLinkStart, IsForgottenByEveryLoadAndKeptWhenNothingLoads) {
    const LoadCase& c = GetParam();
    GameHarness game;
    switch (c.flow) {
        case LoadFlow::StartUp:
            std::filesystem::create_directories(game.path("mapy"));
            ASSERT_TRUE(write_map_file("mapy\\demo"));
            link_start_waypoint = 1;
            start_up_map_load();
            break;
        case LoadFlow::QuickLoad:
            game.tap(KEY_F12);
            link_start_waypoint = 1;
            game.tap(KEY_F11);
            break;
        case LoadFlow::MissingQuickLoad:
            link_start_waypoint = 1;
            game.tap(KEY_F11);
            break;
        case LoadFlow::PanelLoad: {
            game.tap(KEY_F12);
            link_start_waypoint = 1;
            open_panel(game, " Wyczytaj ", 1);
            const PanelOrigin o = panel_origin();
            point_at(label_box(o.x + 60, o.y - 40, " /\\ x 4 "));
            hold_button(1);
            game.frame();
            release_button(1);
            game.frame();
            ASSERT_EQ(file_list_first, 1);
            click(game, label_box(o.x + 170, o.y - 40, " Wyczytaj "));
            ASSERT_EQ(menu_state, 0);
            break;
        }
    }
    EXPECT_EQ(link_start_waypoint, c.after);
}

INSTANTIATE_TEST_SUITE_P(Flows, MapLoadLinkStart,
                         testing::Values(LoadCase{"start_up", LoadFlow::StartUp, -1},
                                         LoadCase{"quick_load", LoadFlow::QuickLoad, -1},
                                         LoadCase{"panel_load", LoadFlow::PanelLoad, -1},
                                         LoadCase{"missing_quick_load", LoadFlow::MissingQuickLoad,
                                                  1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
