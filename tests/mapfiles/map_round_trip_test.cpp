// A save followed by a load gives back the same world, but for the rounding
// of floats, the blanks around texts and the fields that are not stored.
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <tuple>

#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

// Every field of each record, in declaration order (not file order), runtime
// fields included.
template <class S>
auto soldier_fields(S& s) {
    // std::tie gives references, so the tuple both reads and writes the record. The template
    // serves both soldier record types, which share these member names.
    return std::tie(s.x, s.y, s.vertical_speed, s.helmet, s.backpack, s.health, s.rockets,
                    s.burst_cooldown, s.weapon, s.weapon_ready, s.inaccuracy, s.name, s.aim_x,
                    s.aim_y, s.has_parachute, s.team, s.burst_shots_left, s.target_name,
                    s.has_target, s.important, s.destination_x, s.has_machine_gun, s.has_shotgun,
                    s.has_pistol, s.has_rifle, s.riding_in, s.pose, s.anim_frame, s.guided_missiles,
                    s.spare_62, s.grenades, s.reload_timer, s.route_id, s.route_step);
}
auto fields(SoldierRecord& s) {
    return soldier_fields(s);
}
auto fields(DormantSoldierRecord& s) {
    return soldier_fields(s);
}
auto fields(HelicopterRecord& h) {
    return std::tie(h.x, h.y, h.vertical_speed, h.horizontal_speed, h.tilt, h.health, h.rockets,
                    h.rocket_reload, h.accuracy, h.pilot_name, h.aim_x, h.aim_y, h.team,
                    h.target_name, h.has_target, h.destination_x, h.has_pilot, h.gun_x, h.gun_y,
                    h.gun_angle, h.facing_left, h.model, h.passengers, h.guided_missiles,
                    h.guided_reload, h.spare_67);
}
auto fields(TriangleRecord& r) {
    return std::tie(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.material, r.spare_25);
}
auto fields(TerrainPieceRecord& r) {
    return std::tie(r.x, r.y, r.piece_id, r.width, r.height);
}
auto fields(BulletRecord& r) {
    return std::tie(r.x, r.y, r.team, r.vx, r.vy);
}
auto fields(ExplosionRecord& r) {
    return std::tie(r.x, r.y, r.angle, r.frame);
}
auto fields(CorpseRecord& r) {
    return std::tie(r.x, r.y, r.variant, r.age);
}
auto fields(RocketRecord& r) {
    return std::tie(r.x, r.y, r.angle, r.flies_right, r.owner_name, r.team, r.vx, r.vy);
}
auto fields(PickupRecord& r) {
    return std::tie(r.x, r.y, r.amount, r.kind);
}
auto fields(SmokeRecord& r) {
    return std::tie(r.x, r.y, r.life);
}
auto fields(BloodDropRecord& r) {
    return std::tie(r.x, r.y, r.direction, r.vertical_speed);
}
auto fields(MountedGunRecord& r) {
    return std::tie(r.tilt, r.x, r.y, r.gun_angle);
}
auto fields(LadderRecord& r) {
    return std::tie(r.x, r.y, r.width, r.height);
}
auto fields(GuidedMissileRecord& r) {
    return std::tie(r.x, r.y, r.heading, r.team);
}

template <class F, class Tuple>
void each(F&& f, Tuple&& t) {
    // Calls f on each tuple element in order through a fold over the comma operator. The elements
    // are references, so f can change the record.
    std::apply([&](auto&... v) { (f(v), ...); }, t);
}

// Texts that a file line can hold, keywords among them: value lines are
// never taken for keywords.
const char* const TEXTS[] = {"Varnel",     "  spacje  ",        " ",       "",   "kolo", "teren",
                             "Checkpoint", "\xAF\xF3\xB3nierz", "\ttab\t", "$1F"};

struct RandomFill {
    std::mt19937& rng;
    // Quarter steps keep every value exact in a float, since magnitudes up to 100000.75 need far
    // fewer than 24 mantissa bits. The .5 values are therefore true ties for the load's rounding.
    void operator()(float& f) const {
        static const float fractions[] = {0.0f, 0.25f, 0.5f, 0.75f};
        f = float(int(rng() % 200001) - 100000) + fractions[rng() % 4];
    }
    // Integers take the low bits of a 32-bit draw, so every value of the width can occur,
    // negatives included.
    void operator()(int8_t& v) const { v = int8_t(rng()); }
    void operator()(uint8_t& v) const { v = uint8_t(rng()); }
    void operator()(int16_t& v) const { v = int16_t(rng()); }
    void operator()(text& t) const { t = TEXTS[rng() % std::size(TEXTS)]; }
};

// Removes spaces only, not tabs, matching the reader, and an all-space text becomes empty; '
// spacje  ' gives 'spacje'.
std::string trimmed(const std::string& t) {
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

// What a load gives back of a stored value.
struct AsLoaded {
    // nearbyint uses the current rounding mode, nearest-even by default, so 10.5 gives 10 and 11.5
    // gives 12.
    void operator()(float& f) const { f = std::nearbyint(f); }
    void operator()(text& t) const { t = trimmed(t); }
    // Integers keep their exact value at their width, so they come back unchanged.
    template <class Int>
    void operator()(Int&) const {}
};

template <class Record>
void expect_same_fields(Record a, Record b, size_t record) {
    auto fa = fields(a);
    auto fb = fields(b);
    auto check = [&]<size_t I>(std::integral_constant<size_t, I>) {
        EXPECT_EQ(std::get<I>(fa), std::get<I>(fb))
            << "record " << record << ", field " << I << " in declaration order";
    };
    // A lambda called at once that expands check over indices 0 to the tuple size minus 1.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (check(std::integral_constant<size_t, I>{}), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
}

template <class S>
void soldier_route(S& s, std::mt19937& rng) {
    // route_id covers every row of route_table, 0 to 10010. route_step runs from -1 to 4, and with
    // -1 no cell is filled.
    s.route_id = int16_t(rng() % 10011);
    s.route_step = int16_t(int(rng() % 6) - 1);
    for (int k = 0; k <= s.route_step; ++k)
        route_table.at(s.route_id, k) = float(rng() % 1001) + 0.5f;
}
template <class S>
void clear_soldier_runtime(S& s) {
    // These fields come back zero or empty after a load, so the expected copy is cleared the same
    // way.
    s.burst_cooldown = s.weapon_ready = s.burst_shots_left = s.has_target = 0;
    s.aim_x = s.aim_y = 0;
    s.target_name.clear();
}

// Each kind bundles its list with two hooks. limit keeps random values inside what the world can
// hold, and not_stored clears, in the expected copy, what a load returns empty.
struct Soldiers {
    static WorldList<SoldierRecord>& list() { return soldier_list; }
    static void limit(SoldierRecord& s, std::mt19937& rng) { soldier_route(s, rng); }
    static void not_stored(SoldierRecord& s) { clear_soldier_runtime(s); }
};
struct DormantSoldiers {
    static WorldList<DormantSoldierRecord>& list() { return dormant_soldier_list; }
    static void limit(DormantSoldierRecord& s, std::mt19937& rng) { soldier_route(s, rng); }
    static void not_stored(DormantSoldierRecord& s) { clear_soldier_runtime(s); }
};
struct Helicopters {
    static WorldList<HelicopterRecord>& list() { return helicopter_list; }
    static void limit(HelicopterRecord&, std::mt19937&) {}
    // passengers comes back 0 after a load.
    static void not_stored(HelicopterRecord& h) { h.passengers = 0; }
};
struct TerrainPieces {
    static WorldList<TerrainPieceRecord>& list() { return terrain_piece_list; }
    // Pieces numbered like the editor numbers them, so that their images stay
    // inside the sprites a load frees.
    static void limit(TerrainPieceRecord& r, std::mt19937& rng) {
        r.piece_id = float(1 + rng() % 999);
    }
    static void not_stored(TerrainPieceRecord&) {}
};
// Kinds with no limits and no lost fields, where only rounding and trimming separate what is
// written from what is read.
template <class Record, WorldList<Record>& List>
struct Plain {
    static WorldList<Record>& list() { return List; }
    static void limit(Record&, std::mt19937&) {}
    static void not_stored(Record&) {}
};

using Kinds =
    ::testing::Types<Soldiers, DormantSoldiers, Plain<BulletRecord, bullet_list>,
                     Plain<ExplosionRecord, explosion_list>, Plain<CorpseRecord, corpse_list>,
                     Plain<RocketRecord, rocket_list>, Plain<PickupRecord, pickup_list>,
                     Plain<SmokeRecord, smoke_list>, Plain<BloodDropRecord, blood_list>,
                     Plain<MountedGunRecord, mounted_gun_list>, Helicopters, TerrainPieces,
                     Plain<TriangleRecord, triangle_list>, Plain<LadderRecord, ladder_list>,
                     Plain<GuidedMissileRecord, guided_missile_list>>;

// Names each typed test after its record type without the Record suffix, so SmokeRecord gives
// Smoke.
struct KindNames {
    template <class Kind>
    static std::string GetName(int) {
        using Record = std::remove_reference_t<decltype(*Kind::list().begin())>;
        std::string name = ::testing::internal::GetTypeName<Record>();
        return name.substr(0, name.find("Record"));
    }
};

template <class Kind>
class RoundTrip : public ::testing::Test {};
TYPED_TEST_SUITE(RoundTrip, Kinds, KindNames);

TYPED_TEST(RoundTrip, SaveThenLoadGivesTheSameList) {
    using Record = std::remove_reference_t<decltype(*TypeParam::list().begin())>;
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(2024);
    std::vector<Record> expected;
    for (int i = 0; i < 12; ++i) {
        Record& r = *add_element(TypeParam::list());
        // Random values fill every field, then the kind's limits apply. e is the copy reduced to
        // what a load gives back.
        each(RandomFill{rng}, fields(r));
        TypeParam::limit(r, rng);
        Record e = r;
        each(AsLoaded{}, fields(e));
        TypeParam::not_stored(e);
        expected.push_back(e);
    }
    // The route cells of every soldier, as a load gives them back.
    std::vector<float> cells;
    // Only the soldier kinds have route_step. Cells are captured after all records exist, because
    // a later soldier can overwrite an earlier one's cells.
    if constexpr (requires(Record r) { r.route_step; }) {
        for (const Record& s : expected)
            for (int k = 0; k <= s.route_step; ++k)
                cells.push_back(std::nearbyint(route_table.at(s.route_id, k)));
    }

    ASSERT_TRUE(write_map_file("save\\round"));
    clear_list(TypeParam::list());
    // One default record is left in the list, so a load that appended rather than replaced would
    // show one record too many.
    add_element(TypeParam::list());
    ASSERT_TRUE(read_map_file("save\\round"));

    const std::vector<Record> loaded = maptest::list_records(TypeParam::list());
    ASSERT_EQ(loaded.size(), expected.size());
    // Records are compared position by position, so the load must keep file order.
    for (size_t i = 0; i < loaded.size(); ++i) expect_same_fields(loaded[i], expected[i], i);
    if constexpr (requires(Record r) { r.route_step; }) {
        std::vector<float> cells_back;
        for (const Record& s : expected)
            for (int k = 0; k <= s.route_step; ++k)
                cells_back.push_back(route_table.at(s.route_id, k));
        // Each route cell must read back as the nearest-even rounding of its .5 value.
        EXPECT_EQ(cells_back, cells);
    }
}

TEST(RoundTrip, RoundsFloatsToTheNearestEven) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    SoldierRecord* s = add_element(soldier_list);
    // Ties go to the even neighbour: 10.5 to 10, 11.5 to 12 and -2.5 to -2. 4.6 rounds to 5, and
    // -0.4 rounds to zero, which must come back as +0, not -0.
    s->x = 10.5f;
    s->y = 11.5f;
    s->vertical_speed = -2.5f;
    s->pose = 1.0f;
    s->anim_frame = 4.6f;
    s->destination_x = -0.4f;
    // Spaces around texts are lost, so '  Varnel ' returns as Varnel and ' ' returns empty.
    s->name = "  Varnel ";
    s->riding_in = " ";  // jumped out
    ASSERT_TRUE(write_map_file("save\\round"));
    ASSERT_TRUE(read_map_file("save\\round"));
    ASSERT_EQ(count_list(soldier_list), 1);
    const SoldierRecord& back = *soldier_list.begin();
    EXPECT_EQ(back.x, 10.0f);
    EXPECT_EQ(back.y, 12.0f);
    EXPECT_EQ(back.vertical_speed, -2.0f);
    EXPECT_EQ(back.pose, 1.0f);
    EXPECT_EQ(back.anim_frame, 5.0f);
    EXPECT_EQ(back.destination_x, 0.0f);
    EXPECT_FALSE(std::signbit(back.destination_x));
    EXPECT_EQ(back.name, "Varnel");
    EXPECT_EQ(back.riding_in, "");
}

TEST(RoundTrip, KeepsTheHeaderWaypointsLinksDecorationsAndRoutes) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(7);
    map_name = " Wyspa ";
    // Header texts are trimmed and header floats rounded like record fields: -1234.5 gives -1234
    // and 77.5 gives 78.
    scroll_x = -1234.5f;
    scroll_y = 77.5f;
    map_width = 40000;
    map_height = 2000;
    mouse_x = 640;
    mouse_y = 480;
    player_name = "Varnel";
    followed_unit_name = "Pilot";
    waypoint_last = 40;
    for (int i = 0; i <= waypoint_last; ++i) {
        RandomFill{rng}(waypoint_x[i]);
        RandomFill{rng}(waypoint_y[i]);
        RandomFill{rng}(waypoint_name[i]);
    }
    // 60 random link cells among waypoints 0 to 40; a repeated draw just sets a cell again.
    for (int n = 0; n < 60; ++n) waypoint_links.at(rng() % 41, rng() % 41) = 1;
    back_decoration_last = 9;
    front_decoration_last = 20;
    // Back decorations 0 to 9 and front decorations 0 to 20 are filled in one loop.
    for (int i = 0; i <= 20; ++i) {
        RandomFill fill{rng};
        if (i <= 9) {
            fill(back_decoration_x[i]), fill(back_decoration_y[i]);
            fill(back_decoration_angle[i]), fill(back_decoration_image[i]);
            fill(back_decoration_alpha[i]);
        }
        fill(front_decoration_x[i]), fill(front_decoration_y[i]);
        fill(front_decoration_angle[i]), fill(front_decoration_image[i]);
        fill(front_decoration_alpha[i]);
    }
    SoldierRecord* s = add_element(soldier_list);
    s->route_id = 10010;
    s->route_step = 1000;  // the whole last row
    // Row 10010 is the last row, and steps 0 to 1000 fill it, which tests both ends of
    // route_table.
    for (int k = 0; k <= 1000; ++k) route_table.at(10010, k) = float(rng() % 1001);

    // What the load must give back, copied before the world is changed.
    const float wx[2] = {waypoint_x[0], waypoint_x[40]};
    // The name is compared in trimmed form, since the load drops surrounding spaces.
    const text wname40 = trimmed(waypoint_name[40]);
    std::vector<int8_t> links;
    for (int a = 0; a <= 40; ++a)
        for (int b = 0; b <= 40; ++b) links.push_back(waypoint_links.at(a, b));
    // Back entries 0 to 9, then front entries 0 to 20, as a load gives them back.
    auto decoration_values = [] {
        // Reads the globals each time it is called, so the same lambda gives the expected values
        // now and the loaded ones later. x and y are rounded here because the load rounds them.
        std::vector<int> v;
        for (int i = 0; i <= 9; ++i)
            v.insert(v.end(), {int(std::nearbyint(back_decoration_x[i])),
                               int(std::nearbyint(back_decoration_y[i])), back_decoration_angle[i],
                               back_decoration_image[i], back_decoration_alpha[i]});
        for (int i = 0; i <= 20; ++i)
            v.insert(v.end(),
                     {int(std::nearbyint(front_decoration_x[i])),
                      int(std::nearbyint(front_decoration_y[i])), front_decoration_angle[i],
                      front_decoration_image[i], front_decoration_alpha[i]});
        return v;
    };
    const std::vector<int> decorations = decoration_values();
    std::vector<float> row;
    for (int k = 0; k <= 1000; ++k) row.push_back(route_table.at(10010, k));

    ASSERT_TRUE(write_map_file("save\\round"));
    // The row and the name are spoiled after writing, so the checks below can pass only if the
    // read restores them.
    for (int k = 0; k <= 1000; ++k) route_table.at(10010, k) = -5;
    map_name.clear();
    ASSERT_TRUE(read_map_file("save\\round"));

    EXPECT_EQ(map_name, "Wyspa");
    EXPECT_EQ(scroll_x, -1234.0f);
    EXPECT_EQ(scroll_y, 78.0f);
    EXPECT_EQ(map_width, 40000.0f);
    EXPECT_EQ(map_height, 2000.0f);
    EXPECT_EQ(mouse_x, 640);
    EXPECT_EQ(mouse_y, 480);
    EXPECT_EQ(followed_unit_name, "Pilot");
    EXPECT_EQ(waypoint_last, 40);
    EXPECT_EQ(waypoint_x[0], std::nearbyint(wx[0]));
    EXPECT_EQ(waypoint_x[40], std::nearbyint(wx[1]));
    EXPECT_EQ(waypoint_name[40], wname40);
    std::vector<int8_t> links_back;
    for (int a = 0; a <= 40; ++a)
        for (int b = 0; b <= 40; ++b) links_back.push_back(waypoint_links.at(a, b));
    EXPECT_EQ(links_back, links);
    EXPECT_EQ(back_decoration_last, 9);
    EXPECT_EQ(front_decoration_last, 20);
    EXPECT_EQ(decoration_values(), decorations);
    std::vector<float> row_back;
    for (int k = 0; k <= 1000; ++k) row_back.push_back(route_table.at(10010, k));
    EXPECT_EQ(row_back, row);
}

TEST(RoundTrip, GrenadesAreNeverStored) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    add_element(grenade_list)->x = 5;
    ASSERT_TRUE(write_map_file("save\\round"));
    // The written file has exactly nine lines, the header's, so the grenade added none.
    EXPECT_EQ(maptest::split_crlf(maptest::host_bytes(game, "save/round.dat")).size(), 9u);
    ASSERT_TRUE(read_map_file("save\\round"));
    EXPECT_EQ(count_list(grenade_list), 0);
}

}  // namespace
