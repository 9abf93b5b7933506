// Every object-adding button of the editor's pages follows one rule: the new
// object goes to the world point under the screen centre, and a second one of
// the same list is refused there, so a button held down adds once. One table
// lists the buttons; each rule is tried on every row.
//
// A row names its page, the button's label and top-left corner, the list that
// receives the object (rows of one list refuse each other at one point), a
// set-up run once the page is open (the values the new object should get), a
// count of that list, and a check of its newest element against the point.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/editor_values.h"
#include "core/list_limits.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "menu/file_panels.h"

#include "editor/placement.h"

#include "tests/support/editor_driver.h"

namespace {

struct AddButtonCase {
    const char* name;
    int page;                // its menu bar button, 1 to 8
    std::string_view label;  // Windows-1250
    int x, y;                // the button's top-left corner
    std::string_view list;   // the list or array that receives the object
    std::function<void(GameHarness&)> set_up;
    std::function<int32_t()> count;
    // The newest element of the list lies at the point with the set-up
    // values, and the status line tells of the add.
    std::function<void(PlacementPoint)> check;
};
void PrintTo(const AddButtonCase& c, std::ostream* out) {
    *out << c.name;
}

void nothing_to_set(GameHarness&) {}

// [page "Inne"]

void check_mounted_gun(PlacementPoint p) {
    const MountedGunRecord* gun = newest(mounted_gun_list);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->x, p.x);
    EXPECT_EQ(gun->y, p.y);
    EXPECT_EQ(gun->tilt, 0.0f);
    EXPECT_EQ(gun->gun_angle, 0.0f);
    EXPECT_EQ(status_message, "Dodano karabin"_pl);
}

void set_ladder_size(GameHarness&) {
    pending_ladder_width = 37;
    pending_ladder_height = 420;
}
void check_ladder(PlacementPoint p) {
    const LadderRecord* ladder = newest(ladder_list);
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->x, p.x);
    EXPECT_EQ(ladder->y, p.y);
    EXPECT_EQ(ladder->width, 37.0f);
    EXPECT_EQ(ladder->height, 420.0f);
    EXPECT_EQ(status_message, "Dodano drabine"_pl);
}

void set_rocket_pack(GameHarness&) {
    pending_pickup_kind = 1;
    pending_pickup_amount = 55;
}
void check_pickup(PlacementPoint p) {
    const PickupRecord* pickup = newest(pickup_list);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->x, p.x);
    EXPECT_EQ(pickup->y, p.y);
    EXPECT_EQ(pickup->kind, 1);
    EXPECT_EQ(pickup->amount, 55);
    EXPECT_EQ(status_message, "Dodano paczkę"_pl);
}

// [page "Trójkąt"]

std::function<void(PlacementPoint)> check_triangle(int8_t material, std::string_view message) {
    return [material, message](PlacementPoint p) {
        const TriangleRecord* t = newest(triangle_list);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x1, p.x);
        EXPECT_EQ(t->y1, p.y);
        EXPECT_EQ(t->x2, p.x + 50);
        EXPECT_EQ(t->y2, p.y + 5);
        EXPECT_EQ(t->x3, p.x + 5);
        EXPECT_EQ(t->y3, p.y + 50);
        if (material == 2) {
            // Water starts at frame 2; every drawn frame may turn it to 2 to 6.
            EXPECT_GE(t->material, 2);
            EXPECT_LE(t->material, 6);
        } else {
            EXPECT_EQ(t->material, material);
        }
        EXPECT_EQ(t->spare_25, 0.0f);
        EXPECT_EQ(status_message, message);
    };
}

int32_t triangle_count() {
    return count_list(triangle_list);
}

AddButtonCase triangle_row(const char* name, int y, std::string_view label, int8_t material,
                           std::string_view message) {
    return {name,
            3,
            label,
            10,
            y,
            "triangle_list",
            nothing_to_set,
            triangle_count,
            check_triangle(material, message)};
}

// [page "Teren"]

// The set is chosen through the list's scroll; the page reads the selection
// in the next frame, before the press.
std::function<void(GameHarness&)> choose_terrain_set(int32_t set) {
    return [set](GameHarness&) { list_scroll = float(set); };
}

// A piece of the chosen set at the point with the next free number (in a
// map that never lost a piece: the count) and the size of its ground image.
std::function<void(PlacementPoint)> check_terrain_piece(int32_t set) {
    return [set](PlacementPoint p) {
        ASSERT_GE(terrain_set_count, set) << "the shipped terrain sets are missing";
        const TerrainPieceRecord* piece = newest(terrain_piece_list);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->x, p.x);
        EXPECT_EQ(piece->y, p.y);
        EXPECT_EQ(piece->piece_id, float(count_list(terrain_piece_list)));
        const int ground = int(piece->piece_id) + 1000;
        EXPECT_GT(pf::sprite_width(ground), 0);
        EXPECT_EQ(piece->width, float(pf::sprite_width(ground)));
        EXPECT_EQ(piece->height, float(pf::sprite_height(ground)));
        EXPECT_EQ(terrain_set_name, terrain_set_names[size_t(set)]);
        EXPECT_EQ(status_message, "Dodano teren"_pl);
    };
}

AddButtonCase terrain_row(const char* name, int32_t set) {
    return {name,
            2,
            " Dodaj ",
            170,
            60,
            "terrain_piece_list",
            choose_terrain_set(set),
            [] { return count_list(terrain_piece_list); },
            check_terrain_piece(set)};
}

// [page "Ozdobki"]

constexpr int16_t DECORATION_ANGLE = 30;
constexpr uint8_t DECORATION_ALPHA = 200;

std::function<void(GameHarness&)> set_decoration(int32_t layer) {
    return [layer](GameHarness&) {
        decoration_list_scroll = 1;
        decoration_layer_choice = layer;
        pending_decoration_angle = DECORATION_ANGLE;
        pending_decoration_alpha = DECORATION_ALPHA;
    };
}

std::function<void(PlacementPoint)> check_decoration(int32_t layer, std::string_view message) {
    return [layer, message](PlacementPoint p) {
        const DecorationSet set = layer == 0 ? back_decorations() : front_decorations();
        ASSERT_GE(set.last, 0);
        const size_t i = size_t(set.last);
        EXPECT_EQ(set.x[i], p.x);
        EXPECT_EQ(set.y[i], p.y);
        EXPECT_EQ(set.angle[i], DECORATION_ANGLE);
        EXPECT_EQ(set.alpha[i], DECORATION_ALPHA);
        EXPECT_EQ(set.image[i], 1);
        EXPECT_EQ(status_message, message);
    };
}

AddButtonCase decoration_row(const char* name, int32_t layer, const char* array,
                             std::string_view message) {
    return {name,
            8,
            " Dodaj ",
            170,
            60,
            array,
            set_decoration(layer),
            [layer] { return (layer == 0 ? back_decoration_last : front_decoration_last) + 1; },
            check_decoration(layer, message)};
}

// [page "Waypoint"]

void name_waypoint(GameHarness&) {
    pending_waypoint_name = "Brama";
}
// The add takes the pending name and empties it: only the first waypoint of
// a row is named, those after it get the emptied name.
void check_waypoint(PlacementPoint p) {
    ASSERT_GE(waypoint_last, 0);
    const size_t i = size_t(waypoint_last);
    EXPECT_EQ(waypoint_x[i], p.x);
    EXPECT_EQ(waypoint_y[i], p.y);
    EXPECT_EQ(waypoint_name[i], waypoint_last == 0 ? "Brama" : "");
    EXPECT_EQ(pending_waypoint_name, "");
    EXPECT_EQ(status_message, "Dodano Waypoint"_pl);
}

// [page "Żołnierz"]

// A new soldier goes to the dormant list; the next frame's pass wakes him
// near the view into the active list, where he still holds his point: the
// rule tests both lists, so the two rows below are one list.
int32_t soldier_count() {
    return count_list(soldier_list) + count_list(dormant_soldier_list);
}

template <class R>
const R* soldier_at(WorldList<R>& list, PlacementPoint p) {
    const R* found = nullptr;
    for (const R& s : list)
        if (s.x == p.x && s.y == p.y) found = &s;
    return found;
}

std::function<void(GameHarness&)> set_soldier(int32_t team, int32_t health) {
    return [team, health](GameHarness&) {
        pending_soldier_name = "Kowal";
        pending_soldier_team = team;
        pending_soldier_health = health;
    };
}

std::function<void(PlacementPoint)> check_soldier(int32_t team, int32_t health) {
    return [team, health](PlacementPoint p) {
        const DormantSoldierRecord* asleep = soldier_at(dormant_soldier_list, p);
        const SoldierRecord* awake = soldier_at(soldier_list, p);
        ASSERT_TRUE((asleep == nullptr) != (awake == nullptr)) << "one soldier at the point";
        const auto check = [&](const auto& s) {
            EXPECT_EQ(s.team, team);
            EXPECT_EQ(s.health, health);
            EXPECT_EQ(s.name.substr(0, 5), "Kowal");
        };
        if (asleep) check(*asleep);
        if (awake) check(*awake);
        EXPECT_EQ(status_message, "Dodano żołnierza"_pl);
    };
}

AddButtonCase soldier_row(const char* name, int32_t team, int32_t health) {
    return {name,
            4,
            " Dodaj "_pl,
            10,
            460,
            "soldier lists",
            set_soldier(team, health),
            soldier_count,
            check_soldier(team, health)};
}

// [page "helikopter"]

std::function<void(GameHarness&)> set_helicopter(const char* model) {
    return [model](GameHarness&) {
        pending_heli_model = model;
        pending_heli_health = 90;
    };
}

std::function<void(PlacementPoint)> check_helicopter(const char* model) {
    return [model](PlacementPoint p) {
        const HelicopterRecord* heli = newest(helicopter_list);
        ASSERT_NE(heli, nullptr);
        EXPECT_EQ(heli->x, p.x);
        EXPECT_EQ(heli->y, p.y);
        EXPECT_EQ(heli->model, model);
        EXPECT_EQ(heli->health, 90);
        EXPECT_EQ(heli->vertical_speed, 5.0f);
        EXPECT_EQ(heli->pilot_name, "Pusty");
        EXPECT_EQ(status_message, "Dodano helikopter"_pl);
    };
}

AddButtonCase helicopter_row(const char* name, const char* model) {
    return {name,
            5,
            " Dodaj "_pl,
            10,
            260,
            "helicopter_list",
            set_helicopter(model),
            [] { return count_list(helicopter_list); },
            check_helicopter(model)};
}

// The rows, page by page.
const std::vector<AddButtonCase> ADD_BUTTONS = {
    {"inne_mounted_gun", 7, " Dodaj Karabin maszynowy "_pl, 10, 60, "mounted_gun_list",
     nothing_to_set, [] { return count_list(mounted_gun_list); }, check_mounted_gun},
    {"inne_ladder", 7, " Dodaj drabinę "_pl, 10, 80, "ladder_list", set_ladder_size,
     [] { return count_list(ladder_list); }, check_ladder},
    {"inne_pickup", 7, " Dodaj "_pl, 10, 210, "pickup_list", set_rocket_pack,
     [] { return count_list(pickup_list); }, check_pickup},
    triangle_row("triangle_water", 60, " Dodaj trujkąt wody"_pl, 2, "Dodano trujkąt wody"_pl),
    triangle_row("triangle_rock", 80, " Dodaj trujkąt skały"_pl, 1, "Dodano trujkąt skały"_pl),
    triangle_row("triangle_grass", 100, " Dodaj trujkąt trawy"_pl, 7, "Dodano trujkąt trawy"_pl),
    triangle_row("triangle_ice", 120, " Dodaj trujkąt lód"_pl, 8, "Dodano trujkąt lód"_pl),
    triangle_row("triangle_sand", 140, " Dodaj trujkąt piasek"_pl, 9, "Dodano trujkąt piasek"_pl),
    triangle_row("triangle_stones", 160, " Dodaj trujkąt kamienie"_pl, 10,
                 "Dodano trujkąt kamienie"_pl),
    terrain_row("terrain_first_set", 1),
    terrain_row("terrain_second_set", 2),
    decoration_row("decoration_behind", 0, "back decorations", "Dodano ozdobę za postaciami"_pl),
    decoration_row("decoration_in_front", 1, "front decorations",
                   "Dodano ozdobę przed postaciami"_pl),
    {"waypoint", 6, " Dodaj "_pl, 10, 80, "waypoints", name_waypoint,
     [] { return waypoint_last + 1; }, check_waypoint},
    soldier_row("soldier_team_1", 1, 100),
    soldier_row("soldier_team_2", 2, 60),
    helicopter_row("helicopter_huey", "huey"),
    helicopter_row("helicopter_cobra", "cobra"),
};

LabelBox button_of(const AddButtonCase& c) {
    return label_box(c.x, c.y, text(c.label));
}

// The row's page open and set up, the pointer on its button, not pressed.
void prepare(GameHarness& game, const AddButtonCase& c) {
    choose_page(game, c.page);
    c.set_up(game);
    point_at(button_of(c));
    game.frame();
}

// Frames with the left button held on the row's button; it stays held.
void hold_frames(GameHarness& game, int frames) {
    hold_button(1);
    for (int i = 0; i < frames; ++i) game.frame();
}

class AddButtons : public testing::TestWithParam<AddButtonCase> {};

TEST_P(AddButtons, HeldWithoutMovingTheViewAddsOneAtTheCentreAndThenKeepsSilent) {
    const AddButtonCase& c = GetParam();
    ShippedGame game;
    open_editor_on_empty_world(game);
    scroll_x = -123;
    scroll_y = 45;
    prepare(game, c);
    const int32_t before = c.count();
    hold_frames(game, 1);
    ASSERT_EQ(c.count(), before + 1);
    // 1024 x 768: the centre (512, 384) of the screen less the scroll.
    c.check({635.0f, 339.0f});
    status_message = "-";
    hold_frames(game, 6);
    EXPECT_EQ(c.count(), before + 1);
    EXPECT_EQ(status_message, "-");  // a refusal says nothing
    release_button(1);
    game.frame();
    hold_frames(game, 2);  // pressed again at the same view
    EXPECT_EQ(c.count(), before + 1);
}

TEST_P(AddButtons, AViewOnePixelAwayTakesAnother) {
    const AddButtonCase& c = GetParam();
    ShippedGame game;
    open_editor_on_empty_world(game);
    prepare(game, c);
    const int32_t before = c.count();
    hold_frames(game, 2);
    c.check({512.0f, 384.0f});
    // The button stays held while the view moves: each new centre takes one.
    scroll_x -= 1;
    hold_frames(game, 3);
    EXPECT_EQ(c.count(), before + 2);
    c.check({513.0f, 384.0f});
    scroll_y += 1;
    hold_frames(game, 3);
    EXPECT_EQ(c.count(), before + 3);
    c.check({513.0f, 383.0f});
    // Back at the first view that point is taken again.
    scroll_x += 1;
    scroll_y -= 1;
    hold_frames(game, 2);
    EXPECT_EQ(c.count(), before + 3);
}

TEST_P(AddButtons, WithTheFreeCameraMovingEachFrameAlongTheWayTakesOne) {
    const AddButtonCase& c = GetParam();
    ShippedGame game;
    open_editor_on_empty_world(game);
    prepare(game, c);
    const int32_t before = c.count();
    hold_frames(game, 1);
    const float start_x = scroll_x;
    game.key_down(KEY_RIGHT);
    hold_frames(game, 3);
    game.key_up(KEY_RIGHT);
    hold_frames(game, 3);
    ASSERT_EQ(std::fabs(scroll_x - start_x), 90.0f);  // three frames of 30 pixels
    EXPECT_EQ(c.count(), before + 4);
    c.check(placement_point());
}

INSTANTIATE_TEST_SUITE_P(Pages, AddButtons, testing::ValuesIn(ADD_BUTTONS),
                         [](const auto& info) { return std::string(info.param.name); });

// The game takes the desktop's size for its screen; half of an odd width is
// a half pixel, kept in the new object's x.
class AddButtonsOnScreenWidth : public testing::TestWithParam<std::tuple<AddButtonCase, int>> {};

TEST_P(AddButtonsOnScreenWidth, TheCentreIsHalfTheWidthInFloatingPoint) {
    const auto& [c, width] = GetParam();
    pf::HeadlessConfig config;
    config.desktop_width = width;
    ShippedGame game(false, config);
    ASSERT_EQ(screen_width, width);
    open_editor_on_empty_world(game);
    prepare(game, c);
    hold_frames(game, 2);
    const float x = width == 1365 ? 682.5f : 683.0f;
    c.check({x, 384.0f});
}

INSTANTIATE_TEST_SUITE_P(Pages, AddButtonsOnScreenWidth,
                         testing::Combine(testing::ValuesIn(ADD_BUTTONS),
                                          testing::Values(1365, 1366)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_width_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// All buttons in turn at one view: the first of each list adds, every later
// one of the same list is refused in silence, and objects of other lists at
// the same point never stand in the way.
TEST(AddButtonsTogether, OnlyTheSameListRefusesAPointTaken) {
    ShippedGame game;
    open_editor_on_empty_world(game);
    std::vector<std::string_view> lists_used;
    for (const AddButtonCase& c : ADD_BUTTONS) {
        SCOPED_TRACE(c.name);
        prepare(game, c);
        const int32_t before = c.count();
        const text message_before = status_message;
        hold_frames(game, 3);
        release_button(1);
        game.frame();
        const bool list_used =
            std::find(lists_used.begin(), lists_used.end(), c.list) != lists_used.end();
        if (list_used) {
            EXPECT_EQ(c.count(), before);
            EXPECT_EQ(status_message, message_before);
        } else {
            EXPECT_EQ(c.count(), before + 1);
            c.check({512.0f, 384.0f});
            lists_used.push_back(c.list);
        }
    }
}

// [SECTION] list limits

// Records far from every view, none at a point that a row adds at.
constexpr float FAR_AWAY = -100000;

template <class R>
void fill_far(WorldList<R>& list, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        R& r = *add_element(list);
        r.x = FAR_AWAY;
        r.y = FAR_AWAY;
    }
}

struct LimitedList {
    std::string_view list;  // as the rows name it
    ListKind kind;
    void (*fill)(int32_t n);
};

const LimitedList LIMITED_LISTS[] = {
    {"mounted_gun_list", ListKind::MountedGuns, [](int32_t n) { fill_far(mounted_gun_list, n); }},
    {"ladder_list", ListKind::Ladders, [](int32_t n) { fill_far(ladder_list, n); }},
    {"pickup_list", ListKind::Pickups, [](int32_t n) { fill_far(pickup_list, n); }},
    {"triangle_list", ListKind::Triangles,
     [](int32_t n) {
         for (int32_t i = 0; i < n; ++i) {
             TriangleRecord& t = *add_element(triangle_list);
             t.x1 = t.x2 = t.x3 = FAR_AWAY;
             t.y1 = t.y2 = t.y3 = FAR_AWAY;
         }
     }},
    // All of one number, so that numbers stay free for the button.
    {"terrain_piece_list", ListKind::TerrainPieces,
     [](int32_t n) {
         fill_far(terrain_piece_list, n);
         for (TerrainPieceRecord& piece : terrain_piece_list) piece.piece_id = 1;
     }},
    {"soldier lists", ListKind::Soldiers, [](int32_t n) { fill_far(dormant_soldier_list, n); }},
    {"helicopter_list", ListKind::Helicopters, [](int32_t n) { fill_far(helicopter_list, n); }},
};

const LimitedList* limited_list(std::string_view list) {
    for (const LimitedList& l : LIMITED_LISTS)
        if (l.list == list) return &l;
    return nullptr;
}

std::vector<AddButtonCase> rows_of_limited_lists() {
    std::vector<AddButtonCase> rows;
    for (const AddButtonCase& c : ADD_BUTTONS)
        if (limited_list(c.list)) rows.push_back(c);
    return rows;
}

class AddButtonsAtTheLimit : public testing::TestWithParam<AddButtonCase> {};

// One short of its list's limit a button adds; at the limit it adds nothing
// more and says so, so that every map the editor makes loads whole.
TEST_P(AddButtonsAtTheLimit, AddUpToTheLimitAndThenRefuseWithAMessage) {
    const AddButtonCase& c = GetParam();
    const LimitedList& l = *limited_list(c.list);
    const int32_t limit = list_limit(l.kind);
    ShippedGame game;
    open_editor_on_empty_world(game);
    prepare(game, c);
    l.fill(limit - 1 - c.count());
    hold_frames(game, 1);
    ASSERT_EQ(c.count(), limit);
    EXPECT_NE(status_message, "Brak miejsca: nie można dodać więcej"_pl);
    scroll_x -= 1;  // a free point
    hold_frames(game, 1);
    EXPECT_EQ(c.count(), limit);
    EXPECT_EQ(status_message, "Brak miejsca: nie można dodać więcej"_pl);
}

INSTANTIATE_TEST_SUITE_P(Pages, AddButtonsAtTheLimit, testing::ValuesIn(rows_of_limited_lists()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
