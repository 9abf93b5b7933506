// Maps that hold more records of a list than a frame can bear: the load keeps
// the first records up to the list's limit, reads the rest without taking
// their lines for keywords, and says on the status line what it left out.
// The files are made here, record by record.
#include "core/list_limits.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "platform/headless.h"

#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "game/quick_saves.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

const std::string LEFT_OUT = std::string("Mapa za duża, pominięto: "_pl);

// Records of one keyword, the first value line of record i holding i, the
// others 1 (a valid piece number, a number in every other field).
void add_records(std::string& dat, const char* keyword, int values, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        dat += keyword;
        dat += "\r\n" + std::to_string(i) + "\r\n";
        for (int v = 1; v < values; ++v) dat += "1\r\n";
    }
}

// A record whose value lines are keywords: read as keywords they would add
// waypoints.
void add_record_of_keywords(std::string& dat, const char* keyword, int values) {
    dat += std::string(keyword) + "\r\n";
    for (int v = 0; v < values; ++v) dat += "Checkpoint\r\n";
}

std::string header() {
    return maptest::crlf_text(maptest::plain_header());
}

// A front decoration at the end: the reading goes on past what was left out.
std::string with_last_record(std::string dat) {
    return dat + maptest::crlf_text({"Bozdoba", "1", "2", "3", "4", "5"});
}

void load(const GameHarness& game, const std::string& dat) {
    maptest::make_host_folder(game, "save");
    maptest::put_host_bytes(game, "save/limits.dat", dat);
    ASSERT_TRUE(read_map_file("save\\limits"));
}

struct LimitCase {
    const char* name;
    const char* keyword;        // the records up to the limit
    const char* extra_keyword;  // the record past it
    int values;                 // value lines of a record
    ListKind list;
    int32_t limit;
    std::string_view label;  // Windows-1250
    std::function<float()> last_first_value;
};
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

template <class R, class Field>
std::function<float()> last_of(WorldList<R>& list, Field field) {
    return [&list, field] {
        float value = -1;
        for (const R& r : list) value = float(r.*field);
        return value;
    };
}

const LimitCase CASES[] = {
    {"soldiers", "kolo", "kolo", 27, ListKind::Soldiers, 4000, "żołnierze"_pl,
     last_of(soldier_list, &SoldierRecord::x)},
    {"sleepers", "duch", "duch", 27, ListKind::Soldiers, 4000, "żołnierze"_pl,
     last_of(dormant_soldier_list, &DormantSoldierRecord::x)},
    // The two soldier lists share the limit.
    {"sleeper_after_soldiers", "kolo", "duch", 27, ListKind::Soldiers, 4000, "żołnierze"_pl,
     last_of(soldier_list, &SoldierRecord::x)},
    {"bullets", "nabuj", "nabuj", 5, ListKind::Bullets, 100000, "naboje"_pl,
     last_of(bullet_list, &BulletRecord::x)},
    {"explosions", "wybuch", "wybuch", 4, ListKind::Explosions, 10000, "wybuchy"_pl,
     last_of(explosion_list, &ExplosionRecord::x)},
    {"corpses", "trup", "trup", 4, ListKind::Corpses, 10000, "trupy"_pl,
     last_of(corpse_list, &CorpseRecord::x)},
    {"rockets", "pocisk", "pocisk", 8, ListKind::Rockets, 10000, "pociski"_pl,
     last_of(rocket_list, &RocketRecord::x)},
    {"pickups", "apteczka", "apteczka", 4, ListKind::Pickups, 10000, "paczki"_pl,
     last_of(pickup_list, &PickupRecord::x)},
    {"smoke", "dym", "dym", 3, ListKind::Smoke, 10000, "kłęby dymu"_pl,
     last_of(smoke_list, &SmokeRecord::x)},
    {"blood", "krew", "krew", 4, ListKind::Blood, 100000, "krople krwi"_pl,
     last_of(blood_list, &BloodDropRecord::x)},
    {"mounted_guns", "karabin", "karabin", 4, ListKind::MountedGuns, 1000, "karabiny maszynowe"_pl,
     last_of(mounted_gun_list, &MountedGunRecord::tilt)},
    {"helicopters", "helikopter", "helikopter", 25, ListKind::Helicopters, 250, "helikoptery"_pl,
     last_of(helicopter_list, &HelicopterRecord::x)},
    {"terrain_pieces", "teren", "teren", 5, ListKind::TerrainPieces, 3000, "kawałki terenu"_pl,
     last_of(terrain_piece_list, &TerrainPieceRecord::x)},
    {"triangles", "trujkat", "trujkat", 8, ListKind::Triangles, 100000, "trójkąty"_pl,
     last_of(triangle_list, &TriangleRecord::x1)},
    {"ladders", "drabina", "drabina", 4, ListKind::Ladders, 1000, "drabiny"_pl,
     last_of(ladder_list, &LadderRecord::x)},
    {"guided_missiles", "naprowadzka", "naprowadzka", 4, ListKind::GuidedMissiles, 10000,
     "pociski naprowadzane"_pl, last_of(guided_missile_list, &GuidedMissileRecord::x)},
};

class ListLimit : public testing::TestWithParam<LimitCase> {};

// The limit itself is the list's: a map with exactly that many records loads
// whole and says nothing.
TEST_P(ListLimit, AMapAtTheLimitLoadsWhole) {
    const LimitCase& c = GetParam();
    ASSERT_EQ(list_limit(c.list), c.limit);
    GameHarness game;
    std::string dat = header();
    add_records(dat, c.keyword, c.values, 1, c.limit);
    status_message = "-";
    load(game, with_last_record(dat));
    EXPECT_EQ(list_records(c.list), c.limit);
    EXPECT_EQ(c.last_first_value(), float(c.limit));
    EXPECT_EQ(status_message, "-");
    EXPECT_EQ(last_load_note, "");
    EXPECT_EQ(front_decoration_last, 0);
}

// One more: the first records are kept, the last one is read and dropped.
TEST_P(ListLimit, OneRecordPastTheLimitIsLeftOutAndNamed) {
    const LimitCase& c = GetParam();
    GameHarness game;
    std::string dat = header();
    add_records(dat, c.keyword, c.values, 1, c.limit);
    add_record_of_keywords(dat, c.extra_keyword, c.values);
    load(game, with_last_record(dat));
    EXPECT_EQ(list_records(c.list), c.limit);
    EXPECT_EQ(c.last_first_value(), float(c.limit));
    const std::string note = LEFT_OUT + std::string(c.label) + " 1";
    EXPECT_EQ(status_message, note);
    EXPECT_EQ(last_load_note, note);
    EXPECT_EQ(waypoint_last, -1);  // its lines were values
    ASSERT_EQ(front_decoration_last, 0);
    EXPECT_EQ(front_decoration_alpha[0], 5);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListLimit, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Every list over its limit is named, in one order whatever the file's, with
// the number of records it lost; the next load that loses nothing forgets it.
TEST(ListLimits, TheNoteNamesEveryListOverItsLimitWithItsCount) {
    GameHarness game;
    std::string dat = header();
    add_records(dat, "helikopter", 25, 1, HELICOPTER_LIMIT + 3);
    add_records(dat, "drabina", 4, 1, LADDER_LIMIT);
    add_records(dat, "kolo", 27, 1, SOLDIER_LIMIT - 1);
    add_records(dat, "duch", 27, 1, 3);
    load(game, dat);
    EXPECT_EQ(count_list(soldier_list), SOLDIER_LIMIT - 1);
    EXPECT_EQ(count_list(dormant_soldier_list), 1);
    EXPECT_EQ(count_list(helicopter_list), HELICOPTER_LIMIT);
    EXPECT_EQ(count_list(ladder_list), LADDER_LIMIT);
    EXPECT_EQ(status_message, LEFT_OUT + std::string("żołnierze 2, helikoptery 3"_pl));

    status_message = "-";
    load(game, header());
    EXPECT_EQ(last_load_note, "");
    EXPECT_EQ(status_message, "-");
}

// The quick load's own message stays, followed by what it left out.
TEST(ListLimits, AQuickLoadSaysWhatItLeftOut) {
    GameHarness game;
    std::string dat = header();
    add_records(dat, "karabin", 4, 1, MOUNTED_GUN_LIMIT + 2);
    maptest::make_host_folder(game, "save");
    maptest::put_host_bytes(game, "save/quicksave.dat", dat);
    quick_load();
    EXPECT_EQ(count_list(mounted_gun_list), MOUNTED_GUN_LIMIT);
    EXPECT_EQ(status_message,
              "Wyczytano quicksave. " + LEFT_OUT + std::string("karabiny maszynowe 2"_pl));
}

// On a map that large the next frames may stutter; the stutter's message
// does not cover the note, but it does cover any other message.
TEST(ListLimits, AStutterLeavesTheNoteReadable) {
    GameHarness game;
    std::string dat = header();
    add_records(dat, "drabina", 4, 1, LADDER_LIMIT + 1);
    load(game, dat);
    const std::string note = LEFT_OUT + std::string("drabiny 1");
    ASSERT_EQ(status_message, note);
    simulation_running = 1;
    pf::set_flip_ms(25);  // 5 ms over the 20 of a frame
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, note);
    status_message = "-";
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, std::string("Wykryto tnięcie się gry o 5 minisekund"_pl));
}

}  // namespace
