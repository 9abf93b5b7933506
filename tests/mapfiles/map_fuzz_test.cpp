// Seeded random damage to a valid map: the reader must neither crash nor
// hang, and the world must stay inside its fixed arrays.
#include <gtest/gtest.h>
#include <random>

#include "platform/sprites.h"

#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

// Keywords that start records. Entries 15 to 20 are the kinds held in fixed arrays or matrices, in
// the order that VALUES in mutate_dat assumes.
const char* const KEYWORDS[] = {
    "kolo",        "duch",       "nabuj",      "wybuch",     "trup",    "pocisk",    "apteczka",
    "dym",         "krew",       "karabin",    "helikopter", "teren",   "trujkat",   "drabina",
    "naprowadzka", "Checkpoint", "Poloczenie", "Aozdoba",    "Bozdoba", "Drogakolo", "Drogaduch"};
// Number lines in decimal, $ and % forms, many at or past the ends of common integer widths. Each
// is inserted between CR LF pairs, so it lands as a whole line.
const char* const HUGE_NUMBERS[] = {"99999999999999999999999",
                                    "-9223372036854775808",
                                    "$FFFFFFFFFFFFFFFF",
                                    "%1111111111111111111111111",
                                    "2147483648",
                                    "-32769",
                                    "10011",
                                    "1001",
                                    "-1",
                                    "1e38"};

// A map holding every kind of record, two terrain pieces with images.
void make_valid_map() {
    map_name = "fuzz";
    // Two passes give two records of every listed kind. Soldier i uses route row i with route_step
    // 2.
    for (int i = 0; i < 2; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        s->name = "s";
        s->route_id = int16_t(i);
        s->route_step = 2;
        add_element(dormant_soldier_list)->route_step = 1;
        add_element(bullet_list);
        add_element(explosion_list);
        add_element(corpse_list);
        add_element(rocket_list)->owner_name = "o";
        add_element(pickup_list);
        add_element(smoke_list);
        add_element(blood_list);
        add_element(mounted_gun_list);
        add_element(helicopter_list)->model = "huey";
        add_element(triangle_list);
        add_element(ladder_list);
        add_element(guided_missile_list);
        TerrainPieceRecord* piece = add_element(terrain_piece_list);
        // Piece ids are 3 and 4. Their images are sprites piece_id + 1000 × layer for layers 1 to
        // 4, so the first piece has 1003, 2003, 3003 and 4003.
        piece->piece_id = float(3 + i);
        for (int layer = 1; layer <= 4; ++layer)
            maptest::fill_sprite(3 + i + layer * 1000, 3 + layer, 2, 0x334455);
    }
    // Waypoints 0 to 3 with link cells (0,1) and (2,3), back decorations 0 to 1 and front
    // decorations 0 to 2. A last index of -1 would mean empty.
    waypoint_last = 3;
    waypoint_links.at(0, 1) = waypoint_links.at(2, 3) = 1;
    back_decoration_last = 1;
    front_decoration_last = 2;
}

// Applies 1 to 6 random edits. Each edit picks its position in the string as left by the earlier
// edits, and the loop stops once a cut leaves nothing.
std::string mutate_dat(std::string bytes, std::mt19937& rng) {
    const int edits = 1 + int(rng() % 6);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const size_t at = rng() % bytes.size();
        switch (rng() % 7) {
            case 0:
                // Flips one bit of one byte.
                bytes[at] = char(bytes[at] ^ (1 << (rng() % 8)));
                break;
            case 1:
                // Drops everything from at onward, which can end the file inside a record.
                bytes.resize(at);
                break;
            case 2:
                // The CR LF on both sides split whatever line this lands in, so the inserted value
                // stands as a line of its own.
                bytes.insert(at, std::string("\r\n") +
                                     HUGE_NUMBERS[rng() % std::size(HUGE_NUMBERS)] + "\r\n");
                break;
            case 3:
                bytes.insert(at,
                             std::string("\r\n") + KEYWORDS[rng() % std::size(KEYWORDS)] + "\r\n");
                break;
            case 4:
                // Any byte value, line-end characters and NUL included.
                bytes[at] = char(rng());
                break;
            case 5:
                // Removes up to 39 bytes; std::string::erase clips the count at the string's end.
                bytes.erase(at, rng() % 40);
                break;
            case 6: {
                // Many records of one array kind, past its limit now and then.
                static const int VALUES[] = {3, 2, 5, 5, 3, 3};
                const size_t kind = rng() % 6;
                // One block in eight has 1100 records, more than the 1001 slots of the waypoint
                // and decoration arrays. Only these blocks let filled_an_array in the test become
                // nonzero; other blocks have 0 to 19 records.
                const int n = (rng() % 8 == 0) ? 1100 : int(rng() % 20);
                std::string block = "\r\n";
                for (int i = 0; i < n; ++i) {
                    // KEYWORDS[15 + kind] pairs with VALUES[kind]: Checkpoint takes 3 value lines,
                    // Poloczenie 2, Aozdoba and Bozdoba 5, Drogakolo and Drogaduch 3.
                    block += std::string(KEYWORDS[15 + kind]) + "\r\n";
                    for (int v = 0; v < VALUES[kind]; ++v)
                        block += std::to_string(int(rng() % 12000) - 500) + "\r\n";
                }
                bytes.insert(at, block);
                break;
            }
        }
    }
    return bytes;
}

// Applies one edit to the .pak bytes. Empty input is returned as it is, since there is no position
// to pick.
std::string mutate_pak(std::string bytes, std::mt19937& rng) {
    if (bytes.empty()) return bytes;
    const size_t at = rng() % bytes.size();
    switch (rng() % 5) {
        case 0:
            bytes.resize(at);  // an entry cut short
            break;
        case 1: {
            // A size field of some entry made wrong.
            const size_t field = (rng() % 2) * 4;
            for (int i = 0; i < 4; ++i) bytes[field + size_t(i)] = char(rng());
            break;
        }
        case 2:
            // Sixteen random bytes from at, stopping at the end of the data.
            for (int i = 0; i < 16 && at + size_t(i) < bytes.size(); ++i)
                bytes[at + size_t(i)] = char(rng());
            break;
        case 3:
            // Inserts 0 to 63 copies of a single byte value.
            bytes.insert(at, std::string(size_t(rng() % 64), char(rng())));
            break;
        case 4:
            // Puts an entry made by plain_entry in front of all the others.
            bytes = maptest::plain_entry("no image at all") + bytes;
            break;
    }
    return bytes;
}

// Every last index must stay between -1 (empty) and 1000, the top index of a 1001-entry array. The
// arrays and matrices must keep their fixed sizes after any load.
void expect_world_inside_its_arrays() {
    EXPECT_GE(waypoint_last, -1);
    EXPECT_LE(waypoint_last, 1000);
    EXPECT_GE(back_decoration_last, -1);
    EXPECT_LE(back_decoration_last, 1000);
    EXPECT_GE(front_decoration_last, -1);
    EXPECT_LE(front_decoration_last, 1000);
    EXPECT_EQ(waypoint_links.rows(), 1001);
    EXPECT_EQ(route_table.rows(), 10011);
    EXPECT_EQ(back_decoration_x.size(), 1001);
    EXPECT_EQ(waypoint_name.size(), 1001);
}

TEST(MapFuzz, DamagedFilesNeverBreakTheReader) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    make_valid_map();
    // The valid pair is written once; each iteration damages fresh copies of its unchanged bytes.
    ASSERT_TRUE(write_map_file("save\\valid"));
    const std::string dat = maptest::host_bytes(game, "save/valid.dat");
    const std::string pak = maptest::host_bytes(game, "save/valid.pak");
    ASSERT_FALSE(pak.empty());

    // With a fixed seed, every run applies the same damage, so the iteration named by SCOPED_TRACE
    // can be reproduced.
    std::mt19937 rng(20240611);
    int filled_an_array = 0;
    for (int iteration = 0; iteration < 300; ++iteration) {
        SCOPED_TRACE(iteration);
        // The .dat is damaged two times in three and the .pak one time in two, so about one
        // iteration in six reads the pair unchanged.
        const bool damage_dat = rng() % 3 != 0;
        const bool damage_pak = rng() % 2 == 0;
        maptest::put_host_bytes(game, "save/fuzz.dat", damage_dat ? mutate_dat(dat, rng) : dat);
        maptest::put_host_bytes(game, "save/fuzz.pak", damage_pak ? mutate_pak(pak, rng) : pak);
        ASSERT_TRUE(read_map_file("save\\fuzz"));
        expect_world_inside_its_arrays();
        // Counts iterations in which some array stopped at its last slot. The check after the loop
        // requires the 1100-record blocks to reach a limit at least once in 300 iterations.
        filled_an_array +=
            waypoint_last == 1000 || back_decoration_last == 1000 || front_decoration_last == 1000;
        // Whatever was read can be written and read again.
        if (iteration % 10 == 0) {
            // Runs on iterations 0, 10 and so on up to 290, which gives 30 write-and-read cycles.
            ASSERT_TRUE(write_map_file("save\\again"));
            ASSERT_TRUE(read_map_file("save\\again"));
            expect_world_inside_its_arrays();
        }
        // Stops at the first failing iteration, so the log shows one trace rather than a cascade.
        if (HasFailure()) break;
    }
    EXPECT_GT(filled_an_array, 0) << "the damage never reached an array's limit";
}

// Random bytes, not a map at all.
TEST(MapFuzz, NoiseNeverBreaksTheReader) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    std::mt19937 rng(99);
    for (int iteration = 0; iteration < 100; ++iteration) {
        // Both files are 0 to 2999 bytes long, so empty files occur too.
        std::string dat(size_t(rng() % 3000), '\0'), pak(size_t(rng() % 3000), '\0');
        // About one byte in four is a line feed, so the .dat splits into many short lines that are
        // tried as keywords and values. The .pak is plain noise.
        for (char& c : dat) c = char(rng() % 4 == 0 ? '\n' : rng());
        for (char& c : pak) c = char(rng());
        maptest::put_host_bytes(game, "save/noise.dat", dat);
        maptest::put_host_bytes(game, "save/noise.pak", pak);
        // Noise still makes files that exist, so the read must return true.
        ASSERT_TRUE(read_map_file("save\\noise"));
        expect_world_inside_its_arrays();
        if (HasFailure()) break;
    }
}

}  // namespace
