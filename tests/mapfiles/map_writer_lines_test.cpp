// The exact lines that the writer puts into a .dat file. The expected lines
// are written out by hand from the file format, so a field written in the
// wrong place shows here even when the reader makes the same mistake.
#include <gtest/gtest.h>
#include <map>

#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

using maptest::Lines;

// Writes through the game's own path form, with a backslash and no extension, then reads the host
// file "save/golden.dat", so the writer adds ".dat" itself. The bytes are cut into lines at each
// CRLF.
Lines written_lines(const GameHarness& game) {
    EXPECT_TRUE(write_map_file("save\\golden"));
    return maptest::split_crlf(maptest::host_bytes(game, "save/golden.dat"));
}

// A template, so one filler serves both the active and the dormant soldier lists. Each stored
// field gets a value unlike the others, so a field written in the wrong slot shows as a wrong
// line.
template <class Soldier>
void fill_soldier(Soldier& s) {
    s.x = 100.5f;  // ties go to the even neighbour
    s.y = 101.5f;
    // -2.5 lies between -3 and -2 and comes out as -2, the even one, just as 101.5 above comes out
    // as 102.
    s.vertical_speed = -2.5f;
    s.health = -5;
    s.name = " Varnel ";  // written with its blanks
    s.helmet = 6;
    s.backpack = 7;
    s.rockets = 8;
    s.weapon = 9;
    s.inaccuracy = 10;
    s.has_parachute = 11;
    s.team = 12;
    s.important = 13;
    // 1400.25 is no tie and rounds to the nearest, 1400. Likewise 4.6 for anim_frame gives 5.
    s.destination_x = 1400.25f;
    s.has_machine_gun = 15;
    s.has_shotgun = 16;
    s.has_pistol = 17;
    s.has_rifle = 18;
    s.riding_in = "Huey19";
    s.pose = 20;
    s.anim_frame = 4.6f;
    s.guided_missiles = 22;
    s.spare_62 = 23;
    s.grenades = 24;
    s.reload_timer = 25;
    s.route_id = 26;
    // route_step 1 makes the writer give two route records, for steps 0 and 1, after the soldier's
    // own record.
    s.route_step = 1;
    // Not stored.
    s.burst_cooldown = 91;
    // These fields get values unlike any stored field, so writing any of them would add a line
    // that the expected list lacks.
    s.weapon_ready = 92;
    s.aim_x = 93;
    s.aim_y = 94;
    s.burst_shots_left = 95;
    s.target_name = "Cel";
    s.has_target = 1;
    // Row 26 is the soldier's route_id. 3.5 is a tie and is written as 4, and 7 is written as 7.
    route_table.at(26, 0) = 3.5f;
    route_table.at(26, 1) = 7;
}

// The lines fill_soldier's record must give: the keyword, 27 value lines, then one route record
// (row, step, waypoint) for each step from 0 to route_step. The route keyword is passed in, so the
// active and dormant cases each check their own route keyword.
Lines soldier_lines(const char* keyword, const char* route_keyword) {
    // clang-format off
    return {keyword,
            "100", "102", "-2", "-5",       // x, y, vertical_speed, health
            " Varnel ", "6", "7", "8", "9", // name, helmet, backpack, rockets, weapon
            "10", "11", "12", "13",         // inaccuracy, has_parachute, team, important
            "1400", "15", "16", "17", "18", // destination_x, machine gun, shotgun, pistol, rifle
            "Huey19", "20", "5", "22",      // riding_in, pose, anim_frame, guided_missiles
            "23", "24", "25", "26", "1",    // spare_62, grenades, reload_timer, route_id, route_step
            route_keyword, "26", "0", "4",  // row, step, waypoint
            route_keyword, "26", "1", "7"};
    // clang-format on
}

// fill puts records into the world, and expected is the body that the writer must give for them.
// fill is a plain function pointer, so the lambdas in the table must capture nothing.
struct GoldenCase {
    const char* name;
    void (*fill)();
    Lines expected;  // every line after the header
};

// Lets gtest show a case by its name in failure messages, not as the bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

class WrittenLines : public ::testing::TestWithParam<GoldenCase> {};

// Each run builds its own harness with only the save folder made, so the body holds just what the
// case's fill set.
TEST_P(WrittenLines, MatchTheRecordLayout) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    GetParam().fill();
    EXPECT_EQ(maptest::body_of(written_lines(game)), GetParam().expected);
}

const GoldenCase GOLDEN_CASES[] = {
    {"kolo", [] { fill_soldier(*add_element(soldier_list)); }, soldier_lines("kolo", "Drogakolo")},
    {"duch", [] { fill_soldier(*add_element(dormant_soldier_list)); },
     soldier_lines("duch", "Drogaduch")},
    {"nabuj",
     [] {
         // 4.5 and -5.5 are ties, written as 4 and -6, the even neighbours.
         BulletRecord& r = *add_element(bullet_list);
         r = {1, 2, -3, 4.5f, -5.5f};
     },
     {"nabuj", "1", "2", "-3", "4", "-6"}},
    {"wybuch",
     [] {
         ExplosionRecord& r = *add_element(explosion_list);
         r = {11, 12, 13, 14};
     },
     {"wybuch", "11", "12", "13", "14"}},
    {"trup",
     [] {
         CorpseRecord& r = *add_element(corpse_list);
         r = {21, 22, 23, 24};
     },
     {"trup", "21", "22", "23", "24"}},
    {"pocisk",
     [] {
         RocketRecord& r = *add_element(rocket_list);
         // The owner's name is a text line in the middle of the record, its fifth value line.
         r.x = 31, r.y = 32, r.angle = 33, r.flies_right = 1, r.owner_name = "Strzelec";
         r.team = 36, r.vx = 37, r.vy = 38;
     },
     {"pocisk", "31", "32", "33", "1", "Strzelec", "36", "37", "38"}},
    {"apteczka",
     [] {
         PickupRecord& r = *add_element(pickup_list);
         r = {41, 42, 43, 1};
     },
     {"apteczka", "41", "42", "43", "1"}},
    {"dym",
     [] {
         SmokeRecord& r = *add_element(smoke_list);
         r = {51, 52, 53};
     },
     {"dym", "51", "52", "53"}},
    {"krew",
     [] {
         BloodDropRecord& r = *add_element(blood_list);
         r = {61, 62, 63, 64};
     },
     {"krew", "61", "62", "63", "64"}},
    {"karabin",
     [] {
         MountedGunRecord& r = *add_element(mounted_gun_list);
         r.tilt = 71, r.x = 72, r.y = 73, r.gun_angle = 74;
     },
     {"karabin", "71", "72", "73", "74"}},
    {"helikopter",
     [] {
         // The values run from 81 to 825, so each of the 25 value lines can be told apart, the two
         // names and the model included.
         HelicopterRecord& h = *add_element(helicopter_list);
         h.x = 81, h.y = 82, h.vertical_speed = 83, h.horizontal_speed = 84, h.tilt = 85;
         h.health = 86, h.rockets = 87, h.rocket_reload = 88, h.accuracy = 89;
         h.pilot_name = "Pilot10", h.aim_x = 811, h.aim_y = 812, h.team = 13;
         h.target_name = "Cel14", h.has_target = 15, h.destination_x = 816, h.gun_x = 817;
         h.gun_y = 818, h.gun_angle = 819, h.has_pilot = 20, h.facing_left = 21;
         h.model = "huey", h.guided_missiles = 23, h.guided_reload = 24, h.spare_67 = 825;
         h.passengers = 99;  // not stored
     },
     {"helikopter", "81",      "82",  "83",  "84",   "85",    "86", "87",  "88",
      "89",         "Pilot10", "811", "812", "13",   "Cel14", "15", "816", "817",
      "818",        "819",     "20",  "21",  "huey", "23",    "24", "825"}},
    {"teren",
     [] {
         TerrainPieceRecord& r = *add_element(terrain_piece_list);
         r = {91, 92, 3, 94, 95};
     },
     {"teren", "91", "92", "3", "94", "95"}},
    {"trujkat",
     [] {
         TriangleRecord& r = *add_element(triangle_list);
         r = {101, 102, 103, 104, 105, 106, 7, 108};
     },
     {"trujkat", "101", "102", "103", "104", "105", "106", "7", "108"}},
    {"drabina",
     [] {
         LadderRecord& r = *add_element(ladder_list);
         r = {111, 112, 113, 114};
     },
     {"drabina", "111", "112", "113", "114"}},
    {"naprowadzka",
     [] {
         GuidedMissileRecord& r = *add_element(guided_missile_list);
         // A negative last value keeps its sign.
         r = {121, 122, 123, -4};
     },
     {"naprowadzka", "121", "122", "123", "-4"}},
    {"Checkpoint",
     [] {
         // waypoint_last is the index of the last waypoint written, so 1 gives two Checkpoint
         // records, for indices 0 and 1.
         waypoint_last = 1;
         // Each record holds y before x, then the name, so 900 and 700 come out as 700 then 900.
         // The second gives -4 from -3.5 and 10 from 10.5, both ties going to the even neighbour,
         // and an empty name becomes an empty line.
         waypoint_x[0] = 900, waypoint_y[0] = 700, waypoint_name[0] = "most";
         waypoint_x[1] = 10.5f, waypoint_y[1] = -3.5f, waypoint_name[1] = "";
         waypoint_name[2] = "above the last";  // not written
     },
     {"Checkpoint", "700", "900", "most", "Checkpoint", "-4", "10", ""}},
    {"Poloczenie",
     [] {
         // With waypoint_last 2, three Checkpoint records of zeros and empty names come first,
         // because nothing else sets the waypoints.
         waypoint_last = 2;
         waypoint_links.at(1, 0) = 1;
         waypoint_links.at(2, 0) = 1;
         waypoint_links.at(0, 1) = 1;  // the same pair the other way round
         waypoint_links.at(2, 2) = 2;  // only a cell of exactly 1 is a link
         waypoint_links.at(3, 3) = 1;  // outside the used waypoints
     },
     {"Checkpoint", "0", "0", "", "Checkpoint", "0", "0", "", "Checkpoint", "0", "0", "",
      // Column by column: b, then a.
      "Poloczenie", "0", "1", "Poloczenie", "0", "2", "Poloczenie", "1", "0"}},
    {"Aozdoba_Bozdoba",
     [] {
         // back_decoration_last 0 gives one Aozdoba record, and its x of 11.5 is a tie written as
         // 12. The front decorations follow as Bozdoba records, after every back one.
         back_decoration_last = 0;
         back_decoration_x[0] = 11.5f, back_decoration_y[0] = 13, back_decoration_angle[0] = -13;
         back_decoration_image[0] = 14, back_decoration_alpha[0] = 200;
         back_decoration_x[1] = 999;  // above the last: not written
         front_decoration_last = 1;
         front_decoration_x[0] = 21, front_decoration_y[0] = 22, front_decoration_angle[0] = 23;
         front_decoration_image[0] = 24, front_decoration_alpha[0] = 255;
         front_decoration_x[1] = 31, front_decoration_y[1] = 32, front_decoration_angle[1] = 33;
         // A negative image number and an alpha of 0 are written as they are, -34 and 0.
         front_decoration_image[1] = -34, front_decoration_alpha[1] = 0;
     },
     {"Aozdoba", "12", "13", "-13", "14", "200",  //
      "Bozdoba", "21", "22", "23", "24", "255", "Bozdoba", "31", "32", "33", "-34", "0"}},
};

// Test names come from each case's name, so a failure reads as
// EveryKeyword/WrittenLines.MatchTheRecordLayout/helikopter, for example.
INSTANTIATE_TEST_SUITE_P(EveryKeyword, WrittenLines, ::testing::ValuesIn(GOLDEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WrittenHeader, HoldsTheNineValuesInOrderWithCrLfEnds) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    map_name = "Wyspa";
    scroll_x = -120.5f;
    scroll_y = 3.5f;
    map_width = 5000;
    map_height = 1200.4f;
    mouse_x = 512;
    mouse_y = -7;
    player_name = "Varnel";
    followed_unit_name = "Kapitan";
    ASSERT_TRUE(write_map_file("save\\golden"));
    EXPECT_EQ(maptest::host_bytes(game, "save/golden.dat"),
              "Wyspa\r\n-120\r\n4\r\n5000\r\n1200\r\n512\r\n-7\r\nVarnel\r\nKapitan\r\n");
}

// With no records the file is the nine header lines alone. Texts keep their leading and trailing
// blanks, their tabs and their bytes above 127, and an empty name is an empty line.
TEST(WrittenHeader, KeepsPolishBytesAndBlanksOfTexts) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    map_name = "  Wyspa \xBF\xF3\xB3w ";  // "żół" in Windows-1250
    player_name = "";
    followed_unit_name = "\tTab";
    ASSERT_TRUE(write_map_file("save\\golden"));
    const Lines lines = maptest::split_crlf(maptest::host_bytes(game, "save/golden.dat"));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "  Wyspa \xBF\xF3\xB3w ");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "\tTab");
}

// Value lines per keyword, from the file format.
const std::map<std::string, size_t> VALUE_LINES = {
    {"kolo", 27},       {"duch", 27},      {"nabuj", 5},   {"wybuch", 4},  {"trup", 4},
    {"pocisk", 8},      {"apteczka", 4},   {"dym", 3},     {"krew", 4},    {"karabin", 4},
    {"helikopter", 25}, {"teren", 5},      {"trujkat", 8}, {"drabina", 4}, {"naprowadzka", 4},
    {"Checkpoint", 3},  {"Poloczenie", 2}, {"Aozdoba", 5}, {"Bozdoba", 5}, {"Drogakolo", 3},
    {"Drogaduch", 3}};

// One record of each stored kind is added, in reverse of the file's order. The body is then walked
// keyword by keyword, skipping each keyword's count of value lines from VALUE_LINES, so an unknown
// keyword or a wrong count breaks the walk.
TEST(WrittenRecords, ComeInTheFixedOrderOfKinds) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    // Filled in another order than the file's.
    add_element(guided_missile_list);
    add_element(ladder_list);
    add_element(triangle_list);
    add_element(terrain_piece_list)->piece_id = 5;
    add_element(helicopter_list);
    add_element(mounted_gun_list);
    add_element(blood_list);
    add_element(smoke_list);
    add_element(pickup_list);
    add_element(rocket_list);
    add_element(corpse_list);
    add_element(explosion_list);
    add_element(bullet_list);
    // route_step 0 gives each soldier one route record, so Drogakolo and Drogaduch each appear
    // once, after the decorations.
    add_element(dormant_soldier_list)->route_step = 0;
    add_element(soldier_list)->route_step = 0;
    add_element(grenade_list);  // never stored
    back_decoration_last = 0;
    front_decoration_last = 0;
    waypoint_last = 0;
    // With waypoint_last 0 this one link cell gives one Checkpoint record and one Poloczenie
    // record.
    waypoint_links.at(0, 0) = 1;

    const Lines body = maptest::body_of(written_lines(game));
    Lines keywords;
    for (size_t i = 0; i < body.size();) {
        auto found = VALUE_LINES.find(body[i]);
        ASSERT_NE(found, VALUE_LINES.end()) << "no keyword at body line " << i << ": " << body[i];
        keywords.push_back(body[i]);
        i += 1 + found->second;
        // A record cut short at the end of the body would push i past the body's size.
        ASSERT_LE(i, body.size());
    }
    EXPECT_EQ(keywords,
              (Lines{"kolo",     "duch",      "nabuj",       "wybuch",     "trup",       "pocisk",
                     "apteczka", "dym",       "krew",        "karabin",    "helikopter", "teren",
                     "trujkat",  "drabina",   "naprowadzka", "Checkpoint", "Poloczenie", "Aozdoba",
                     "Bozdoba",  "Drogakolo", "Drogaduch"}));
}

// Three smoke records with x 1, 2 and 3 must come out in the order they were added.
TEST(WrittenRecords, KeepListOrder) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    for (int i = 1; i <= 3; ++i) add_element(smoke_list)->x = float(i);
    const Lines body = maptest::body_of(written_lines(game));
    EXPECT_EQ(body, (Lines{"dym", "1", "0", "0", "dym", "2", "0", "0", "dym", "3", "0", "0"}));
}

// The route records of soldiers, after their own records.
Lines route_lines(const GameHarness& game, size_t soldier_records) {
    // Each soldier record takes 28 lines, its keyword and 27 values, and the callers add nothing
    // but soldiers, so the route records start right after them. A body shorter than that gives a
    // one-line list that no expected list matches, instead of an iterator past the end.
    const Lines body = maptest::body_of(written_lines(game));
    if (body.size() < soldier_records * 28) return {"too short"};
    return Lines(body.begin() + long(soldier_records * 28), body.end());
}

TEST(WrittenRoutes, CoverSteps0ToRouteStepOfEverySoldier) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    // route_step -1 gives no route records at all.
    add_element(soldier_list)->route_step = -1;  // no route
    SoldierRecord* walker = add_element(soldier_list);
    walker->route_id = 6;
    walker->route_step = 3;
    SoldierRecord* twin = add_element(soldier_list);  // shares the row
    twin->route_id = 6;
    twin->route_step = 0;
    DormantSoldierRecord* sleeper = add_element(dormant_soldier_list);
    sleeper->route_id = 10010;  // the last row
    sleeper->route_step = 1;
    // Row 6 step 1 holds 2.5, written as 2, and step 2 holds 3.5, written as 4: both ties go to
    // the even neighbour.
    route_table.at(6, 0) = 12, route_table.at(6, 1) = 2.5f, route_table.at(6, 2) = 3.5f;
    route_table.at(6, 3) = -1;
    route_table.at(10010, 0) = 1000, route_table.at(10010, 1) = 999.6f;
    // Routes follow list order: the walker's four steps, then the twin's one step on the same row,
    // then the dormant soldier's steps under Drogaduch, where 999.6 rounds to 1000.
    EXPECT_EQ(route_lines(game, 4),
              (Lines{"Drogakolo", "6",     "0", "12",  "Drogakolo", "6",     "1", "2",
                     "Drogakolo", "6",     "2", "4",   "Drogakolo", "6",     "3", "-1",
                     "Drogakolo", "6",     "0", "12",  "Drogaduch", "10010", "0", "1000",
                     "Drogaduch", "10010", "1", "1000"}));
}

TEST(WrittenRoutes, SkipRoutesThatWouldReachOutsideTheTable) {
    struct Case {
        int16_t route_id, route_step;
    };
    // Each pair reaches past the table: a row below 0, the row after 10010, the largest int16 row,
    // step 1001, and the largest int16 step. The whole route is then left out, not cut at the
    // table's edge, so the list is empty.
    const Case cases[] = {{-1, 0}, {10011, 0}, {32767, 2}, {0, 1001}, {5, 32767}};
    for (const Case& c : cases) {
        // One harness per case, so each body holds a single soldier's record.
        GameHarness game;
        maptest::make_host_folder(game, "save");
        SoldierRecord* s = add_element(soldier_list);
        s->route_id = c.route_id;
        s->route_step = c.route_step;
        EXPECT_EQ(route_lines(game, 1), Lines{})
            << "route " << c.route_id << " step " << c.route_step;
    }
}

}  // namespace
