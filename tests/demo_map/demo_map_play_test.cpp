// The shipped demo map in play: the real game runs on it, and the game's own
// save of it reads back as the same world.
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/demo_map/shipped_map.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_folder.h"

namespace {

bool player_in_soldier_list() {
    for (const SoldierRecord& s : soldier_list)
        if (s.name == player_name) return true;
    return false;
}

// Neither won nor lost in the first frames: a mission that relied on enemies
// who go dormant off the screen (and come back behind the player) would be
// won in the second.
TEST(DemoMapPlay, TheMissionIsNeitherWonNorLostAtTheStart) {
    GameHarness game(demo_test::shipped_config());
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.frames(5), 5);
    EXPECT_TRUE(pf::recorded_messages().empty());
    EXPECT_TRUE(player_in_soldier_list());
}

TEST(DemoMapPlay, TheGameRuns200FramesOnIt) {
    GameHarness game(demo_test::shipped_config());
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.frames(200), 200);
    for (const pf::RecordedMessage& m : pf::recorded_messages())
        ADD_FAILURE() << "message box " << m.title << ": " << m.text;
    EXPECT_TRUE(player_in_soldier_list());
}

// --- The first shot of the mission.

// The ruined house at the west edge: the westernmost terrain piece.
const TerrainPieceRecord* ruined_house() {
    const TerrainPieceRecord* west = nullptr;
    for (const TerrainPieceRecord& p : terrain_piece_list)
        if (!west || p.x < west->x) west = &p;
    return west;
}

const SoldierRecord* player_soldier() {
    for (const SoldierRecord& s : soldier_list)
        if (s.name == player_name) return &s;
    return nullptr;
}

// Moves the pointer towards where the player's aim still misses the point
// (x, y). Half the miss at a time: where the camera is held at the map's edge
// the aim follows the pointer one to one, elsewhere the view moves with the
// pointer and the aim twice as fast.
struct Pointer {
    int x = 512, y = 384;
    void aim_at(const SoldierRecord& s, float tx, float ty) {
        x += int(tx - s.aim_x) / 2;
        y += int(ty - s.aim_y) / 2;
        pf::script_mouse_position(x, y);
    }
};

// A point of the house: fractions of its box across and down.
struct HouseSpot {
    const char* name;
    float across, down;
};
void PrintTo(const HouseSpot& s, std::ostream* os) {
    *os << s.name;
}

class FirstShot : public ::testing::TestWithParam<HouseSpot> {};

// The player turns round at the start and fires the bazooka at the house; the
// rocket must not burst on the supplies he stands by and kill him.
TEST_P(FirstShot, ABazookaShotAtTheRuinedHouseLeavesThePlayerAlive) {
    GameHarness game(demo_test::shipped_config());
    ASSERT_TRUE(game.started());
    const TerrainPieceRecord* house = ruined_house();
    ASSERT_NE(house, nullptr);
    const float x = house->x + house->width * GetParam().across;
    const float y = house->y + house->height * GetParam().down;

    // A weapon is taken once the one in hand is ready, and fired once ready
    // in its turn.
    constexpr int KEY_BAZOOKA = 3;  // "2"
    const SoldierRecord* player = player_soldier();
    ASSERT_NE(player, nullptr);
    int frames = 0;
    while (player->weapon_ready < 100 && frames++ < 200) ASSERT_TRUE(game.frame());
    game.tap(KEY_BAZOOKA);
    player = player_soldier();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->weapon, 2);
    Pointer pointer;
    for (int i = 0; i < 20; ++i) {
        pointer.aim_at(*player, x, y);
        ASSERT_TRUE(game.frame());
    }
    pf::script_mouse_button(1, true);
    frames = 0;
    while (count_list(rocket_list) == 0 && frames < 300 && game.frame()) {
        pointer.aim_at(*player, x, y);
        ++frames;
    }
    pf::script_mouse_button(1, false);
    EXPECT_NEAR(player->aim_x, x, 2);
    EXPECT_NEAR(player->aim_y, y, 2);
    ASSERT_EQ(count_list(rocket_list), 1) << "no rocket after " << frames << " frames";
    ASSERT_EQ(rocket_list.begin()->owner_name, player_name);

    // The rocket's flight to the house and the explosion's whole life.
    const int8_t health = player->health;
    EXPECT_EQ(game.frames(150), 150);
    EXPECT_TRUE(pf::recorded_messages().empty());
    player = player_soldier();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(int(player->health), int(health)) << "the blast reached him";
}

INSTANTIATE_TEST_SUITE_P(
    RuinedHouse, FirstShot,
    ::testing::Values(HouseSpot{"GroundFloor", 0.5f, 0.85f}, HouseSpot{"Middle", 0.5f, 0.6f},
                      HouseSpot{"UpperFloor", 0.5f, 0.35f}, HouseSpot{"Breach", 0.9f, 0.5f},
                      HouseSpot{"DoorSide", 0.1f, 0.9f}),
    [](const ::testing::TestParamInfo<HouseSpot>& info) { return std::string(info.param.name); });

// --- A copy of the world's stored state, to compare a load with.

template <class S>
auto stored(const S& s) {
    return std::make_tuple(s.x, s.y, s.vertical_speed, s.name, s.helmet, s.backpack, s.health,
                           s.rockets, s.weapon, s.inaccuracy, s.has_parachute, s.team, s.important,
                           s.destination_x, s.has_machine_gun, s.has_shotgun, s.has_pistol,
                           s.has_rifle, s.riding_in, s.pose, s.anim_frame, s.guided_missiles,
                           s.spare_62, s.grenades, s.reload_timer, s.route_id, s.route_step);
}
auto stored(const HelicopterRecord& h) {
    return std::make_tuple(h.x, h.y, h.vertical_speed, h.horizontal_speed, h.tilt, h.health,
                           h.rockets, h.rocket_reload, h.accuracy, h.pilot_name, h.aim_x, h.aim_y,
                           h.team, h.target_name, h.has_target, h.destination_x, h.gun_x, h.gun_y,
                           h.gun_angle, h.has_pilot, h.facing_left, h.model, h.guided_missiles,
                           h.guided_reload, h.spare_67);
}
auto stored(const TriangleRecord& t) {
    return std::make_tuple(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3, t.material, t.spare_25);
}
auto stored(const TerrainPieceRecord& p) {
    return std::make_tuple(p.x, p.y, p.piece_id, p.width, p.height);
}
auto stored(const PickupRecord& p) {
    return std::make_tuple(p.x, p.y, p.amount, p.kind);
}
auto stored(const MountedGunRecord& g) {
    return std::make_tuple(g.tilt, g.x, g.y, g.gun_angle);
}
auto stored(const LadderRecord& l) {
    return std::make_tuple(l.x, l.y, l.width, l.height);
}

template <class Record>
auto stored_list(WorldList<Record>& list) {
    std::vector<decltype(stored(std::declval<Record&>()))> out;
    for (Record& r : list) out.push_back(stored(r));
    return out;
}

struct Snapshot {
    std::string header;
    decltype(stored_list(soldier_list)) soldiers;
    decltype(stored_list(dormant_soldier_list)) dormant;
    decltype(stored_list(helicopter_list)) helicopters;
    decltype(stored_list(triangle_list)) triangles;
    decltype(stored_list(terrain_piece_list)) pieces;
    decltype(stored_list(pickup_list)) pickups;
    decltype(stored_list(mounted_gun_list)) guns;
    decltype(stored_list(ladder_list)) ladders;
    std::vector<std::tuple<float, float, text>> waypoints;
    std::vector<std::pair<int, int>> links;
    std::vector<std::tuple<float, float, int16_t, int16_t, uint8_t, int>> decorations;
    std::vector<float> route_cells;
    std::vector<std::vector<uint32_t>> piece_pixels;

    static Snapshot take() {
        Snapshot s;
        s.header = map_name + "|" + std::to_string(scroll_x) + "|" + std::to_string(scroll_y) +
                   "|" + std::to_string(map_width) + "|" + std::to_string(map_height) + "|" +
                   std::to_string(mouse_x) + "|" + std::to_string(mouse_y) + "|" + player_name +
                   "|" + followed_unit_name;
        s.soldiers = stored_list(soldier_list);
        s.dormant = stored_list(dormant_soldier_list);
        s.helicopters = stored_list(helicopter_list);
        s.triangles = stored_list(triangle_list);
        s.pieces = stored_list(terrain_piece_list);
        s.pickups = stored_list(pickup_list);
        s.guns = stored_list(mounted_gun_list);
        s.ladders = stored_list(ladder_list);
        for (int i = 0; i <= waypoint_last; ++i) {
            s.waypoints.emplace_back(waypoint_x[i], waypoint_y[i], waypoint_name[i]);
            for (int j = 0; j <= waypoint_last; ++j)
                if (waypoint_links.at(i, j)) s.links.emplace_back(i, j);
        }
        for (int i = 0; i <= back_decoration_last; ++i)
            s.decorations.emplace_back(back_decoration_x[i], back_decoration_y[i],
                                       back_decoration_angle[i], back_decoration_image[i],
                                       back_decoration_alpha[i], 0);
        for (int i = 0; i <= front_decoration_last; ++i)
            s.decorations.emplace_back(front_decoration_x[i], front_decoration_y[i],
                                       front_decoration_angle[i], front_decoration_image[i],
                                       front_decoration_alpha[i], 1);
        auto routes = [&](const auto& soldier) {
            for (int k = 0; k <= soldier.route_step; ++k)
                s.route_cells.push_back(route_table.at(soldier.route_id, k));
        };
        for (const SoldierRecord& soldier : soldier_list) routes(soldier);
        for (const DormantSoldierRecord& soldier : dormant_soldier_list) routes(soldier);
        for (const TerrainPieceRecord& p : terrain_piece_list)
            for (int layer = 1; layer <= 4; ++layer) {
                const int sprite = int(p.piece_id) + layer * TERRAIN_IMAGE_BAND;
                std::vector<uint32_t> pixels;
                for (int y = 0; y < pf::sprite_height(sprite); ++y)
                    for (int x = 0; x < pf::sprite_width(sprite); ++x)
                        pixels.push_back(pf::sprite_pixel(sprite, x, y));
                s.piece_pixels.push_back(std::move(pixels));
            }
        return s;
    }
};

TEST(DemoMapPlay, ASaveOfTheLoadedMapReadsBackTheSame) {
    GameHarness game(demo_test::shipped_config());
    ASSERT_TRUE(game.started());
    const Snapshot loaded = Snapshot::take();

    test_support::TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    ASSERT_TRUE(write_map_file(folder.path + "demo"));
    // The shipped file is the writer's own output, so saving what it loads
    // writes it again line for line.
    EXPECT_EQ(test_support::read_host_file(folder.path + "demo.dat"),
              test_support::read_host_file(demo_test::build_folder() + "mapy/demo.dat"));

    ASSERT_TRUE(read_map_file(folder.path + "demo"));
    const Snapshot reloaded = Snapshot::take();
    EXPECT_EQ(reloaded.header, loaded.header);
    EXPECT_TRUE(reloaded.soldiers == loaded.soldiers);
    EXPECT_TRUE(reloaded.dormant == loaded.dormant);
    EXPECT_TRUE(reloaded.helicopters == loaded.helicopters);
    EXPECT_TRUE(reloaded.triangles == loaded.triangles);
    EXPECT_TRUE(reloaded.pieces == loaded.pieces);
    EXPECT_TRUE(reloaded.pickups == loaded.pickups);
    EXPECT_TRUE(reloaded.guns == loaded.guns);
    EXPECT_TRUE(reloaded.ladders == loaded.ladders);
    EXPECT_TRUE(reloaded.waypoints == loaded.waypoints);
    EXPECT_TRUE(reloaded.links == loaded.links);
    EXPECT_TRUE(reloaded.decorations == loaded.decorations);
    EXPECT_TRUE(reloaded.route_cells == loaded.route_cells);
    EXPECT_TRUE(reloaded.piece_pixels == loaded.piece_pixels);
}

}  // namespace
