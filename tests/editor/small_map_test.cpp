// A whole small map made as a map maker makes one: the real game on an empty
// folder with the shipped assets, only keys and the mouse, every page used;
// saved, read back equal, saved again to the same bytes, and then played.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "editor/placement.h"

#include "tests/editor/map_page_driver.h"
#include "tests/support/editor_driver.h"

namespace {

constexpr int MAP_PAGE = 1, TERRAIN_PAGE = 2, TRIANGLE_PAGE = 3, SOLDIER_PAGE = 4,
              HELICOPTER_PAGE = 5, WAYPOINT_PAGE = 6, OTHER_PAGE = 7, DECORATION_PAGE = 8;

struct Point {
    float x, y;
};

// [the view and the mouse]

// The arrow key held for `frames` frames: the free camera moves 30 px a frame.
void move_view(GameHarness& game, int key, int frames) {
    game.key_down(key);
    game.frames(frames);
    game.key_up(key);
    game.frame();
}

// Presses the button of a page at its label and lets it go.
void press_button(GameHarness& game, int x, int y, const text& label) {
    press_at(game, label_box(x, y, label));
    rest_away(game);
}

// The pointer on a field (near its left end, so that it stays inside however
// the text shrinks), `erase` Backspaces, then the text typed.
void type_into_field(GameHarness& game, const LabelBox& field, int erase, const std::string& text) {
    rest_at(game, field.x + 5, field.centre_y());
    for (int i = 0; i < erase; ++i) hold_backspace(game, 1);
    type_text(game, text);
    rest_away(game);
}

// A check circle of "Co przesuwać:" ticked with the left button.
void tick_move_choice(GameHarness& game, int from_bottom, std::string_view label) {
    const int side = pf::text_height(text(label));
    press_at(game, 10 + side / 2, screen_height - from_bottom + side / 2);
    rest_away(game);
}

// One leg of a drag: the pointer moves a few pixels a frame, so that the
// corner under it follows all the way.
void drag_straight(GameHarness& game, int dx, int dy) {
    while (dx != 0 || dy != 0) {
        const int sx = std::clamp(dx, -6, 6), sy = std::clamp(dy, -6, 6);
        drag_by(game, sx, sy);
        dx -= sx, dy -= sy;
    }
}

// Which way a corner goes first. A corner never passes within 10 px of
// another one on its way: the pointer would take that one instead.
enum class Leg { DownFirst, AcrossFirst };

// Drags the corner at world point `from` to `to` with the left button.
void drag_corner(GameHarness& game, Point from, Point to, Leg first) {
    rest_at(game, screen_x_of(from.x), screen_y_of(from.y));
    hold_button(1);
    game.frame();
    const int dx = int(to.x - from.x), dy = int(to.y - from.y);
    if (first == Leg::DownFirst) {
        drag_straight(game, 0, dy);
        drag_straight(game, dx, 0);
    } else {
        drag_straight(game, dx, 0);
        drag_straight(game, 0, dy);
    }
    release_button(1);
    game.frame();
}

// [the map maker's steps]

void start_a_new_map(GameHarness& game) {
    open_editor(game);
    choose_page(game, MAP_PAGE);
    click(game, new_map_button());
    rest_away(game);
}

void set_size_and_name(GameHarness& game, const std::string& name) {
    const text width = pf::int_to_text(int32_t(map_width));
    type_into_field(game, map_field_box(60, " x:", width), int(width.size()), "3000");
    const text height = pf::int_to_text(int32_t(map_height));
    type_into_field(game, map_field_box(80, " y:", height), int(height.size()), "1000");
    type_map_name(game, name);
    rest_away(game);
}

struct CornerMove {
    Point to;
    Leg first;
};

// A rock or grass triangle added at the view's centre, its three corners
// then dragged to their places.
void add_triangle(GameHarness& game, int y, std::string_view label, CornerMove a, CornerMove b,
                  CornerMove c) {
    choose_page(game, TRIANGLE_PAGE);
    const PlacementPoint p = placement_point();
    press_button(game, 10, y, text(label));
    drag_corner(game, {p.x, p.y}, a.to, a.first);
    drag_corner(game, {p.x + 50, p.y + 5}, b.to, b.first);
    drag_corner(game, {p.x + 5, p.y + 50}, c.to, c.first);
}

void add_terrain_piece(GameHarness& game) {
    choose_page(game, TERRAIN_PAGE);
    hold_on(game, label_box(10, 60, " /\\ "), 4);  // from the empty row to set 1
    game.frame();
    press_button(game, 170, 60, text(" Dodaj "));
}

void add_decoration(GameHarness& game) {
    choose_page(game, DECORATION_PAGE);
    hold_on(game, label_box(10, 60, " /\\ "), 8);  // the first image
    const LabelBox opacity = label_box(10, screen_height - 270, field_label(" Nasycenie ", "0"));
    type_into_field(game, opacity, 1, "200");
    press_button(game, 170, 60, text(" Dodaj "));
}

void add_waypoint(GameHarness& game, const std::string& name) {
    choose_page(game, WAYPOINT_PAGE);
    type_into_field(game, label_box(10, 60, field_label(" Imię Waypointa: "_pl, "")), 0, name);
    press_button(game, 10, 80, text(" Dodaj "_pl));
}

// Right-clicks 5 px beside each waypoint: the first is chosen, the second
// linked to it.
void link_waypoints(GameHarness& game, int32_t a, int32_t b) {
    for (int32_t w : {a, b}) {
        const int x = screen_x_of(waypoint_x[size_t(w)]) + 5;
        const int y = screen_y_of(waypoint_y[size_t(w)]);
        rest_at(game, x, y);
        press_at(game, x, y, 2);
        rest_away(game);
    }
}

struct SoldierSettings {
    std::string name;
    int team;
    int health;
    bool rifle;
    bool important = false;
};

// A check circle of the soldier page: the left button ticks it, the right
// one clears it.
void set_soldier_circle(GameHarness& game, int y, std::string_view label, bool on) {
    const int side = pf::text_height(text(label));
    press_at(game, 10 + side / 2, y + side / 2, on ? 1 : 2);
    rest_away(game);
}

void add_soldier(GameHarness& game, const SoldierSettings& s) {
    choose_page(game, SOLDIER_PAGE);
    const auto field = [](int y, std::string_view prefix, const text& shown) {
        return label_box(10, y, field_label(prefix, shown));
    };
    const text name = pending_soldier_name;
    type_into_field(game, field(100, " Imię żołnierza: "_pl, name), int(name.size()), s.name);
    const text health = pf::int_to_text(pending_soldier_health);
    type_into_field(game, field(60, " Życie: "_pl, health), int(health.size()),
                    std::to_string(s.health));
    const text team = pf::int_to_text(pending_soldier_team);
    type_into_field(game, field(340, " Drużyna: "_pl, team), int(team.size()),
                    std::to_string(s.team));
    set_soldier_circle(game, 120, " Wintówka"_pl, s.rifle);
    set_soldier_circle(game, 320, " Ważność jednostki"_pl, s.important);
    press_button(game, 10, 460, text(" Dodaj "_pl));
}

void add_helicopter(GameHarness& game) {
    choose_page(game, HELICOPTER_PAGE);
    const int side = pf::text_height(text(" Huey"_pl));
    press_at(game, 10 + side / 2, 80 + side / 2);
    rest_away(game);
    const text health = pf::int_to_text(pending_heli_health);
    type_into_field(game,
                    label_box(10, 200, field_label(" Stan techniczny(energia,życie): "_pl, health)),
                    int(health.size()), "100");
    press_button(game, 10, 260, text(" Dodaj "_pl));
}

void add_mounted_gun(GameHarness& game) {
    choose_page(game, OTHER_PAGE);
    press_button(game, 10, 60, text(" Dodaj Karabin maszynowy "_pl));
}

void add_ladder(GameHarness& game) {
    choose_page(game, OTHER_PAGE);
    const text width = pf::int_to_text(pending_ladder_width);
    type_into_field(game, label_box(150, 80, field_label(" Szerokosc: ", width)), int(width.size()),
                    "30");
    const text height = pf::int_to_text(pending_ladder_height);
    type_into_field(game, label_box(300, 80, field_label(" Wysokosc: ", height)),
                    int(height.size()), "300");
    press_button(game, 10, 80, text(" Dodaj drabinę "_pl));
}

void add_medkit(GameHarness& game) {
    choose_page(game, OTHER_PAGE);
    press_at(game, 10 + 5, 160 + 5);  // the medkit picture
    rest_away(game);
    const text amount = pf::int_to_text(pending_pickup_amount);
    type_into_field(
        game,
        label_box(10, 190, field_label(" Wartość(Ilość jednostek w jednej paczce):"_pl, amount)),
        int(amount.size()), "50");
    press_button(game, 10, 210, text(" Dodaj "_pl));
}

// The world as the save writes it.
std::string save_map(GameHarness& game) {
    choose_page(game, MAP_PAGE);
    return press_save_map(game);
}

// The map file keeps texts without their outer blanks, so a text of one blank
// (a new helicopter's target_name) comes back empty: the only field that does
// not survive the round trip, as the file format has it.
std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
std::string as_the_reader_trims(const std::string& world) {
    return replace_all(world, "[ ]", "[]");
}
std::string as_read_back(const std::string& dat) {
    return replace_all(dat, "\r\n \r\n", "\r\n\r\n");
}

// The map file with the name in its first line put back to `name`.
std::string dat_named(std::string bytes, const std::string& from, const std::string& name) {
    const size_t at = bytes.find(from);
    if (at != std::string::npos) bytes.replace(at, from.size(), name);
    return bytes;
}

// Where each awake soldier stands across and how much health he has: what
// walking and fighting change (falling changes only the height).
std::string soldiers_going() {
    std::string out;
    for (const SoldierRecord& s : soldier_list)
        out +=
            text(s.name) + " " + std::to_string(int(s.x)) + " " + std::to_string(s.health) + "\n";
    return out;
}

TEST(SmallMap, BuiltByHandSavedReadBackEqualAndPlayed) {
    ShippedGame game;
    ASSERT_EQ(triangle_list.count(), 0) << "no map in the folder: the world starts empty";
    start_a_new_map(game);
    ASSERT_EQ(status_message, "Mapa czysta i gotowa do edycji"_pl);
    ASSERT_EQ(scroll_x, 0.0f);
    set_size_and_name(game, "mala");
    EXPECT_EQ(map_width, 3000.0f);
    EXPECT_EQ(map_height, 1000.0f);
    EXPECT_EQ(map_name, "mala");

    // The ground: a long rock floor and a grass hump on it, laid with the
    // mouse; the corners are kept apart so that a drag never takes another's.
    tick_move_choice(game, 120, " Trójkąt "_pl);
    ASSERT_EQ(edit_triangles, 1);
    constexpr Leg DOWN = Leg::DownFirst, ACROSS = Leg::AcrossFirst;
    add_triangle(game, 80, " Dodaj trujkąt skały"_pl, {{250, 700}, DOWN}, {{1000, 700}, DOWN},
                 {{250, 760}, DOWN});
    move_view(game, KEY_LEFT, 3);
    add_triangle(game, 100, " Dodaj trujkąt trawy"_pl, {{420, 700}, DOWN}, {{480, 660}, DOWN},
                 {{540, 700}, ACROSS});
    move_view(game, KEY_RIGHT, 20);
    add_triangle(game, 80, " Dodaj trujkąt skały"_pl, {{1050, 700}, DOWN}, {{1400, 700}, DOWN},
                 {{1080, 760}, ACROSS});
    ASSERT_EQ(triangle_list.count(), 3);
    const std::vector<std::vector<float>> corners = {{250, 700, 1000, 700, 250, 760},
                                                     {420, 700, 480, 660, 540, 700},
                                                     {1050, 700, 1400, 700, 1080, 760}};
    size_t n = 0;
    for (const TriangleRecord& t : triangle_list)
        EXPECT_EQ((std::vector<float>{t.x1, t.y1, t.x2, t.y2, t.x3, t.y3}), corners[n++]);

    // The helicopter over the far rock, out of the soldiers' way: a soldier
    // who boards it leaves the soldier list.
    move_view(game, KEY_RIGHT, 6);
    add_helicopter(game);
    ASSERT_EQ(helicopter_list.count(), 1);
    EXPECT_EQ(helicopter_list.begin()->model, "huey");
    EXPECT_EQ(helicopter_list.begin()->health, 100);
    move_view(game, KEY_RIGHT, 14);
    add_terrain_piece(game);
    EXPECT_EQ(terrain_piece_list.count(), 1);
    move_view(game, KEY_DOWN, 5);
    add_decoration(game);
    EXPECT_EQ(back_decoration_last, 0);

    // Two waypoints above the floor, linked with the right button.
    move_view(game, KEY_LEFT, 40);
    add_waypoint(game, "brama");
    move_view(game, KEY_LEFT, 5);
    add_waypoint(game, "wieza");
    ASSERT_EQ(waypoint_last, 1);
    EXPECT_EQ(waypoint_name[0], "brama");
    EXPECT_EQ(waypoint_name[1], "wieza");
    tick_move_choice(game, 60, " Waypoint ");
    link_waypoints(game, 0, 1);
    EXPECT_EQ(waypoint_links.at(0, 1), 1);

    // The soldiers over the floor, the enemy first: the mission is won as
    // soon as no soldier of another team walks before the player's one. From
    // here on the view keeps all three in sight, so none falls asleep and
    // wakes again further down the list. The game follows the player's one.
    const std::string player(player_name);
    ASSERT_FALSE(player.empty());
    move_view(game, KEY_UP, 5);
    move_view(game, KEY_RIGHT, 12);
    add_soldier(game, {"Wrog", 2, 100, true});
    move_view(game, KEY_LEFT, 10);
    add_soldier(game, {"Kowal", 1, 100, true});
    move_view(game, KEY_LEFT, 2);
    add_soldier(game, {player, 1, 100, true});
    EXPECT_EQ(count_list(soldier_list) + count_list(dormant_soldier_list), 3);

    move_view(game, KEY_RIGHT, 10);
    add_mounted_gun(game);
    move_view(game, KEY_LEFT, 6);
    add_ladder(game);
    move_view(game, KEY_LEFT, 2);
    add_medkit(game);
    EXPECT_EQ(mounted_gun_list.count(), 1);
    ASSERT_EQ(ladder_list.count(), 1);
    EXPECT_EQ(ladder_list.begin()->height, 300.0f);
    ASSERT_EQ(pickup_list.count(), 1);
    EXPECT_EQ(pickup_list.begin()->kind, 0);
    EXPECT_EQ(pickup_list.begin()->amount, 50);

    // The soldiers as the page made them, wherever the dormant pass keeps them.
    int found = 0;
    const auto check_soldier = [&](const auto& s) {
        EXPECT_EQ(s.team, s.name == "Wrog" ? 2 : 1) << s.name;
        EXPECT_EQ(s.health, 100) << s.name;
        EXPECT_EQ(s.has_rifle, 1) << s.name;
        ++found;
    };
    for (const SoldierRecord& s : soldier_list) check_soldier(s);
    for (const DormantSoldierRecord& s : dormant_soldier_list) check_soldier(s);
    EXPECT_EQ(found, 3);

    const std::string saved = save_map(game);
    EXPECT_EQ(status_message, std::string("Zapisałem mape nazwą "_pl) + "mala");
    const std::string dat = game.path("mapy/mala.dat");
    ASSERT_TRUE(std::filesystem::is_regular_file(dat));
    ASSERT_TRUE(std::filesystem::is_regular_file(game.path("mapy/mala.pak")));

    click(game, new_map_button());
    rest_away(game);
    ASSERT_EQ(triangle_list.count(), 0);
    ASSERT_TRUE(read_map_file("mapy\\mala"));
    EXPECT_EQ(first_difference(world_as_stored(), as_the_reader_trims(saved)), "");

    // Saved again under another name of the same length: the same bytes
    // but for the name.
    type_map_name(game, "inna");
    rest_away(game);
    save_map(game);
    const std::string again = game.path("mapy/inna.dat");
    ASSERT_TRUE(std::filesystem::is_regular_file(again));
    EXPECT_EQ(first_difference(file_bytes(again),
                               dat_named(as_read_back(file_bytes(dat)), "mala", "inna")),
              "");

    // Played: the world runs with the editor off and the soldiers wake, fight
    // and walk. Should a side win (or the player fall), the game ends itself
    // with its message, which is the map playing out too.
    click(game, menu_bar_button(11));
    rest_away(game);
    ASSERT_EQ(simulation_running, 1);
    game.tap(KEY_F2);
    ASSERT_EQ(editor_mode, 0);
    EXPECT_EQ(followed_unit_name, player) << "the camera follows the player's soldier";
    const std::string at_start = soldiers_going();
    int played = 0;
    while (played < 300 && game.frame()) ++played;
    if (played < 300) {
        ASSERT_EQ(pf::recorded_messages().size(), 1u) << "ended without its message";
        const std::string title = pf::recorded_messages()[0].title;
        EXPECT_TRUE(title == "Wygrałeś"_pl || title == "Przegrałeś"_pl) << "title " << title;
    } else {
        EXPECT_NE(soldiers_going(), at_start) << "nobody walked, fought or boarded";
    }
}

// [a mission map]

std::vector<std::string> awake_names() {
    std::vector<std::string> names;
    for (const SoldierRecord& s : soldier_list) names.push_back(s.name);
    return names;
}

bool save_listed(const std::string& file) {
    for (int32_t i = 1; i <= save_file_count; ++i)
        if (save_file_names[size_t(i)] == file) return true;
    return false;
}

struct MissionCase {
    const char* name;
    bool enemy_important;
    bool won_at_once;
};
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionMap : public ::testing::TestWithParam<MissionCase> {};

// A mission made as the README tells: the enemy added first, the player's
// soldier after him, saved, copied into save/ and loaded from the menu. In
// the first running frame the player looks away and the enemy is off the
// screen: unless he is important he falls asleep there, wakes behind the
// player in the list, and nobody of another team is left before the player.
TEST_P(MissionMap, IsWonAtOnceUnlessTheEnemyBeforeThePlayerIsImportant) {
    const MissionCase& c = GetParam();
    ShippedGame game;
    start_a_new_map(game);
    set_size_and_name(game, "misja");
    const std::string player(player_name);
    ASSERT_FALSE(player.empty());
    add_soldier(game, {"Wrog", 2, 100, false, c.enemy_important});
    move_view(game, KEY_RIGHT, 16);  // the enemy stays on the screen
    add_soldier(game, {player, 1, 100, true});
    game.frame();
    ASSERT_EQ(awake_names(), (std::vector<std::string>{"Wrog", player}));
    save_map(game);

    namespace fs = std::filesystem;
    for (const char* extension : {".dat", ".pak"})
        fs::copy_file(game.path(std::string("mapy/misja") + extension),
                      game.path(std::string("save/misja") + extension));
    EXPECT_FALSE(save_listed("misja.dat")) << "listed before any rescan";
    game.tap(KEY_F12);  // any save or load scans the folders again
    ASSERT_TRUE(save_listed("misja.dat"));

    game.tap(KEY_F2);
    ASSERT_EQ(editor_mode, 0);
    open_panel(game, " Wyczytaj ", 1);
    for (int32_t i = 1; i <= save_file_count; ++i)
        if (save_file_names[size_t(i)] == "misja.dat") file_list_first = i;
    const PanelOrigin o = panel_origin();
    point_at(label_box(o.x + 170, o.y - 40, " Wyczytaj "));
    hold_button(1);
    ASSERT_TRUE(game.frame());
    ASSERT_EQ(map_name, "misja");
    ASSERT_EQ(simulation_running, 1);
    release_button(1);
    point_at(screen_width - 100, screen_height / 2);  // looking east, away from the enemy

    const size_t messages = pf::recorded_messages().size();
    const int played = game.frames(100);
    if (c.won_at_once) {
        EXPECT_LE(played, 2);
        ASSERT_EQ(pf::recorded_messages().size(), messages + 1);
        EXPECT_EQ(pf::recorded_messages().back().title, "Wygrałeś"_pl);
        EXPECT_EQ(pf::recorded_messages().back().text, "Misja zakończona sukcesem"_pl);
    } else {
        EXPECT_EQ(played, 100);
        EXPECT_EQ(pf::recorded_messages().size(), messages);
        EXPECT_EQ(awake_names(), (std::vector<std::string>{"Wrog", player}));
    }
}

INSTANTIATE_TEST_SUITE_P(EnemyFirst, MissionMap,
                         ::testing::Values(MissionCase{"NotImportant", false, true},
                                           MissionCase{"Important", true, false}),
                         [](const ::testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
