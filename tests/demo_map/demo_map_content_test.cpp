// The shipped demo map, as the real start-up loads it: what a mission needs and
// what every system of the game will meet on it.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "platform/sprites.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "tests/demo_map/shipped_map.h"
#include "tests/support/game_harness.h"

namespace {

using demo_test::solid;

// One start of the game for the whole suite: these tests only read the world.
class ShippedMap : public ::testing::Test {
  protected:
    // The harness starts the game from the shipped configuration before the first test, filling
    // the global lists every test below reads.
    static void SetUpTestSuite() { game = new GameHarness(demo_test::shipped_config()); }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    // A failed start-up stops each test here instead of letting it read a world that was never
    // loaded.
    void SetUp() override { ASSERT_TRUE(game->started()); }
    static GameHarness* game;
};
GameHarness* ShippedMap::game = nullptr;

// The two record types differ, so f must take its record generically and use only fields both
// types have.
template <class F>
void each_soldier(F&& f) {
    for (SoldierRecord& s : soldier_list) f(s, "active");
    for (DormantSoldierRecord& s : dormant_soldier_list) f(s, "dormant");
}

// Searches only the active list and returns null when no active soldier carries player_name.
SoldierRecord* player() {
    for (SoldierRecord& s : soldier_list)
        if (s.name == player_name) return &s;
    return nullptr;
}

TEST_F(ShippedMap, TheStartUpLoadsIt) {
    EXPECT_EQ(map_name, "demo");
    EXPECT_EQ(map_width, 8000);
    EXPECT_EQ(map_height, 1600);
    EXPECT_EQ(player_name, "Varnel");
    EXPECT_EQ(followed_unit_name, "Varnel");
    EXPECT_EQ(mouse_x, 512);
    EXPECT_EQ(mouse_y, 384);
    EXPECT_GT(count_list(triangle_list), 100);
    EXPECT_GE(count_list(terrain_piece_list), 3);
    EXPECT_GE(count_list(ladder_list), 1);
    EXPECT_GE(count_list(mounted_gun_list), 1);
    EXPECT_GT(waypoint_last, 2);  // computer soldiers plan routes from four on
    EXPECT_GE(back_decoration_last, 0);
    EXPECT_GE(front_decoration_last, 0);
}

TEST_F(ShippedMap, HasEverySolidMaterialAndWater) {
    std::set<int> materials;
    for (const TriangleRecord& t : triangle_list) materials.insert(t.material);
    // Per the test name, 1 and 7 to 10 are the solid materials and 2 to 6 water, which only one of
    // needs to appear.
    for (int m : {1, 7, 8, 9, 10}) EXPECT_TRUE(materials.count(m)) << "material " << m;
    EXPECT_TRUE(std::any_of(materials.begin(), materials.end(), [](int m) {
        return m >= 2 && m <= 6;
    })) << "no water";
    for (int m : materials) EXPECT_TRUE(m >= 1 && m <= 10) << "undrawn material " << m;
}

// The mission is won in the first running frame in which no soldier of a team
// other than 1 stands before the player in soldier_list. A soldier who goes
// dormant off the screen comes back at the end of the list, so only important
// enemies (never dormant) keep the mission from being won after one frame.
TEST_F(ShippedMap, ThePlayerIsInTeam1BehindImportantEnemies) {
    int players = 0, enemies_before = 0, important_enemies_before = 0;
    bool seen_player = false;
    for (const SoldierRecord& s : soldier_list) {
        if (s.name == player_name) {
            ++players;
            seen_player = true;
            EXPECT_EQ(s.team, 1);
            EXPECT_GE(s.health, 0);
            continue;
        }
        // Soldiers after the player and his own team are skipped, so the counts hold only enemies
        // standing ahead of him.
        if (seen_player || s.team == 1) continue;
        ++enemies_before;
        if (s.important == 1) ++important_enemies_before;
        EXPECT_NE(s.team, 0) << s.name << ": a neutral before the player can never be beaten";
    }
    EXPECT_EQ(players, 1);
    EXPECT_GT(enemies_before, 0);
    EXPECT_GT(important_enemies_before, 0);
}

TEST_F(ShippedMap, EnemiesOfTeam2CarryEveryWeapon) {
    std::set<int> weapons;
    int paratroopers = 0;
    for (const SoldierRecord& s : soldier_list) {
        if (s.team != 2) continue;
        weapons.insert(s.weapon);
        // y + 32 is the bottom of a soldier's 32-pixel box, so a parachutist counts only when his
        // feet are above 600.
        if (s.has_parachute == 1 && s.y + 32 < 600) ++paratroopers;
    }
    // Weapon 6 is not required of this team.
    for (int w : {1, 2, 3, 4, 5, 7}) EXPECT_TRUE(weapons.count(w)) << "weapon " << w;
    EXPECT_GE(paratroopers, 1) << "no parachutist high in the sky";
}

TEST_F(ShippedMap, SoldiersAreReadyForTheirWeapons) {
    each_soldier([](const auto& s, const char* list) {
        SCOPED_TRACE(std::string(list) + " " + s.name);
        EXPECT_EQ(s.health, 100);
        EXPECT_EQ(s.pose, 0);
        EXPECT_EQ(s.anim_frame, 1);
        EXPECT_TRUE(s.helmet >= 0 && s.helmet <= 5);
        EXPECT_TRUE(s.backpack >= 0 && s.backpack <= 4);
        EXPECT_TRUE(s.riding_in.empty());
        // Each weapon code in hand needs its own gun flag set to 1 or a positive stock of its
        // ammunition; any other code fails.
        switch (s.weapon) {
            case 1:
                EXPECT_EQ(s.has_rifle, 1);
                break;
            case 2:
                EXPECT_GT(s.rockets, 0);
                break;
            case 3:
                EXPECT_EQ(s.has_machine_gun, 1);
                break;
            case 4:
                EXPECT_EQ(s.has_shotgun, 1);
                break;
            case 5:
                EXPECT_EQ(s.has_pistol, 1);
                break;
            case 6:
                EXPECT_GT(s.guided_missiles, 0);
                break;
            case 7:
                EXPECT_GT(s.grenades, 0);
                break;
            default:
                ADD_FAILURE() << "no weapon in hand";
        }
    });
    std::set<std::string> names;
    each_soldier([&](const auto& s, const char*) {
        // insert reports false on a repeated name, across both lists together.
        EXPECT_TRUE(names.insert(s.name).second) << "two soldiers named " << s.name;
    });
}

TEST_F(ShippedMap, EveryRouteWalksLinkedWaypoints) {
    int routed = 0;
    each_soldier([&](const auto& s, const char* list) {
        SCOPED_TRACE(std::string(list) + " " + s.name);
        EXPECT_GE(s.route_step, -1);
        // A route_step of -1 means no route; anything lower fails above.
        if (s.route_step < 0) return;
        ++routed;
        ASSERT_TRUE(s.route_id >= 0 && s.route_id <= ROUTE_ROW_LIMIT);
        ASSERT_LE(s.route_step, waypoint_last);
        // Cells 0 to route_step of the soldier's route row must be whole waypoint numbers in
        // range, each linked to the one before it.
        for (int k = 0; k <= s.route_step; ++k) {
            const float cell = route_table.at(s.route_id, k);
            ASSERT_EQ(cell, std::floor(cell)) << "cell " << k;
            ASSERT_TRUE(cell >= 0 && cell <= float(waypoint_last)) << "cell " << k;
            if (k > 0) {
                const int before = to_int32(route_table.at(s.route_id, k - 1));
                EXPECT_TRUE(demo_test::waypoints_linked(before, to_int32(cell)))
                    << "cells " << k - 1 << " and " << k;
            }
        }
        // The first waypoint he walks to is next to where he stands.
        const int first = to_int32(route_table.at(s.route_id, s.route_step));
        // The soldier's centre is taken at x + 12, y + 16, half of his 25 by 32 box.
        EXPECT_LT(std::hypot(waypoint_x[first] - (s.x + 12), waypoint_y[first] - (s.y + 16)), 800);
    });
    EXPECT_GT(routed, 0);

    // Every waypoint can be reached from every other one.
    std::vector<bool> reached(size_t(waypoint_last + 1), false);
    std::vector<int> queue{0};
    reached[0] = true;
    for (size_t head = 0; head < queue.size(); ++head)
        for (int j = 0; j <= waypoint_last; ++j)
            if (!reached[size_t(j)] && demo_test::waypoints_linked(queue[head], j)) {
                reached[size_t(j)] = true;
                queue.push_back(j);
            }
    EXPECT_EQ(int(queue.size()), waypoint_last + 1);
}

TEST_F(ShippedMap, EachHelicopterModelStandsEmpty) {
    std::set<std::string> models;
    float nearest = INFINITY;
    const SoldierRecord* varnel = player();
    ASSERT_NE(varnel, nullptr);
    for (const HelicopterRecord& h : helicopter_list) {
        SCOPED_TRACE(h.model);
        models.insert(h.model);
        EXPECT_EQ(h.pilot_name, "Pusty");
        EXPECT_EQ(h.has_pilot, 0);
        EXPECT_EQ(h.team, 0);
        EXPECT_EQ(h.health, 100);
        EXPECT_GT(h.rockets, 0);
        EXPECT_GT(h.guided_missiles, 0);
        EXPECT_TRUE(h.facing_left == 0 || h.facing_left == 1);
        // Distance from the centre of the 256-pixel helicopter box to the player's top-left
        // corner.
        nearest = std::min(nearest, std::hypot(h.x + 128 - varnel->x, h.y + 128 - varnel->y));
    }
    EXPECT_EQ(models, (std::set<std::string>{"cobra", "huey", "Schweizer"}));
    EXPECT_LT(nearest, 600) << "no helicopter near the player";
}

TEST_F(ShippedMap, PickupsAndLaddersAreUsable) {
    std::set<int> kinds;
    for (const PickupRecord& p : pickup_list) {
        kinds.insert(p.kind);
        EXPECT_GT(p.amount, 0);
    }
    // The kinds must be exactly 0 and 1, both present and nothing else.
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
    for (const LadderRecord& l : ladder_list) {
        EXPECT_GE(l.width, 25);  // a soldier's centre fits in it
        EXPECT_GE(l.height, 32);
    }
}

TEST_F(ShippedMap, DecorationsUseScannedImages) {
    ASSERT_GT(decoration_image_count, 0);
    // Entries 0 to last inclusive must name an image from 1 to the scanned count, be fully opaque,
    // and have a loaded sprite at the base plus that number.
    auto check = [](const FixedArray<int16_t>& image, const FixedArray<uint8_t>& alpha,
                    int32_t last) {
        for (int32_t i = 0; i <= last; ++i) {
            EXPECT_TRUE(image[i] >= 1 && image[i] <= decoration_image_count) << "entry " << i;
            EXPECT_EQ(alpha[i], 255) << "entry " << i;
            EXPECT_TRUE(pf::sprite_exists(DECORATION_SPRITE_BASE + image[i])) << "entry " << i;
        }
    };
    check(back_decoration_image, back_decoration_alpha, back_decoration_last);
    check(front_decoration_image, front_decoration_alpha, front_decoration_last);
}

TEST_F(ShippedMap, EveryTerrainPieceHasItsFourImages) {
    std::set<int> ids;
    for (const TerrainPieceRecord& p : terrain_piece_list) {
        const int id = to_int32(p.piece_id);
        // Sprites are found from the piece id, so two pieces with one id would draw the same
        // images.
        EXPECT_TRUE(ids.insert(id).second) << "pieces share the images of " << id;
        for (int layer = 1; layer <= 4; ++layer) {
            // Layer n of a piece is the sprite id + n bands; all four must exist at the piece's
            // own width and height.
            const int sprite = id + layer * TERRAIN_IMAGE_BAND;
            ASSERT_TRUE(pf::sprite_exists(sprite)) << "piece " << id << " layer " << layer;
            EXPECT_EQ(pf::sprite_width(sprite), p.width);
            EXPECT_EQ(pf::sprite_height(sprite), p.height);
        }
    }
}

TEST_F(ShippedMap, EveryObjectLiesInsideTheMap) {
    // The box must lie wholly in the map; points pass a width and height of 0.
    auto inside = [](float x, float y, float w, float h) {
        return x >= 0 && y >= 0 && x + w <= map_width && y + h <= map_height;
    };
    each_soldier(
        [&](const auto& s, const char*) { EXPECT_TRUE(inside(s.x, s.y, 25, 32)) << s.name; });
    for (const HelicopterRecord& h : helicopter_list)
        EXPECT_TRUE(inside(h.x, h.y, 256, 256)) << "model " << h.model;
    for (const TerrainPieceRecord& p : terrain_piece_list)
        EXPECT_TRUE(inside(p.x, p.y, p.width, p.height)) << "piece " << p.piece_id;
    for (const TriangleRecord& t : triangle_list)
        EXPECT_TRUE(inside(t.x1, t.y1, 0, 0) && inside(t.x2, t.y2, 0, 0) &&
                    inside(t.x3, t.y3, 0, 0));
    for (const PickupRecord& p : pickup_list) EXPECT_TRUE(inside(p.x, p.y, 16, 16));
    for (const MountedGunRecord& g : mounted_gun_list) EXPECT_TRUE(inside(g.x, g.y, 64, 64));
    for (const LadderRecord& l : ladder_list) EXPECT_TRUE(inside(l.x, l.y, l.width, l.height));
    for (int32_t i = 0; i <= waypoint_last; ++i)
        EXPECT_TRUE(inside(waypoint_x[i], waypoint_y[i], 0, 0)) << "waypoint " << i;
    for (int32_t i = 0; i <= back_decoration_last; ++i)
        EXPECT_TRUE(inside(back_decoration_x[i], back_decoration_y[i], 0, 0));
    for (int32_t i = 0; i <= front_decoration_last; ++i)
        EXPECT_TRUE(inside(front_decoration_x[i], front_decoration_y[i], 0, 0));
}

TEST_F(ShippedMap, NoSoldierStartsInsideSolidGround) {
    each_soldier([](const auto& s, const char* list) {
        SCOPED_TRACE(std::string(list) + " " + s.name);
        // Feet and body are tested against the triangles, and the body also against the terrain
        // pieces.
        EXPECT_FALSE(demo_test::feet_touch_triangles(s.x, s.y));
        EXPECT_FALSE(demo_test::body_touches_triangles(s.x, s.y));
        EXPECT_FALSE(demo_test::body_touches_pieces(s.x, s.y));
    });
}

// Under every column the ground (the lowest solid span; a rock shelf may
// overhang it) reaches from its surface down to the map's bottom without a
// hole, and its surface rises less than one pixel in two over a soldier's
// width wherever no ladder leads up.
TEST_F(ShippedMap, TheGroundIsContinuousAndWalkable) {
    constexpr float BODY = 25;
    std::vector<float> surface;
    for (int x = 0; x < int(map_width); ++x) {
        // Each column is sampled at its centre; the last span is the lowest, its end must reach
        // the map's bottom within 0.01, and its start is the surface.
        const auto spans = demo_test::solid_spans(float(x) + 0.5f);
        ASSERT_FALSE(spans.empty()) << "nothing under x " << x;
        EXPECT_GE(spans.back().second, map_height - 0.01f) << "a hole under x " << x;
        surface.push_back(spans.back().first);
    }
    auto ladder_at = [](float x) {
        for (const LadderRecord& l : ladder_list)
            if (l.x < x && x < l.x + l.width) return true;
        return false;
    };
    // Surfaces 25 columns apart may differ by less than 12.5: 1000 at x and 1013 at x + 25 is a
    // rise of 13, which needs a ladder over one of the two columns.
    for (size_t x = 0; x + size_t(BODY) < surface.size(); ++x) {
        const float rise = std::fabs(surface[x + size_t(BODY)] - surface[x]);
        if (rise >= BODY / 2) {
            EXPECT_TRUE(ladder_at(float(x)) || ladder_at(float(x) + BODY))
                << "a climb of " << rise << " at x " << x << " without a ladder";
        }
    }
}

// Every building stands with its floor level with the ground, and its west
// entrance is high enough for a soldier to walk in.
TEST_F(ShippedMap, BuildingFloorsAreLevelWithTheGround) {
    constexpr int ENTRANCE = 30;  // a column inside every set's west door
    for (const TerrainPieceRecord& p : terrain_piece_list) {
        const int sprite = to_int32(p.piece_id) + TERRAIN_IMAGE_BAND;
        const uint32_t key = pf::sprite_transparent_colour(sprite);
        int floor = int(p.height) - 1;
        while (floor > 0 && pf::sprite_pixel(sprite, ENTRANCE, floor - 1) != key) --floor;
        const float ground = demo_test::solid_spans(p.x + ENTRANCE + 0.5f).back().first;
        // The floor row, placed in the world, must be within one pixel of the ground surface at
        // the entrance column.
        EXPECT_NEAR(p.y + float(floor), ground, 1.0) << "piece " << p.piece_id;
        // The 33 rows above the floor must be transparent there, room for a soldier 32 pixels
        // tall.
        for (int row = floor - 33; row < floor; ++row)
            EXPECT_EQ(pf::sprite_pixel(sprite, ENTRANCE, row), key)
                << "piece " << p.piece_id << " row " << row;
    }
}

}  // namespace
