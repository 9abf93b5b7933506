// Dormant soldiers: who goes to sleep and who wakes, what a trip through the
// dormant list keeps and loses, and the rockets and bullets that find
// sleepers.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// The headless screen: 1024 x 768, the view at (0, 0).
constexpr float FAR_X = 3000, ROW_Y = 300;

class Dormancy : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        clear_list(bullet_list);
        ASSERT_EQ(screen_width, 1024);
        ASSERT_EQ(screen_height, 768);
    }
    GameHarness game;
};

template <class R>
R& append(WorldList<R>& list) {
    select_element(list, int64_t{count_list(list)} - 1);
    return *add_element(list);
}

DormantSoldierRecord& add_sleeper(float x, float y, int team, const std::string& name = "Spioch") {
    DormantSoldierRecord& d = append(dormant_soldier_list);
    d.x = x, d.y = y, d.team = int8_t(team), d.name = name, d.health = 100, d.route_step = -1;
    return d;
}

HelicopterRecord& add_helicopter(float x, float y, int team) {
    HelicopterRecord& h = append(helicopter_list);
    h.x = x, h.y = y, h.team = int8_t(team), h.health = 100, h.pilot_name = "Pusty";
    return h;
}

// The frame's order: the far soldiers go to sleep, then the sleepers wake.
void sleep_then_wake() {
    make_far_soldiers_dormant();
    wake_dormant_soldiers();
}

bool is_active(const std::string& name) {
    for (const SoldierRecord& s : soldier_list)
        if (s.name == name) return true;
    return false;
}
bool is_dormant(const std::string& name) {
    for (const DormantSoldierRecord& d : dormant_soldier_list)
        if (d.name == name) return true;
    return false;
}

enum class Near { Nobody, Soldier, Helicopter };

struct SleepCase {
    const char* name;
    bool starts_dormant;
    float x, y;
    int important;
    int team;
    Near near;
    float near_x, near_y;  // the neighbour's corner
    int near_team;
    bool asleep_after_first_pass;  // after make_far_soldiers_dormant
    bool asleep_at_end;            // after wake_dormant_soldiers
};

void PrintTo(const SleepCase& c, std::ostream* out) {
    *out << c.name;
}

class SleepAndWake : public Dormancy, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepAndWake, InOneFrame) {
    const SleepCase& c = GetParam();
    // The neighbour is important: he stays active wherever he is.
    if (c.near == Near::Soldier) add_soldier(c.near_x, c.near_y, "Sasiad", c.near_team);
    if (c.near == Near::Helicopter) add_helicopter(c.near_x, c.near_y, c.near_team);
    if (c.starts_dormant) {
        add_sleeper(c.x, c.y, c.team, "Ten").important = int8_t(c.important);
    } else {
        add_soldier(c.x, c.y, "Ten", c.team).important = int8_t(c.important);
    }

    make_far_soldiers_dormant();
    EXPECT_EQ(is_dormant("Ten"), c.asleep_after_first_pass);
    EXPECT_EQ(is_active("Ten"), !c.asleep_after_first_pass);
    wake_dormant_soldiers();
    EXPECT_EQ(is_dormant("Ten"), c.asleep_at_end);
    EXPECT_EQ(is_active("Ten"), !c.asleep_at_end);
    EXPECT_EQ(count_list(soldier_list) + count_list(dormant_soldier_list),
              1 + (c.near == Near::Soldier ? 1 : 0));
}

// The subject's probe point for helicopters is his corner + (120, 120).
constexpr float PROBE_X = FAR_X + 120, PROBE_Y = ROW_Y + 120;

INSTANTIATE_TEST_SUITE_P(
    Cases, SleepAndWake,
    ::testing::Values(
        SleepCase{"OnTheScreen", false, 500, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, false, false},
        SleepCase{"OnTheRightEdge", false, 1024, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, false, false},
        SleepCase{"OnTheBottomEdge", false, 500, 768, 0, 1, Near::Nobody, 0, 0, 0, false, false},
        SleepCase{"OnTheLeftEdge", false, 0, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, false, false},
        SleepCase{"OnTheTopEdge", false, 500, 0, 0, 1, Near::Nobody, 0, 0, 0, false, false},
        // Most of his body is visible, but his corner is not; the margin
        // wakes him again in the same frame.
        SleepCase{"OnePixelLeft", false, -1, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, true, false},
        SleepCase{"OnePixelAbove", false, 500, -1, 0, 1, Near::Nobody, 0, 0, 0, true, false},
        SleepCase{"InsideTheRightMargin", false, 1123.5f, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, true,
                  false},
        SleepCase{"OnTheRightMargin", false, 1124, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, true, true},
        SleepCase{"OnTheTopMargin", false, 500, -100, 0, 1, Near::Nobody, 0, 0, 0, true, true},
        SleepCase{"InsideTheBottomMargin", false, 500, 867.9f, 0, 1, Near::Nobody, 0, 0, 0, true,
                  false},
        SleepCase{"FarAway", false, FAR_X, ROW_Y, 0, 1, Near::Nobody, 0, 0, 0, true, true},
        SleepCase{"FarButImportant", false, FAR_X, ROW_Y, 1, 1, Near::Nobody, 0, 0, 0, false,
                  false},
        // Any importance but 0 keeps him awake; only 1 wakes a sleeper.
        SleepCase{"FarImportanceTwo", false, FAR_X, ROW_Y, 2, 1, Near::Nobody, 0, 0, 0, false,
                  false},
        SleepCase{"SleeperImportant", true, FAR_X, ROW_Y, 1, 1, Near::Nobody, 0, 0, 0, true, false},
        SleepCase{"SleeperImportanceTwo", true, FAR_X, ROW_Y, 2, 1, Near::Nobody, 0, 0, 0, true,
                  true},
        SleepCase{"EnemyAt500", false, FAR_X, ROW_Y, 0, 1, Near::Soldier, FAR_X + 500, ROW_Y, 2,
                  true, false},
        SleepCase{"FriendAt500", false, FAR_X, ROW_Y, 0, 1, Near::Soldier, FAR_X + 500, ROW_Y, 1,
                  true, true},
        // Team 0 is a team of its own.
        SleepCase{"NeutralAt500", false, FAR_X, ROW_Y, 0, 1, Near::Soldier, FAR_X + 500, ROW_Y, 0,
                  true, false},
        SleepCase{"NeutralSleeperEnemyAt500", false, FAR_X, ROW_Y, 0, 0, Near::Soldier, FAR_X + 500,
                  ROW_Y, 2, true, false},
        // The distance plus 1 must stay below 1000.
        SleepCase{"EnemyAt998AndAHalf", false, FAR_X, ROW_Y, 0, 1, Near::Soldier, FAR_X + 998.5f,
                  ROW_Y, 2, true, false},
        SleepCase{"EnemyAt999", false, FAR_X, ROW_Y, 0, 1, Near::Soldier, FAR_X + 999, ROW_Y, 2,
                  true, true},
        // An empty helicopter is of team 0: it wakes sleepers of every team.
        SleepCase{"EmptyHelicopterAt1798", false, FAR_X, ROW_Y, 0, 1, Near::Helicopter,
                  PROBE_X + 1798, PROBE_Y, 0, true, false},
        SleepCase{"EmptyHelicopterAt1799", false, FAR_X, ROW_Y, 0, 1, Near::Helicopter,
                  PROBE_X + 1799, PROBE_Y, 0, true, true},
        // Measured from the probe point, not from his corner.
        SleepCase{"EmptyHelicopterLeftOfHisCorner", false, FAR_X, ROW_Y, 0, 1, Near::Helicopter,
                  FAR_X - 1750, PROBE_Y, 0, true, true},
        SleepCase{"OwnHelicopterAt10", false, FAR_X, ROW_Y, 0, 1, Near::Helicopter, PROBE_X + 10,
                  PROBE_Y, 1, true, true},
        SleepCase{"EnemyHelicopterAt1000", false, FAR_X, ROW_Y, 0, 1, Near::Helicopter, PROBE_X,
                  PROBE_Y + 1000, 2, true, false},
        SleepCase{"NeutralSleeperEmptyHelicopter", false, FAR_X, ROW_Y, 0, 0, Near::Helicopter,
                  PROBE_X + 10, PROBE_Y, 0, true, true}),
    [](const ::testing::TestParamInfo<SleepCase>& info) { return std::string(info.param.name); });

// Every field with a value of its own, so that a field copied to the wrong
// namesake shows.
template <class R>
void fill_every_field(R& r) {
    r.x = 3001.5f, r.y = 302.25f, r.vertical_speed = 3.5f, r.name = "Wszystko";
    r.helmet = 2, r.backpack = 3, r.health = 77, r.rockets = 9, r.burst_cooldown = 11;
    r.weapon = 6, r.weapon_ready = 42, r.inaccuracy = 13, r.aim_x = 1234.5f, r.aim_y = 567.25f;
    r.has_parachute = 1, r.team = 3, r.burst_shots_left = 17, r.target_name = "Cel";
    r.has_target = 1, r.important = 0, r.destination_x = 4321.75f;
    r.has_machine_gun = 1, r.has_shotgun = 2, r.has_pistol = 3, r.has_rifle = 4;
    r.riding_in = "Huey1", r.pose = 4, r.anim_frame = 7, r.guided_missiles = 5;
    r.spare_62 = 62.5f, r.grenades = 8, r.reload_timer = 99, r.route_id = 1234, r.route_step = 56;
}

// What both conversions carry, each to its namesake.
template <class A, class B>
void expect_carried(const A& a, const B& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.vertical_speed, b.vertical_speed);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.helmet, b.helmet);
    EXPECT_EQ(a.backpack, b.backpack);
    EXPECT_EQ(a.health, b.health);
    EXPECT_EQ(a.rockets, b.rockets);
    EXPECT_EQ(a.weapon, b.weapon);
    EXPECT_EQ(a.weapon_ready, b.weapon_ready);
    EXPECT_EQ(a.inaccuracy, b.inaccuracy);
    EXPECT_EQ(a.aim_x, b.aim_x);
    EXPECT_EQ(a.aim_y, b.aim_y);
    EXPECT_EQ(a.has_parachute, b.has_parachute);
    EXPECT_EQ(a.team, b.team);
    EXPECT_EQ(a.burst_cooldown, b.burst_cooldown);
    EXPECT_EQ(a.has_target, b.has_target);
    EXPECT_EQ(a.destination_x, b.destination_x);
    EXPECT_EQ(a.has_machine_gun, b.has_machine_gun);
    EXPECT_EQ(a.has_shotgun, b.has_shotgun);
    EXPECT_EQ(a.has_pistol, b.has_pistol);
    EXPECT_EQ(a.has_rifle, b.has_rifle);
    EXPECT_EQ(a.riding_in, b.riding_in);
    EXPECT_EQ(a.guided_missiles, b.guided_missiles);
    EXPECT_EQ(a.spare_62, b.spare_62);
    EXPECT_EQ(a.grenades, b.grenades);
    EXPECT_EQ(a.route_id, b.route_id);
    EXPECT_EQ(a.route_step, b.route_step);
}

// What neither conversion carries: it starts at 0 or empty.
template <class R>
void expect_started_afresh(const R& r) {
    EXPECT_EQ(r.burst_shots_left, 0);
    EXPECT_EQ(r.target_name, "");
    EXPECT_EQ(r.pose, 0);
    EXPECT_EQ(r.anim_frame, 0);
    EXPECT_EQ(r.reload_timer, 0);
}

TEST_F(Dormancy, GoingToSleepCarriesTheFieldsButTheBurstTargetPoseFrameAndReload) {
    SoldierRecord& s = add_soldier(0, 0);
    fill_every_field(s);
    const SoldierRecord before = s;
    make_far_soldiers_dormant();
    ASSERT_EQ(count_list(soldier_list), 0);
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    const DormantSoldierRecord& d = *dormant_soldier_list.begin();
    expect_carried(before, d);
    expect_started_afresh(d);
    EXPECT_EQ(d.important, 0);
}

TEST_F(Dormancy, WakingCarriesImportanceTooButNotTheBurstTargetPoseFrameAndReload) {
    DormantSoldierRecord& d = add_sleeper(0, 0, 0);
    fill_every_field(d);
    d.important = 1;
    const DormantSoldierRecord before = d;
    wake_dormant_soldiers();
    ASSERT_EQ(count_list(dormant_soldier_list), 0);
    ASSERT_EQ(count_list(soldier_list), 1);
    const SoldierRecord& s = *soldier_list.begin();
    expect_carried(before, s);
    expect_started_afresh(s);
    EXPECT_EQ(s.important, 1);
}

// Just outside the screen and near an enemy, a soldier passes through the
// dormant list every frame and never keeps his reload time.
TEST_F(Dormancy, ASoldierJustOffTheScreenLosesHisReloadTimeEveryFrame) {
    add_soldier(-1, ROW_Y, "Ten", 1).important = 0;
    for (int frame = 0; frame < 5; ++frame) {
        for (SoldierRecord& s : soldier_list) s.reload_timer = s.reload_timer + 30, s.pose = 1;
        sleep_then_wake();
        ASSERT_EQ(count_list(soldier_list), 1);
        EXPECT_EQ(soldier_list.begin()->reload_timer, 0);
        EXPECT_EQ(soldier_list.begin()->pose, 0);
    }
}

TEST_F(Dormancy, WokenSoldiersAreAppendedInTheSleepersOrder) {
    add_soldier(500, ROW_Y, "A", 1);
    add_soldier(600, ROW_Y, "B", 1);
    add_sleeper(FAR_X, ROW_Y, 1, "Dalej");
    add_sleeper(700, ROW_Y, 1, "C");
    add_sleeper(800, ROW_Y, 1, "D");
    wake_dormant_soldiers();
    std::string order;
    for (const SoldierRecord& s : soldier_list) order += s.name + " ";
    EXPECT_EQ(order, "A B C D ");
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    EXPECT_EQ(dormant_soldier_list.begin()->name, "Dalej");
}

// The search for enemies walks every active soldier, so one woken by the
// first of them still goes at the end of the list.
TEST_F(Dormancy, ASleeperWokenByAnEnemyIsAppendedAtTheEnd) {
    add_soldier(FAR_X - 500, ROW_Y, "Wrog", 2);
    add_soldier(500, ROW_Y, "Swoj", 1);
    add_sleeper(FAR_X, ROW_Y, 1, "Spioch");
    wake_dormant_soldiers();
    std::string order;
    for (const SoldierRecord& s : soldier_list) order += s.name + " ";
    EXPECT_EQ(order, "Wrog Swoj Spioch ");
}

// A sleeper woken earlier in the pass is an active soldier for the sleepers
// after him.
TEST_F(Dormancy, ASoldierWokenInThePassWakesAnEnemySleeperAfterHim) {
    add_sleeper(FAR_X, ROW_Y, 1, "Wazny").important = 1;
    add_sleeper(FAR_X + 500, ROW_Y, 2, "Wrog");
    add_sleeper(FAR_X - 500, ROW_Y, 1, "Swoj");
    wake_dormant_soldiers();
    EXPECT_TRUE(is_active("Wazny"));
    EXPECT_TRUE(is_active("Wrog"));
    EXPECT_TRUE(is_dormant("Swoj"));
}

TEST_F(Dormancy, ASleeperAfterTheWalkOfTheDormantListGoesAfterItsLastElement) {
    add_sleeper(FAR_X, ROW_Y, 1, "Pierwszy");
    add_sleeper(FAR_X, ROW_Y + 10, 1, "Drugi");
    wake_dormant_soldiers();  // nobody wakes; the walk leaves "Drugi" current
    add_soldier(FAR_X + 50, ROW_Y, "Trzeci", 1).important = 0;
    make_far_soldiers_dormant();
    std::string order;
    for (const DormantSoldierRecord& d : dormant_soldier_list) order += d.name + " ";
    EXPECT_EQ(order, "Pierwszy Drugi Trzeci ");
}

struct HitCase {
    const char* name;
    bool rocket;   // else a bullet
    float dx, dy;  // from the sleeper's hit point (corner + (7, 16))
    int shooter_team;
    int health;
    bool hit;
    int health_after;
    bool gone;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.name;
}

class SleeperHit : public Dormancy, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SleeperHit, TakesTheShotAndVanishesBelowZero) {
    const HitCase& c = GetParam();
    DormantSoldierRecord& d = add_sleeper(FAR_X, ROW_Y, 1);
    d.health = int8_t(c.health);
    const float hx = FAR_X + 7 + c.dx, hy = ROW_Y + 16 + c.dy;
    if (c.rocket) {
        RocketRecord& r = append(rocket_list);
        r.x = hx - 8, r.y = hy - 8, r.angle = 30, r.team = int8_t(c.shooter_team);
    } else {
        BulletRecord& b = append(bullet_list);
        b.x = hx, b.y = hy, b.team = int8_t(c.shooter_team), b.vx = 20;
    }
    wake_dormant_soldiers();

    EXPECT_EQ(count_list(rocket_list) + count_list(bullet_list), c.hit ? 0 : 1);
    EXPECT_EQ(count_list(dormant_soldier_list), c.gone ? 0 : 1);
    if (!c.gone) {
        EXPECT_EQ(dormant_soldier_list.begin()->health, c.health_after);
    }
    // Silently: no corpse, no medkit, nobody woken.
    EXPECT_EQ(count_list(soldier_list), 0);
    EXPECT_EQ(count_list(corpse_list), 0);
    EXPECT_EQ(count_list(pickup_list), 0);
    EXPECT_EQ(count_list(explosion_list), c.rocket && c.hit ? 1 : 0);
    if (c.rocket && c.hit) {
        const ExplosionRecord& e = *explosion_list.begin();
        EXPECT_EQ(e.x, hx - 8);
        EXPECT_EQ(e.y, hy - 8);
        EXPECT_EQ(e.angle, -30);
        EXPECT_EQ(e.frame, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SleeperHit,
    ::testing::Values(HitCase{"RocketOfAnotherTeam", true, 0, 0, 2, 100, true, 0, true},
                      // No team test while asleep.
                      HitCase{"RocketOfHisOwnTeam", true, 3, 4, 1, 100, true, 0, true},
                      HitCase{"RocketAt5AndAHalf", true, 5.5f, 0, 2, 100, true, 0, true},
                      HitCase{"RocketAt6", true, 0, 6, 2, 100, false, 100, false},
                      // 127 - 101 leaves him asleep at 26.
                      HitCase{"RocketOnFullHealth", true, 0, 0, 2, 127, true, 26, false},
                      HitCase{"RocketOn101", true, 0, 0, 2, 101, true, 0, false},
                      // -100 - 101 is held at -128, as every health change is:
                      // wrapped to 55 it would have brought him back.
                      HitCase{"RocketBelowTheLowestHealth", true, 0, 0, 2, -100, true, 0, true},
                      HitCase{"RocketOnTheLowestHealth", true, 0, 0, 2, -128, true, 0, true},
                      HitCase{"BulletOfAnotherTeam", false, 10, 10, 2, 50, true, 49, false},
                      HitCase{"BulletOfHisOwnTeam", false, 0, 0, 1, 50, false, 50, false},
                      HitCase{"BulletOfTeam0", false, 0, 0, 0, 50, true, 49, false},
                      HitCase{"BulletAt16", false, 16, 0, 2, 50, false, 50, false},
                      HitCase{"LastBulletTakesHimBelowZero", false, 0, 15.5f, 2, 0, true, 0, true},
                      // Wrapped, -128 - 1 would have been 127.
                      HitCase{"BulletOnTheLowestHealth", false, 0, 0, 2, -128, true, 0, true},
                      HitCase{"BulletDownToTheLowestHealth", false, 0, 0, 2, -127, true, 0, true}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Dormancy, EveryBulletInReachHitsHimAndEachTakesOne) {
    add_sleeper(FAR_X, ROW_Y, 1).health = 2;
    for (int i = 0; i < 5; ++i) {
        BulletRecord& b = append(bullet_list);
        b.x = FAR_X + 7 + float(i), b.y = ROW_Y + 16, b.team = 2;
    }
    wake_dormant_soldiers();
    // Three take him to -1; the walk goes on and the other two hit as well.
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(count_list(dormant_soldier_list), 0);
}

// The hits of the frame in which he wakes fall on his sleeping record.
TEST_F(Dormancy, AShotInTheFrameOfWakingIsUsedUpWithoutHarmingHim) {
    add_sleeper(500, ROW_Y, 1).health = 50;
    RocketRecord& r = append(rocket_list);
    r.x = 500 + 7 - 8, r.y = ROW_Y + 16 - 8, r.team = 2;
    BulletRecord& b = append(bullet_list);
    b.x = 507, b.y = ROW_Y + 16, b.team = 2;
    wake_dormant_soldiers();
    ASSERT_EQ(count_list(soldier_list), 1);
    EXPECT_EQ(soldier_list.begin()->health, 50);
    EXPECT_EQ(count_list(dormant_soldier_list), 0);
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
}

// Records from a file may hold anything: a position that is not a number is
// on no screen, near nobody and hit by nothing, and it stays where it is.
TEST_F(Dormancy, APositionThatIsNotANumberNeitherSleepsNorWakesNorIsHit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    add_soldier(nan, ROW_Y, "Aktywny", 1).important = 0;
    add_sleeper(FAR_X, nan, 1, "Spiacy");
    add_soldier(FAR_X + 10, ROW_Y, "Wrog", 2);
    RocketRecord& r = append(rocket_list);
    r.x = FAR_X - 1, r.y = ROW_Y + 8;
    sleep_then_wake();
    EXPECT_TRUE(is_active("Aktywny"));
    EXPECT_TRUE(is_dormant("Spiacy"));
    EXPECT_EQ(dormant_soldier_list.begin()->health, 100);
    EXPECT_EQ(count_list(rocket_list), 1);
}

// Through the real frame loop: both passes run whatever the state flags.
class DormancyInFrames : public Dormancy {};

// The editor puts a new soldier into the dormant list at the centre of the
// view after the frame's passes; the next frame wakes him, stopped or not.
TEST_F(DormancyInFrames, ASoldierTheEditorAddsWakesInTheNextFrame) {
    for (int running = 0; running <= 1; ++running) {
        SCOPED_TRACE(running);
        clear_soldier_world();
        scroll_x = -2000, scroll_y = -100;
        simulation_running = running;
        ASSERT_TRUE(game.frame());
        add_sleeper(float(screen_width / 2) - scroll_x, float(screen_height / 2) - scroll_y, 0,
                    "Nowy");
        ASSERT_TRUE(game.frame());
        EXPECT_TRUE(is_active("Nowy"));
        EXPECT_FALSE(is_dormant("Nowy"));
    }
}

TEST_F(DormancyInFrames, SoldiersLeftBehindByTheCameraSleepUntilAnEnemyComes) {
    map_width = 20000;
    simulation_running = 0;  // the editor's stop: nobody moves
    add_soldier(500, ROW_Y, "Zostaje", 1).important = 0;
    add_soldier(600, ROW_Y, "Tez", 2).important = 0;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(soldier_list), 2);
    scroll_x = -5000;
    // Both fall asleep before either is looked at for waking, and sleepers
    // do not wake each other, enemies or not.
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(game.frame());
        EXPECT_TRUE(is_dormant("Zostaje"));
        EXPECT_TRUE(is_dormant("Tez"));
        EXPECT_EQ(count_list(soldier_list), 0);
    }
    add_soldier(800, ROW_Y, "Wrog", 2);  // important: stays active
    ASSERT_TRUE(game.frame());
    // The enemy wakes the first; the first, woken, wakes the second.
    EXPECT_TRUE(is_active("Zostaje"));
    EXPECT_TRUE(is_active("Tez"));
    // Off the screen they go to sleep again in every frame and wake again.
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(soldier_list), 3);
    EXPECT_EQ(count_list(dormant_soldier_list), 0);
}

}  // namespace
