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
