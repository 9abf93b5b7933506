// Reading .dat files made by hand: the number rule, short and odd files,
// records beyond the fixed arrays, and what a load empties and keeps.
#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "platform/sprites.h"

#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

using maptest::Lines;

// Puts the lines from plain_header first, so body lines are read as records.
Lines with_header(const Lines& body) {
    Lines lines = maptest::plain_header();
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

// Writes the lines as save/hand.dat and loads that file; the read must return true.
void load_lines(const GameHarness& game, const Lines& lines) {
    maptest::make_host_folder(game, "save");
    maptest::put_dat(game, "save/hand", lines);
    ASSERT_TRUE(read_map_file("save\\hand"));
}

TEST(MapReader, ReadsTheExampleFile) {
    GameHarness game;
    load_lines(game, {"desant", "-120", "0", "100000", "1000", "512", "384", "Varnel", "Varnel",
                      "dym", "640", "455", "30", "Checkpoint", "700", "900", "most"});
    // The header runs: name, scroll x, scroll y, width, height, mouse x, mouse y, player, followed
    // unit. Records follow it.
    EXPECT_EQ(map_name, "desant");
    EXPECT_EQ(scroll_x, -120.0f);
    EXPECT_EQ(scroll_y, 0.0f);
    EXPECT_EQ(map_width, 100000.0f);
    EXPECT_EQ(map_height, 1000.0f);
    EXPECT_EQ(mouse_x, 512);
    EXPECT_EQ(mouse_y, 384);
    EXPECT_EQ(player_name, "Varnel");
    EXPECT_EQ(followed_unit_name, "Varnel");
    ASSERT_EQ(count_list(smoke_list), 1);
    const SmokeRecord smoke = *smoke_list.begin();
    EXPECT_EQ(smoke.x, 640.0f);
    EXPECT_EQ(smoke.y, 455.0f);
    EXPECT_EQ(smoke.life, 30);
    // Checkpoint values come y first, then x, then the name, so 700 is y and 900 is x.
    ASSERT_EQ(waypoint_last, 0);
    EXPECT_EQ(waypoint_y[0], 700.0f);
    EXPECT_EQ(waypoint_x[0], 900.0f);
    EXPECT_EQ(waypoint_name[0], "most");
    // The load also moves the platform mouse to the stored position.
    EXPECT_EQ(pf::get_mouse_x(), 512);
    EXPECT_EQ(pf::get_mouse_y(), 384);
}

TEST(MapNumber, FollowsTheNumberRule) {
    struct Case {
        const char* line;
        int64_t value;
    };
    // The rule, as these cases show: leading spaces and tabs are skipped, then one optional sign,
    // then $ hex, % binary or decimal digits, stopping at the first character that does not fit.
    // No digits gives 0. For example, '%102' reads 1 and 0 and stops at 2, giving binary 10, which
    // is 2; '12.75' stops at the point and '1e5' stops at the e.
    const Case cases[] = {
        {"12.75", 12},
        {"-3.9", -3},
        {"7abc", 7},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"  42  ", 42},
        {"\t17", 17},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"%101", 5},
        {"%102", 2},
        {"+8", 8},
        {"-", 0},
        {"--5", 0},
        {"$", 0},
        {"%2", 0},
        {"1e5", 1},
        {"12 34", 12},
        {"-0", 0},
        {"9223372036854775807", INT64_MAX},
        {"18446744073709551617", 1},  // wraps modulo 2^64
        {"-9223372036854775808", INT64_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(map_number(c.line), c.value) << '"' << c.line << '"';
}

// The same line read into fields of every width.
TEST(MapReader, StoresNumbersByTheFieldsWidth) {
    struct Case {
        const char* line;
        float as_float;
        int8_t as_int8;
        int16_t as_int16;
        uint8_t as_uint8;
    };
    // A line becomes one 64-bit integer that each field keeps to its width. 300 keeps 44 (300 −
    // 256) in 8 bits and 300 in 16 bits. 70000 keeps 4464 (70000 − 65536) in 16 bits and 112
    // (70000 − 273 × 256) in 8 bits, and -129 becomes 127 in int8. Floats get the integer, not the
    // fraction: 12.75 gives 12.
    const Case cases[] = {
        {"12.75", 12, 12, 12, 12},        {"300", 300, 44, 300, 44},
        {"-1", -1, -1, -1, 255},          {"$ff", 255, -1, 255, 255},
        {"70000", 70000, 112, 4464, 112}, {"-129", -129, 127, -129, 127},
        {"16777217", 16777216, 1, 1, 1},  // the nearest float
        {"16777219", 16777220, 3, 3, 3},  // ties to even
        {"letters", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GameHarness game;
        const std::string v = c.line;
        // One smoke record (x, y, life) and one back decoration (x, y, angle, image, alpha) all
        // read the same line, which covers float, int8, int16 and uint8 fields.
        load_lines(game, with_header({"dym", v, v, v, "Aozdoba", v, v, v, v, v}));
        ASSERT_EQ(count_list(smoke_list), 1) << "line " << v;
        const SmokeRecord smoke = *smoke_list.begin();
        EXPECT_EQ(smoke.x, c.as_float) << "line " << v;
        EXPECT_EQ(smoke.life, c.as_int8) << "line " << v;
        ASSERT_EQ(back_decoration_last, 0) << "line " << v;
        EXPECT_EQ(back_decoration_y[0], c.as_float) << "line " << v;
        EXPECT_EQ(back_decoration_angle[0], c.as_int16) << "line " << v;
        EXPECT_EQ(back_decoration_image[0], c.as_int16) << "line " << v;
        EXPECT_EQ(back_decoration_alpha[0], c.as_uint8) << "line " << v;
    }
}

TEST(MapReader, KeepsTheLow32BitsOfTheMousePosition) {
    GameHarness game;
    // The mouse keeps 32 bits: 4294967297 is 2^32 + 1 and keeps 1, and -4294967296 is -2^32 and
    // keeps 0.
    load_lines(game, {"m", "0", "0", "1", "1", "4294967297", "-4294967296", "a", "b"});
    EXPECT_EQ(mouse_x, 1);
    EXPECT_EQ(mouse_y, 0);
}

TEST(MapReader, ReadsEveryLineEnd) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    // LF, CR, NUL and CR LF mixed; the last line has no end at all.
    static const char head[] = "mixed\n1\r2\r\n3\0004\n5\r6\r\n";
    // sizeof head - 1 keeps the embedded NUL, while building the string from the pointer alone
    // would stop there. The escape \000 uses all three octal digits, so the 4 after it is a
    // separate character. CR LF must count as one line end, or every header field after it would
    // shift by one.
    const std::string bytes = std::string(head, sizeof head - 1) + "P\nF\ndym\r\n7\n8\r9";
    maptest::put_host_bytes(game, "save/hand.dat", bytes);
    ASSERT_TRUE(read_map_file("save\\hand"));
    EXPECT_EQ(map_name, "mixed");
    EXPECT_EQ(scroll_x, 1.0f);
    EXPECT_EQ(scroll_y, 2.0f);
    EXPECT_EQ(map_width, 3.0f);
    EXPECT_EQ(map_height, 4.0f);
    EXPECT_EQ(mouse_x, 5);
    EXPECT_EQ(mouse_y, 6);
    EXPECT_EQ(player_name, "P");
    EXPECT_EQ(followed_unit_name, "F");
    ASSERT_EQ(count_list(smoke_list), 1);
    EXPECT_EQ(smoke_list.begin()->x, 7.0f);
    EXPECT_EQ(smoke_list.begin()->y, 8.0f);
    EXPECT_EQ(smoke_list.begin()->life, 9);
}

TEST(MapReader, TrimsBlanksButNotTabs) {
    GameHarness game;
    load_lines(game, {"  name  ", " 5 ", "0", "1", "1", "0", "0", "\tTab\t", "   ", "  dym  ", " 1",
                      "2 ", " 3 ", "Checkpoint", "1", "2", "  most "});
    // Spaces are trimmed from texts, numbers and keyword lines, tabs are kept in texts, and a line
    // of spaces gives an empty text.
    EXPECT_EQ(map_name, "name");
    EXPECT_EQ(scroll_x, 5.0f);
    EXPECT_EQ(player_name, "\tTab\t");
    EXPECT_EQ(followed_unit_name, "");
    ASSERT_EQ(count_list(smoke_list), 1);  // " dym " is the keyword once trimmed
    EXPECT_EQ(smoke_list.begin()->life, 3);
    EXPECT_EQ(waypoint_name[0], "most");
}

TEST(MapReader, ShortHeaderGivesEmptyTextsAndZeros) {
    struct Case {
        Lines lines;
        const char* name;
        float width;
        const char* player;
    };
    // A file that ends inside the header leaves missing texts empty and missing numbers zero, yet
    // the world is still emptied in every case, the empty file included. The 'five' case has four
    // lines, so its width is the fourth line, 3.
    const Case cases[] = {
        {{}, "", 0, ""},
        {{"only a name"}, "only a name", 0, ""},
        {{"five", "1", "2", "3"}, "five", 3, ""},
        {{"eight", "1", "2", "3", "4", "5", "6", "Gracz"}, "eight", 3, "Gracz"},
    };
    for (const Case& c : cases) {
        GameHarness game;
        // Set before the load so the checks can see the load clear them.
        add_element(soldier_list);
        waypoint_last = 0;
        load_lines(game, c.lines);
        EXPECT_EQ(map_name, c.name);
        EXPECT_EQ(map_width, c.width) << c.name;
        EXPECT_EQ(player_name, c.player) << c.name;
        EXPECT_EQ(followed_unit_name, "") << c.name;
        EXPECT_EQ(count_list(soldier_list), 0) << c.name;
        EXPECT_EQ(waypoint_last, -1) << c.name;
    }
}

TEST(MapReader, OnlyTheHeaderLoadsAnEmptyWorld) {
    GameHarness game;
    add_element(helicopter_list);
    // Nine header lines and no records: every list empties and the last indices drop to -1.
    load_lines(game, maptest::plain_header("bare"));
    EXPECT_EQ(map_name, "bare");
    EXPECT_EQ(count_list(helicopter_list), 0);
    EXPECT_EQ(waypoint_last, -1);
    EXPECT_EQ(back_decoration_last, -1);
}

TEST(MapReader, RecordsCutShortStillTakeEffect) {
    struct Case {
        const char* what;
        Lines tail;
        void (*check)();
    };
    // A file that ends inside a record still adds that record, and fields past the end get zero or
    // an empty text. In the link case, 'Poloczenie 3' gives column 3 and a missing row of 0, hence
    // cell (0,3).
    const Case cases[] = {
        {"soldier",
         {"kolo", "5", "6"},
         [] {
             ASSERT_EQ(count_list(soldier_list), 1);
             const SoldierRecord& s = *soldier_list.begin();
             EXPECT_EQ(s.x, 5.0f);
             EXPECT_EQ(s.y, 6.0f);
             EXPECT_EQ(s.name, "");
             EXPECT_EQ(s.route_step, 0);
         }},
        {"helicopter keyword only",
         {"helikopter"},
         [] { EXPECT_EQ(count_list(helicopter_list), 1); }},
        {"waypoint",
         {"Checkpoint", "700"},
         [] {
             ASSERT_EQ(waypoint_last, 0);
             EXPECT_EQ(waypoint_y[0], 700.0f);
             EXPECT_EQ(waypoint_x[0], 0.0f);
             EXPECT_EQ(waypoint_name[0], "");
         }},
        {"link",
         {"Checkpoint", "0", "0", "a", "Poloczenie", "3"},
         [] { EXPECT_EQ(waypoint_links.at(0, 3), 1); }},
        {"route", {"Drogakolo", "5", "2"}, [] { EXPECT_EQ(route_table.at(5, 2), 0.0f); }},
        {"decoration",
         {"Bozdoba", "4"},
         [] {
             ASSERT_EQ(front_decoration_last, 0);
             EXPECT_EQ(front_decoration_x[0], 4.0f);
             EXPECT_EQ(front_decoration_alpha[0], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        // Cell (5,2) holds 9 before each load. The route case expects the cut-short Drogakolo to
        // overwrite it with 0, so a missing value line counts as 0 rather than leaving the cell
        // alone.
        route_table.at(5, 2) = 9;
        load_lines(game, with_header(c.tail));
        c.check();
    }
}

TEST(MapReader, SkipsUnknownLinesBetweenRecordsButNotInsideThem) {
    GameHarness game;
    // Keywords match exactly and by case, so garbage, the empty line, KOLO, Dym and 'kolo ?' are
    // skipped. Inside a record every value line is taken whatever it says: the first dym takes
    // kolo, 12 and 7, which is why no soldier appears, and the Checkpoint takes dym as its name.
    load_lines(game, with_header({"garbage", "", "KOLO", "Dym", "dym", "kolo", "12", "7", "kolo ?",
                                  "dym", "1", "2", "3", "Checkpoint", "5", "6", "dym"}));
    EXPECT_EQ(count_list(soldier_list), 0);
    ASSERT_EQ(count_list(smoke_list), 2);
    auto it = smoke_list.begin();
    EXPECT_EQ(it->x, 0.0f);  // "kolo" as a value line is a number line: 0
    EXPECT_EQ(it->y, 12.0f);
    EXPECT_EQ(it->life, 7);
    ++it;
    EXPECT_EQ(it->x, 1.0f);
    EXPECT_EQ(it->life, 3);
    EXPECT_EQ(waypoint_name[0], "dym");
}

TEST(MapReader, RecordsKeepFileOrderAndAnyOrderOfKinds) {
    GameHarness game;
    // Kinds may interleave freely. 'Poloczenie 1 0' sets column 1 of row 0, cell (0,1), before
    // waypoint 1 exists. Drogaduch and Drogakolo both write route_table cell (4,0), so the 9 from
    // the later line replaces the 1.
    load_lines(game,
               with_header({"Checkpoint", "1", "1",  "w0",        "dym", "1", "0", "0",
                            "Poloczenie", "1", "0",  "dym",       "2",   "0", "0", "Checkpoint",
                            "2",          "2", "w1", "dym",       "3",   "0", "0", "Drogaduch",
                            "4",          "0", "1",  "Drogakolo", "4",   "0", "9"}));
    std::vector<float> xs;
    for (const SmokeRecord& s : smoke_list) xs.push_back(s.x);
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(waypoint_last, 1);
    EXPECT_EQ(waypoint_links.at(0, 1), 1);  // a link may come before its waypoint
    // Links are one-way: the mirrored cell stays 0.
    EXPECT_EQ(waypoint_links.at(1, 0), 0);
    EXPECT_EQ(route_table.at(4, 0), 9.0f);  // the later record of a cell wins
}

// 1001 waypoints fill the array; every further one is read and dropped, and
// its value lines are not taken for keywords.
TEST(MapReader, DropsRecordsBeyondTheFixedArrays) {
    GameHarness game;
    Lines body;
    // Waypoint i gets y = i and the name w followed by i, so entry 1000 can be checked by value.
    for (int i = 0; i <= 1000; ++i)
        for (const std::string& l :
             Lines{"Checkpoint", std::to_string(i), "1", "w" + std::to_string(i)})
            body.push_back(l);
    for (int i = 0; i <= 1000; ++i)
        for (const std::string& l : Lines{"Aozdoba", std::to_string(i), "0", "0", "0", "0"})
            body.push_back(l);
    // Each further record has the right number of value lines for its kind, so the reader stays in
    // step across them. The checks below show it drops every one whose index falls outside an
    // array or matrix.
    for (const std::string& l :
         Lines{"Checkpoint", "dym",   "dym",  "dym",                // a 1002nd waypoint
               "Aozdoba",    "dym",   "dym",  "dym", "dym", "dym",  // a 1002nd decoration
               "Poloczenie", "1001",  "1",                          // column past the matrix
               "Poloczenie", "-1",    "dym",                        //
               "Poloczenie", "1",     "1001",                       // row past the matrix
               "Drogakolo",  "0",     "1001", "77",                 // step past the row
               "Drogakolo",  "10011", "0",    "77",                 //
               "Drogaduch",  "-1",    "1000", "dym",                //
               "Bozdoba",    "1",     "2",    "3",   "4",   "5"})
        body.push_back(l);
    load_lines(game, with_header(body));
    EXPECT_EQ(waypoint_last, 1000);
    EXPECT_EQ(waypoint_name[1000], "w1000");
    EXPECT_EQ(waypoint_y[1000], 1000.0f);
    EXPECT_EQ(back_decoration_last, 1000);
    EXPECT_EQ(back_decoration_x[1000], 1000.0f);
    // If any dym value line had been read as a keyword, a smoke record would exist.
    EXPECT_EQ(count_list(smoke_list), 0);
    // No neighbouring cell was hit instead.
    EXPECT_EQ(waypoint_links.at(2, 0), 0);
    EXPECT_EQ(waypoint_links.at(1, 1000), 0);
    EXPECT_EQ(waypoint_links.at(0, 1000), 0);
    // In the same way, step 1001 of route row 0 would fall on row 1, step 0, since a row holds
    // steps 0 to 1000.
    EXPECT_EQ(route_table.at(1, 0), 0.0f);
    EXPECT_EQ(route_table.at(10010, 1000), 0.0f);
    // The record after them is read as usual.
    ASSERT_EQ(front_decoration_last, 0);
    // Alpha is the fifth value, so 5 shows all five value lines of the final Bozdoba were read in
    // order after the dropped records.
    EXPECT_EQ(front_decoration_alpha[0], 5);
}

TEST(MapReader, MissingFileChangesNothing) {
    GameHarness game;
    add_element(soldier_list);
    waypoint_last = 3;
    back_decoration_last = 2;
    map_name = "kept";
    frame_counter = 42;
    ASSERT_TRUE(pf::create_sprite(1003, 2, 2));
    pf::move_mouse(10, 20);
    maptest::make_host_folder(game, "save");
    // The read returns false without emptying anything: lists, last indices, name, frame counter,
    // sprites and mouse all stay as they were.
    EXPECT_FALSE(read_map_file("save\\nothing"));
    EXPECT_EQ(count_list(soldier_list), 1);
    EXPECT_EQ(waypoint_last, 3);
    EXPECT_EQ(back_decoration_last, 2);
    EXPECT_EQ(map_name, "kept");
    EXPECT_EQ(frame_counter, 42);
    EXPECT_TRUE(pf::sprite_exists(1003));
    EXPECT_EQ(pf::get_mouse_x(), 10);
    // A folder under the name is not a file either.
    maptest::make_host_folder(game, "save/folder.dat");
    // A directory named like the .dat counts as missing too.
    EXPECT_FALSE(read_map_file("save\\folder"));
    EXPECT_EQ(map_name, "kept");
}

TEST(MapReader, LoadEmptiesTheWorldAndKeepsWhatItMust) {
    GameHarness game;
    add_element(soldier_list);
    add_element(dormant_soldier_list);
    add_element(bullet_list);
    add_element(explosion_list);
    add_element(corpse_list);
    add_element(rocket_list);
    add_element(pickup_list);
    add_element(blood_list);
    add_element(helicopter_list);
    add_element(terrain_piece_list);
    add_element(triangle_list);
    add_element(mounted_gun_list);
    add_element(ladder_list);
    add_element(guided_missile_list);
    add_element(grenade_list);
    add_element(smoke_list)->x = 99;
    waypoint_last = 5;
    waypoint_x[5] = 55;
    waypoint_name[5] = "old";
    waypoint_links.at(5, 5) = 1;
    waypoint_links.at(2, 3) = 1;
    waypoint_links.at(8, 8) = 1;  // outside the old waypoints: kept
    waypoint_link_count = 4;
    back_decoration_last = 1;
    back_decoration_x[1] = 7, back_decoration_alpha[1] = 9, back_decoration_image[1] = 3;
    back_decoration_x[2] = 77;  // above the last: kept
    front_decoration_last = 0;
    front_decoration_angle[0] = 45;
    route_table.at(300, 4) = 12;
    status_message = "kept";
    simulation_running = 0;
    menu_state = 1;
    // Sprites 1000 and 5001 sit just outside the freed range, 1001 and 5000 at its ends, 2500
    // inside it and 6001 well above it, so the checks below fix where the range starts and stops.
    for (int n : {1000, 1001, 2500, 5000, 5001, 6001}) ASSERT_TRUE(pf::create_sprite(n, 1, 1));
    frame_counter = 77;

    // The load empties every record list, grenades included, and resets the frame counter.
    // Waypoint positions and names stay, but link cells among the old waypoints 0 to 5 are
    // cleared. Decoration entries up to each old last index are zeroed. route_table,
    // waypoint_link_count, status text, run state and menu state are left alone.
    load_lines(game, {"loaded", "0", "0", "100", "100", "300", "400", "a", "b", "dym", "1", "2",
                      "3", "Checkpoint", "1", "2", "new"});

    EXPECT_EQ(count_list(soldier_list) + count_list(dormant_soldier_list) +
                  count_list(bullet_list) + count_list(explosion_list) + count_list(corpse_list) +
                  count_list(rocket_list) + count_list(pickup_list) + count_list(blood_list) +
                  count_list(helicopter_list) + count_list(terrain_piece_list) +
                  count_list(triangle_list) + count_list(mounted_gun_list) +
                  count_list(ladder_list) + count_list(guided_missile_list) +
                  count_list(grenade_list),
              0);
    ASSERT_EQ(count_list(smoke_list), 1);
    EXPECT_EQ(smoke_list.begin()->x, 1.0f);
    EXPECT_EQ(waypoint_last, 0);
    EXPECT_EQ(waypoint_name[0], "new");
    EXPECT_EQ(waypoint_x[5], 55.0f);  // entries above the new last keep their contents
    EXPECT_EQ(waypoint_name[5], "old");
    EXPECT_EQ(waypoint_links.at(5, 5), 0);
    EXPECT_EQ(waypoint_links.at(2, 3), 0);
    EXPECT_EQ(waypoint_links.at(8, 8), 1);
    EXPECT_EQ(waypoint_link_count, 4);
    EXPECT_EQ(back_decoration_last, -1);
    EXPECT_EQ(back_decoration_x[1], 0.0f);
    EXPECT_EQ(back_decoration_alpha[1], 0);
    EXPECT_EQ(back_decoration_image[1], 0);
    EXPECT_EQ(back_decoration_x[2], 77.0f);
    EXPECT_EQ(front_decoration_last, -1);
    EXPECT_EQ(front_decoration_angle[0], 0);
    EXPECT_EQ(route_table.at(300, 4), 12.0f);
    EXPECT_EQ(status_message, "kept");
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(menu_state, 1);
    EXPECT_TRUE(pf::sprite_exists(1000));
    EXPECT_FALSE(pf::sprite_exists(1001));
    EXPECT_FALSE(pf::sprite_exists(2500));
    EXPECT_FALSE(pf::sprite_exists(5000));
    EXPECT_TRUE(pf::sprite_exists(5001));
    EXPECT_TRUE(pf::sprite_exists(6001));
    // frame_counter restarts at 0 on a successful load, whereas the failed load above keeps it.
    EXPECT_EQ(frame_counter, 0);
    EXPECT_EQ(pf::get_mouse_x(), 300);
    EXPECT_EQ(pf::get_mouse_y(), 400);
}

}  // namespace
