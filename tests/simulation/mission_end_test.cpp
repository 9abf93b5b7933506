// The two tests of the soldier pass that end the program.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/headless.h"

#include "core/texts.h"
#include "core/world.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// Copies the text into a std::string, so both sides of EXPECT_EQ are compared as strings.
std::string pl(std::string_view s) {
    return std::string(s);
}

// One soldier to add: its name and team, in list order.
struct Listed {
    const char* name;
    int team;
};

// One case: label names the instance and its printout, soldiers are added in this order, and won
// says whether the first frame ends the program.
struct WonCase {
    const char* label;
    std::vector<Listed> soldiers;
    bool won;
};

void PrintTo(const WonCase& c, std::ostream* os) {
    *os << c.label << (c.won ? " (won)" : " (not won)");
}

class MissionWon : public ::testing::TestWithParam<WonCase> {};

// The mission is won in the first running frame in which the player's soldier
// and every soldier before him in the list are of team 1.
TEST_P(MissionWon, CountsOnlyTheSoldiersUpToThePlayer) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_soldier_world();
    float x = 100;
    // x is raised before each call, so the soldiers stand at 200, 300, 400 and so on, 100 apart.
    for (const Listed& l : GetParam().soldiers) add_soldier(x += 100, 100, l.name, l.team);
    // The message count is taken before the frame, so only a message that frame adds is compared.
    const size_t messages = pf::recorded_messages().size();
    const bool ran = game.frame();
    // frame() returns false once the program has ended, so a win must stop the frame and anything
    // else must let it run on.
    EXPECT_EQ(!ran, GetParam().won);
    if (!GetParam().won) {
        EXPECT_EQ(pf::recorded_messages().size(), messages);
        return;
    }
    ASSERT_EQ(pf::recorded_messages().size(), messages + 1);
    EXPECT_EQ(pf::recorded_messages().back().title, pl("Wygrałeś"_pl));
    EXPECT_EQ(pf::recorded_messages().back().text, pl("Misja zakończona sukcesem"_pl));
}

INSTANTIATE_TEST_SUITE_P(
    ListOrder, MissionWon,
    ::testing::Values(WonCase{"PlayerAlone", {{"Varnel", 1}}, true},
                      // enemies after the player are not counted
                      WonCase{"EnemiesAfterHim", {{"Varnel", 1}, {"Wrog", 2}, {"Obcy", 3}}, true},
                      WonCase{"FriendBeforeHim", {{"Kolega", 1}, {"Varnel", 1}, {"Wrog", 2}}, true},
                      // an enemy or a neutral before him is
                      WonCase{"EnemyBeforeHim", {{"Wrog", 2}, {"Varnel", 1}}, false},
                      WonCase{"NeutralBeforeHim", {{"Cywil", 0}, {"Varnel", 1}}, false},
                      WonCase{"PlayerOfTeam2", {{"Varnel", 2}}, false},
                      WonCase{"NoPlayer", {{"Kolega", 1}}, false},
                      // the first soldier with the player's name decides
                      WonCase{"TwoPlayers", {{"Varnel", 1}, {"Wrog", 2}, {"Varnel", 1}}, true},
                      WonCase{"SecondPlayerAfterEnemy", {{"Varnel", 2}, {"Varnel", 1}}, false},
                      WonCase{"Empty", {}, false}),
    [](const ::testing::TestParamInfo<WonCase>& info) { return std::string(info.param.label); });

TEST(MissionWon, EndsThePassAtOnceAndNeverWhileStopped) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_soldier_world();
    add_soldier(100, 100, "Varnel", 1);
    SoldierRecord& after = add_soldier(300, 100, "Wrog", 2);
    // With the simulation stopped, three frames must all run even though the player already meets
    // the win rule.
    simulation_running = 0;
    ASSERT_EQ(game.frames(3), 3);
    simulation_running = 1;
    EXPECT_FALSE(game.frame());
    // The soldier after the player did not fall, so the pass stopped at the player's check.
    EXPECT_EQ(after.y, 100);  // nothing after the test ran
}

TEST(PlayerKilled, EndsTheProgramInThatFrameWithNothingAfterIt) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_soldier_world();
    // Team 2 keeps the mission from being won, so only the player's health can end it.
    SoldierRecord& player = add_soldier(100, 100, "Varnel", 2);
    SoldierRecord& after = add_soldier(300, 100, "Wrog", 0);
    ASSERT_EQ(game.frames(2), 2);
    EXPECT_GT(player.y, 100);
    player.health = 0;  // not yet below 0
    ASSERT_TRUE(game.frame());
    const float y = after.y;
    // Only health below 0 ends the program, as the frame at health 0 shows.
    player.health = -1;
    const size_t messages = pf::recorded_messages().size();
    EXPECT_FALSE(game.frame());
    ASSERT_EQ(pf::recorded_messages().size(), messages + 1);
    EXPECT_EQ(pf::recorded_messages().back().title, pl("Przegrałeś"_pl));
    EXPECT_EQ(pf::recorded_messages().back().text, pl("Zabili cię"_pl));
    EXPECT_EQ(after.y, y);
    EXPECT_EQ(count_list(soldier_list), 2);  // no corpse made, nobody removed
}

TEST(PlayerKilled, OtherSoldiersBelowZeroDoNotEndTheProgram) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_soldier_world();
    add_soldier(100, 100, "Varnel", 2);
    // A soldier that is not the player, below zero, leaves all three frames running.
    add_soldier(300, 100, "Wrog", 2).health = -5;
    EXPECT_EQ(game.frames(3), 3);
}

}  // namespace
