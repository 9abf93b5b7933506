/*
 * Checks the editor's soldier page in a headless game: the " Dodaj " button, the pending values it
 * copies into a new dormant soldier, digits added to clashing names, route rows kept unique, the
 * order of random draws, value fields and their limits, check circles and the helmet and backpack
 * picture buttons. Each test opens the editor on an empty world with this page chosen and the
 * simulation stopped. Most tests work through the pointer, keys and frames. The draw tests seed
 * the generator and call add_editor_soldier directly, so they can predict each drawn value.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/list_limits.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/soldier_add.h"

#include "tests/editor/soldier_and_helicopter_driver.h"

namespace {

// The page index passed to choose_page; SetUp asserts that the editor actually shows it.
constexpr int SOLDIER_PAGE = 4;

LabelBox add_button() {
    return label_box(10, 460, text(" Dodaj "_pl));
}

// The box depends on the current pending name, so it must be rebuilt after the name changes,
// because a longer name widens the field.
LabelBox name_field() {
    return field_box(10, 100, " Imię żołnierza: "_pl, pending_soldier_name);
}

class SoldierPage : public ::testing::Test {
  protected:
    void SetUp() override {
        open_editor_on_empty_world(game);
        choose_page(game, SOLDIER_PAGE);
        ASSERT_EQ(editor_page, SOLDIER_PAGE);
        ASSERT_EQ(simulation_running, 0);
    }
    // One press of " Dodaj "; the new soldier is read in the frame of the
    // press, before the next frame's pass wakes him.
    void press_add() {
        point_at(add_button());
        hold_button(1);
        game.frame();
        release_button(1);
    }
    // The view moved so that the screen centre is a fresh world point.
    void move_view(float dx) {
        // The new soldier stands at the view's centre: with zero scroll that is (512, 384), and
        // scroll_x 100 with scroll_y -50 gives (412, 434). Lowering scroll_x by dx moves the
        // centre dx to the right.
        scroll_x -= dx;
        game.frame();
    }
    // Read without touching the list's current element.
    const DormantSoldierRecord& last_dormant() {
        // When the list is empty the reference points to a default record, so checks on it fail
        // instead of reading past the list.
        static const DormantSoldierRecord none;
        const DormantSoldierRecord* last = &none;
        for (const DormantSoldierRecord& s : dormant_soldier_list) last = &s;
        return *last;
    }
    ShippedGame game;
};

TEST_F(SoldierPage, AddBeforeAnyFieldWasTouchedGivesTheDormantDefaultSoldier) {
    press_add();
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    EXPECT_EQ(count_list(soldier_list), 0);
    const DormantSoldierRecord& s = last_dormant();
    // The centre of the view at zero scroll.
    EXPECT_EQ(s.x, 512.0f);
    EXPECT_EQ(s.y, 384.0f);
    EXPECT_EQ(s.vertical_speed, 5.0f);
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.health, 0);
    EXPECT_EQ(s.team, 0);
    EXPECT_EQ(s.rockets, 0);
    EXPECT_EQ(s.has_rifle, 0);
    EXPECT_EQ(s.has_machine_gun, 0);
    EXPECT_EQ(s.has_shotgun, 0);
    EXPECT_EQ(s.has_pistol, 0);
    EXPECT_EQ(s.helmet, 0);
    EXPECT_EQ(s.backpack, 0);
    // The weapon is drawn, so only its range is checked.
    EXPECT_GE(s.weapon, 1);
    EXPECT_LE(s.weapon, 5);
    EXPECT_EQ(s.grenades, 4);
    EXPECT_EQ(s.route_step, -1);
    EXPECT_GE(s.route_id, 0);
    EXPECT_LE(s.route_id, 10000);
    EXPECT_GE(s.destination_x, 0.0f);
    // With standing still off by default, the destination is a whole number no larger than the
    // rounded map width.
    EXPECT_LE(s.destination_x, std::nearbyint(map_width));
    EXPECT_EQ(s.destination_x, std::floor(s.destination_x));
    EXPECT_EQ(status_message, pl("Dodano żołnierza"_pl));
    // At the centre of the view he wakes in the next frame.
    game.frame();
    EXPECT_EQ(count_list(dormant_soldier_list), 0);
    ASSERT_EQ(count_list(soldier_list), 1);
    EXPECT_EQ(soldier_list.begin()->grenades, 4);
}

TEST_F(SoldierPage, PendingValuesGoIntoTheNewSoldier) {
    // The pending values are set directly, with no field typed, and the add copies each of them.
    pending_soldier_health = 55;
    pending_soldier_rockets = 7;
    pending_soldier_guided_missiles = 9;
    pending_soldier_has_rifle = 1;
    pending_soldier_has_shotgun = 1;
    pending_soldier_has_parachute = 1;
    pending_soldier_bazooka_flag = 1;
    pending_soldier_important = 1;
    pending_soldier_team = 3;
    pending_soldier_inaccuracy = 12;
    pending_soldier_helmet = 5;
    pending_soldier_backpack = 4;
    pending_soldier_stand_still = 1;
    scroll_x = 100;
    scroll_y = -50;
    game.frame();
    press_add();
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    const DormantSoldierRecord& s = last_dormant();
    // 512 - 100 and 384 - (-50): the centre of the scrolled view.
    EXPECT_EQ(s.x, 412.0f);
    EXPECT_EQ(s.y, 434.0f);
    EXPECT_EQ(s.health, 55);
    EXPECT_EQ(s.rockets, 7);
    EXPECT_EQ(s.guided_missiles, 9);
    EXPECT_EQ(s.has_rifle, 1);
    EXPECT_EQ(s.has_machine_gun, 0);
    EXPECT_EQ(s.has_shotgun, 1);
    EXPECT_EQ(s.has_pistol, 0);
    EXPECT_EQ(s.has_parachute, 1);
    EXPECT_EQ(s.important, 1);
    EXPECT_EQ(s.team, 3);
    EXPECT_EQ(s.inaccuracy, 12);
    EXPECT_EQ(s.helmet, 5);
    EXPECT_EQ(s.backpack, 4);
    // Standing still is on, so no destination is drawn and it stays 0.
    EXPECT_EQ(s.destination_x, 0.0f);
}

TEST_F(SoldierPage, EmptyNameMetByAnotherEmptyNameGetsOneDigit) {
    press_add();
    // The view is moved first because a soldier already at the point refuses the add.
    move_view(40);
    press_add();
    ASSERT_EQ(soldier_count(), 2);
    const text name = last_dormant().name;
    ASSERT_EQ(name.size(), 1u);
    EXPECT_GE(name[0], '0');
    EXPECT_LE(name[0], '9');
    // The field's pending name becomes the extended name, so the next add starts from it.
    EXPECT_EQ(pending_soldier_name, name);
}

// Where the first new soldier is when the second is added: the view moved a
// little (he stays awake on the screen) or far (he falls dormant).
struct NameMeeting {
    const char* name;
    float view_shift;
    // Whether the first soldier must be found in the active list before the second add.
    bool first_awake;
};
// Gives each case a readable name in gtest's output.
void PrintTo(const NameMeeting& c, std::ostream* os) {
    *os << c.name;
}

class UniqueNames : public SoldierPage, public ::testing::WithParamInterface<NameMeeting> {};

TEST_P(UniqueNames, JanGetsOneDigitPerMeetingAndTheFieldShowsIt) {
    // An active "Jan" forces the first add to extend the typed name with one digit.
    put_active_soldier(100, 100, "Jan");
    type_into(game, name_field(), "Jan");
    ASSERT_EQ(pending_soldier_name, "Jan");
    press_add();
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    const text first = last_dormant().name;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first.substr(0, 3), "Jan");
    EXPECT_TRUE(first[3] >= '0' && first[3] <= '9');
    EXPECT_EQ(pending_soldier_name, first);

    // The field's frame ends where the extended name's label ends.
    rest_away(game);
    const LabelBox shown = name_field();
    ASSERT_GT(shown.width, field_box(10, 100, " Imię żołnierza: "_pl, text("Jan")).width);
    // A black frame column lies one pixel past the widened label, so the field is drawn for "Jan"
    // plus its digit and not for the typed "Jan".
    for (int y = shown.y + 2; y < shown.y + shown.height - 2; ++y)
        EXPECT_EQ(pf::screen_pixel(shown.x + shown.width + 1, y), BLACK_COLOUR) << "y " << y;
    EXPECT_NE(pf::screen_pixel(shown.x + shown.width + 3, shown.centre_y()), BLACK_COLOUR);

    // A shift of 300 keeps the first soldier on screen and awake; 5000 takes him off it and he
    // falls dormant.
    move_view(GetParam().view_shift);
    game.frame();
    bool awake = false;
    for (const SoldierRecord& s : soldier_list) awake = awake || s.name == first;
    ASSERT_EQ(awake, GetParam().first_awake);

    // The pending name is now the four-letter name, which the first soldier already bears, so
    // another digit is added whichever list he is in.
    press_add();
    ASSERT_EQ(soldier_count(), 3);
    const text second = last_dormant().name;
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second.substr(0, 4), first);
    EXPECT_EQ(pending_soldier_name, second);
}

INSTANTIATE_TEST_SUITE_P(SoldierPage, UniqueNames,
                         ::testing::Values(NameMeeting{"FirstWoken", 300, true},
                                           NameMeeting{"FirstDormant", 5000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoldierPage, ADormantNameIsMetToo) {
    // Far off the view, so this "Ola" stays in the dormant list.
    put_dormant_soldier(-50000, 100, "Ola");
    pending_soldier_name = "Ola";
    press_add();
    ASSERT_EQ(count_list(dormant_soldier_list), 2);
    EXPECT_EQ(last_dormant().name.size(), 4u);
    EXPECT_EQ(last_dormant().name.substr(0, 3), "Ola");
}

TEST_F(SoldierPage, AMatchInTheDormantListChecksTheActiveListAgain) {
    // Whichever digit "Ola" gets from its dormant namesake, an active soldier
    // already bears the longer name.
    for (int digit = 0; digit <= 9; ++digit)
        put_active_soldier(float(100 + 20 * digit), 100, "Ola" + std::to_string(digit));
    put_dormant_soldier(-50000, 100, "Ola");
    pending_soldier_name = "Ola";
    press_add();
    ASSERT_EQ(count_list(dormant_soldier_list), 2);
    // The first digit always meets an active name, so a second digit follows.
    EXPECT_EQ(last_dormant().name.size(), 5u);
    EXPECT_EQ(last_dormant().name.substr(0, 3), "Ola");
}

TEST_F(SoldierPage, HeldAddAddsOneSoldier) {
    // Ten frames of one hold add a single soldier, because after the first he stands at the point
    // and blocks the next add.
    hold_on(game, add_button(), 10);
    EXPECT_EQ(soldier_count(), 1);
    hold_on(game, add_button(), 3);  // awake now, still at the point
    EXPECT_EQ(soldier_count(), 1);
    // A new centre frees the point, so the next hold adds again.
    move_view(30);
    hold_on(game, add_button(), 3);
    EXPECT_EQ(soldier_count(), 2);
}

TEST_F(SoldierPage, ASoldierAtThePointRefusesTheAddSilently) {
    // Exactly at the view's centre, where the add would put the new soldier.
    put_dormant_soldier(512, 384, "x");
    status_message = "before";
    press_add();
    EXPECT_EQ(soldier_count(), 1);
    // The refusal leaves the status text as it was.
    EXPECT_EQ(status_message, "before");
}

TEST_F(SoldierPage, RouteRowsStayUniqueOverManyAdds) {
    // Rows already owned by soldiers of the map, awake and dormant.
    for (int16_t row = 0; row < 40; ++row) put_dormant_soldier(-90000, float(row), "", row);
    put_active_soldier(100, 100, "", 5000);
    for (int i = 0; i < 60; ++i) {
        press_add();
        // Each add gets a fresh point, so none is refused for an occupied point.
        move_view(7);
    }
    ASSERT_EQ(soldier_count(), 41 + 60);
    std::set<int16_t> rows;
    for (const SoldierRecord& s : soldier_list) rows.insert(s.route_id);
    for (const DormantSoldierRecord& s : dormant_soldier_list) rows.insert(s.route_id);
    // As many distinct rows as soldiers means that no two share a row.
    EXPECT_EQ(rows.size(), size_t(soldier_count()));
}

// The draws of an add with no name digits: weapon, destination, row; then
// the next number of the sequence.
struct AddDraws {
    int32_t weapon;
    float destination;
    int32_t row;
    int32_t after;
};
// Replays the draws of an add without name digits, in the order weapon, destination, row, then one
// more number; it reseeds at the end so the add that follows draws the same values.
AddDraws predicted_draws(uint64_t seed) {
    pf::seed_random(seed);
    AddDraws d;
    d.weapon = 1 + pf::random(4);
    // The range is the rounded map width, as the add uses for its destination.
    d.destination = float(pf::random(int32_t(std::nearbyint(map_width))));
    d.row = pf::random(10000);
    d.after = pf::random(1000000);
    pf::seed_random(seed);
    return d;
}

TEST_F(SoldierPage, AFreeDrawnRowIsKept) {
    const AddDraws d = predicted_draws(31337);
    // Any row other than the drawn one, so the drawn row is free.
    put_active_soldier(100, 100, "a", int16_t(d.row == 0 ? 1 : 0));
    add_editor_soldier();
    ASSERT_EQ(count_list(dormant_soldier_list), 1);
    EXPECT_EQ(last_dormant().weapon, d.weapon);
    EXPECT_EQ(last_dormant().destination_x, d.destination);
    EXPECT_EQ(last_dormant().route_id, d.row);
    // The add made exactly three draws, so the next number is the predicted fourth.
    EXPECT_EQ(pf::random(1000000), d.after);
}

TEST_F(SoldierPage, ATakenDrawnRowGivesTheLowestFreeAndKeepsTheSequence) {
    AddDraws d = predicted_draws(777);
    // Needs a drawn row above 1 so that rows 0 and 1 can be taken as well.
    ASSERT_GT(d.row, 1);
    put_active_soldier(100, 100, "a", int16_t(d.row));
    put_active_soldier(120, 100, "b", 0);
    put_dormant_soldier(-50000, 100, "c", 1);
    // Reseeds just before the add, so the add starts from the predicted state.
    d = predicted_draws(777);
    add_editor_soldier();
    ASSERT_EQ(count_list(dormant_soldier_list), 2);
    EXPECT_EQ(last_dormant().weapon, d.weapon);
    EXPECT_EQ(last_dormant().destination_x, d.destination);
    // Rows 0 and 1 are taken as well as the drawn one, so the lowest free row is 2.
    EXPECT_EQ(last_dormant().route_id, 2);
    // Picking the free row draws nothing more, so the sequence goes on unchanged.
    EXPECT_EQ(pf::random(1000000), d.after);
}

// Every route row below the soldiers' limit but 7 and 3000 is owned by some
// soldier: two adds whose drawn rows are taken get the lowest free ones, and
// then the soldiers' limit refuses the add. The limit lies far below the
// table's 10011 rows, so the editor never runs out of them.
TEST_F(SoldierPage, ATakenRowGivesTheLowestFreeOneAndTheSoldiersLimitRefusesTheAdd) {
    ASSERT_LT(SOLDIER_LIMIT, int32_t(route_table.rows()));
    // This leaves SOLDIER_LIMIT - 2 soldiers, each with its own row and a distinct name that
    // starts with "w".
    for (int32_t row = 0; row < SOLDIER_LIMIT; ++row)
        if (row != 7 && row != 3000)
            put_dormant_soldier(-90000, float(row), "w" + std::to_string(row), int16_t(row));
    // Standing still is off, so the add draws a destination, matching the order in
    // predicted_draws.
    pending_soldier_stand_still = 0;
    // Seeded so that the add draws a row that is taken (no name digits).
    const auto add_drawing_a_taken_row = [](const char* name) {
        // A name no soldier bears, so no name digits are drawn before the weapon.
        pending_soldier_name = name;
        // Tries seeds until the predicted row is taken; predicted_draws leaves the generator
        // seeded with that seed for the add.
        for (uint64_t seed = 1;; ++seed) {
            const int32_t row = predicted_draws(seed).row;
            if (row < SOLDIER_LIMIT && row != 7 && row != 3000) break;
        }
        add_editor_soldier();
    };
    add_drawing_a_taken_row("Pierwszy");
    EXPECT_EQ(last_dormant().route_id, 7);
    // The centre moves so that the next soldier is not refused for an occupied point.
    move_view(10);
    add_drawing_a_taken_row("Drugi");
    EXPECT_EQ(last_dormant().route_id, 3000);
    move_view(10);
    const int32_t before = soldier_count();
    // The two adds filled the two free rows and brought the count up to the limit.
    ASSERT_EQ(before, SOLDIER_LIMIT);
    press_add();
    EXPECT_EQ(soldier_count(), before);
    EXPECT_EQ(status_message, pl("Brak miejsca: nie można dodać więcej"_pl));
}

TEST_F(SoldierPage, NameDigitsAreDrawnFirst) {
    constexpr uint64_t SEED = 4242;
    pf::seed_random(SEED);
    // With a clashing name the digit is drawn first, as random(9), and the weapon after it.
    const int32_t digit = pf::random(9);
    const int32_t weapon = 1 + pf::random(4);
    put_active_soldier(100, 100, "Jan");
    pending_soldier_name = "Jan";
    // Standing still is on, so no destination is drawn.
    pending_soldier_stand_still = 1;  // no destination drawn
    pf::seed_random(SEED);
    add_editor_soldier();
    EXPECT_EQ(last_dormant().name, "Jan" + std::to_string(digit));
    EXPECT_EQ(last_dormant().weapon, weapon);
}

// [SECTION] value fields

struct FieldCase {
    const char* name;
    int x, y;
    std::string_view prefix;
    int32_t* value;
    // The expected value after each chunk, one entry per entry of typed.
    std::vector<std::string> typed;  // each arrives in one frame
    std::vector<int32_t> after_each;
    std::string_view message;
};
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueFields : public SoldierPage, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ValueFields, ClampAsWrittenAfterEachDigit) {
    const FieldCase& c = GetParam();
    // Turns the switch on so that the guided-missile field is shown and takes typing.
    pending_soldier_guided_flag = 1;  // shows the guided-missile field
    game.frame();
    // typed and after_each must pair up one to one.
    ASSERT_EQ(c.typed.size(), c.after_each.size());
    for (size_t i = 0; i < c.typed.size(); ++i) {
        // The box is rebuilt from the current value, because the field's width follows the value
        // shown.
        point_at(field_box(c.x, c.y, c.prefix, *c.value));
        // Each chunk is typed in one frame, and the value is read right after it.
        type_chunk(game, c.typed[i]);
        EXPECT_EQ(*c.value, c.after_each[i]) << "after " << c.typed[i];
    }
    EXPECT_EQ(status_message, pl(c.message));
}

INSTANTIATE_TEST_SUITE_P(SoldierPage, ValueFields,
                         ::testing::Values(FieldCase{"Life",
                                                     10,
                                                     60,
                                                     " Życie: "_pl,
                                                     &pending_soldier_health,
                                                     {"1", "5", "0"},
                                                     {1, 15, 100},
                                                     "Zmiana wartości życia zaakceptowana"_pl},
                                           // 2^32 + 50: the low 32 bits are 50, kept as they are.
                                           FieldCase{"LifeLow32Bits",
                                                     10,
                                                     60,
                                                     " Życie: "_pl,
                                                     &pending_soldier_health,
                                                     {"4294967346"},
                                                     {50},
                                                     "Zmiana wartości życia zaakceptowana"_pl},
                                           FieldCase{"Inaccuracy",
                                                     10,
                                                     360,
                                                     " Nie celnosc: "_pl,
                                                     &pending_soldier_inaccuracy,
                                                     {"1", "5", "0"},
                                                     {1, 15, 10},
                                                     "Zmiana celnosci zaakceptowana"_pl},
                                           // The low 32 bits of 04294967290 are -6.
                                           FieldCase{"InaccuracyBelowZero",
                                                     10,
                                                     360,
                                                     " Nie celnosc: "_pl,
                                                     &pending_soldier_inaccuracy,
                                                     {"4294967290"},
                                                     {0},
                                                     "Zmiana celnosci zaakceptowana"_pl},
                                           FieldCase{"Rockets",
                                                     10,
                                                     80,
                                                     " Naboje bazuki: "_pl,
                                                     &pending_soldier_rockets,
                                                     {"1", "5", "0"},
                                                     {1, 15, 100},
                                                     "Zmiana ilosci naboi bazuki zaakceptowana"_pl},
                                           FieldCase{
                                               "GuidedMissiles",
                                               300,
                                               240,
                                               " Naboje Naprowadzki: "_pl,
                                               &pending_soldier_guided_missiles,
                                               {"1", "5", "0"},
                                               {1, 15, 100},
                                               "Zmiana ilosci naboi naprowadzki zaakceptowana"_pl},
                                           FieldCase{"Team",
                                                     10,
                                                     340,
                                                     " Drużyna: "_pl,
                                                     &pending_soldier_team,
                                                     {"1", "5", "0"},
                                                     {1, 15, 100},
                                                     "Zmiana drużyny zaakceptowana"_pl},
                                           FieldCase{"TeamBelowZero",
                                                     10,
                                                     340,
                                                     " Drużyna: "_pl,
                                                     &pending_soldier_team,
                                                     {"4294967290"},
                                                     {0},
                                                     "Zmiana drużyny zaakceptowana"_pl},
                                           FieldCase{"NoLeadingNumber",
                                                     10,
                                                     60,
                                                     " Życie: "_pl,
                                                     &pending_soldier_health,
                                                     {"1", "x"},
                                                     {1, 1},
                                                     "Zmiana wartości życia zaakceptowana"_pl}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoldierPage, HoveringAFieldRewritesItsMessageEveryFrame) {
    // The pointer rests over the team field showing 0, with no key pressed.
    point_at(field_box(10, 340, " Drużyna: "_pl, 0));
    game.frame();
    EXPECT_EQ(status_message, pl("Zmiana drużyny zaakceptowana"_pl));
    status_message = "other";
    // Hovering alone sets the message again in the next frame and overwrites "other".
    game.frame();
    EXPECT_EQ(status_message, pl("Zmiana drużyny zaakceptowana"_pl));
}

TEST_F(SoldierPage, TheNameFieldTakesTheTextAsTyped) {
    // Non-ASCII letters and a space are kept as typed.
    type_into(game, name_field(), "Żuk 7");
    EXPECT_EQ(pending_soldier_name, pl("Żuk 7"_pl));
    EXPECT_EQ(status_message, pl("Zmiana imienia żołnierza zaakceptowana"_pl));
    point_at(name_field());
    // One backspace removes only the last character, the 7.
    hold_backspace(game, 1);
    EXPECT_EQ(pending_soldier_name, pl("Żuk "_pl));
}

// Typed as a fast typist or a tool types: several taps between two frames,
// and every fourth key still down when the frame takes its snapshot.
TEST_F(SoldierPage, QuickTapsTypeEveryLetterOnceInOrder) {
    // PC scan codes of a to z.
    constexpr int LETTER_CODES[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    // Expected in this order, each letter exactly once.
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    point_at(name_field());
    game.frame();
    for (size_t i = 0; i < letters.size(); ++i) {
        const int code = LETTER_CODES[i];
        pf::script_typing_key_down(code, letters.substr(i, 1));
        // Every fourth key stays down across a frame; the others go down and up between two
        // frames.
        const bool held_over_the_frame = i % 4 == 3;
        if (held_over_the_frame) game.frame();
        pf::script_key_up(code);
    }
    game.frame();
    EXPECT_EQ(pending_soldier_name, letters);
}

TEST_F(SoldierPage, TheGuidedMissileFieldIsHiddenWhileTheSwitchIsOff) {
    // The box of the field while it shows 0, used both hidden and shown.
    const LabelBox field = field_box(300, 240, " Naboje Naprowadzki: "_pl, 0);
    status_message = "before";
    type_into(game, field, "7");
    EXPECT_EQ(pending_soldier_guided_missiles, 0);
    // Typing into the hidden field changes neither the value nor the message.
    EXPECT_EQ(status_message, "before");
    rest_away(game);
    // With the switch off no black frame is drawn at the field's left edge.
    EXPECT_NE(pf::screen_pixel(field.x - 1, field.centre_y()), BLACK_COLOUR);

    // A left press on the " Naprowadzka" circle turns the switch on.
    press_at(game, circle_square(10, 240, " Naprowadzka"_pl));
    ASSERT_EQ(pending_soldier_guided_flag, 1);
    rest_away(game);
    EXPECT_EQ(pf::screen_pixel(field.x - 1, field.centre_y()), BLACK_COLOUR);
    type_into(game, field, "7");
    EXPECT_EQ(pending_soldier_guided_missiles, 7);

    // A right press turns it off again.
    press_at(game, circle_square(10, 240, " Naprowadzka"_pl), 2);
    ASSERT_EQ(pending_soldier_guided_flag, 0);
    type_into(game, field, "3");
    // The field is hidden once more, so typing 3 leaves the value at 7.
    EXPECT_EQ(pending_soldier_guided_missiles, 7);
    // The hidden value still goes to new soldiers.
    press_add();
    EXPECT_EQ(last_dormant().guided_missiles, 7);
}

// [SECTION] check circles

struct CircleCase {
    int y;
    std::string_view label;
    // The pending value that the circle's left press sets to 1 and its right press clears.
    int32_t* flag;
    // The message for the cleared and for the set state.
    std::string_view message_off, message_on;
};
void PrintTo(const CircleCase& c, std::ostream* os) {
    *os << c.y;
}

class CheckCircles : public SoldierPage, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CheckCircles, LeftSetsRightClearsEachWithItsText) {
    const CircleCase& c = GetParam();
    const LabelBox square = circle_square(10, c.y, c.label);
    // Left press at the centre of the square.
    press_at(game, square, 1);
    EXPECT_EQ(*c.flag, 1);
    EXPECT_EQ(status_message, pl(c.message_on));
    rest_away(game);
    // The centre of a set circle shows the dot colour.
    EXPECT_EQ(pf::screen_pixel(square.x + square.width / 2, square.y + square.width / 2),
              CHECK_DOT_COLOURS[2]);
    press_at(game, square, 2);
    EXPECT_EQ(*c.flag, 0);
    EXPECT_EQ(status_message, pl(c.message_off));
    // The label right of the square is not part of the circle.
    press_at(game, square.x + square.width + 10, square.centre_y(), 1);
    EXPECT_EQ(*c.flag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SoldierPage, CheckCircles,
    ::testing::Values(CircleCase{120, " Wintówka"_pl, &pending_soldier_has_rifle,
                                 "Wybrano zabrane Wintówkę z uzbrojenia"_pl,
                                 "Wybrano dodane Wintówkę do uzbrojenia"_pl},
                      CircleCase{140, " Bazuka"_pl, &pending_soldier_bazooka_flag,
                                 "Wybrano zabrane bazuke z uzbrojenia"_pl,
                                 "Wybrano dodane bazuke do uzbrojenia"_pl},
                      CircleCase{160, " Karabin"_pl, &pending_soldier_has_machine_gun,
                                 "Wybrano zabrane karabina z uzbrojenia"_pl,
                                 "Wybrano dodane karabina do uzbrojenia"_pl},
                      CircleCase{180, " Shotgun"_pl, &pending_soldier_has_shotgun,
                                 "Wybrano zabrane shotguna z uzbrojenia"_pl,
                                 "Wybrano dodane shotguna do uzbrojenia"_pl},
                      CircleCase{200, " Pistolet"_pl, &pending_soldier_has_pistol,
                                 "Wybrano zabrane pistoleta z uzbrojenia"_pl,
                                 "Wybrano dodane pistoleta do uzbrojenia"_pl},
                      CircleCase{220, " Spadochron"_pl, &pending_soldier_has_parachute,
                                 "Wybrano zabrane spadochrona z uzbrojenia"_pl,
                                 "Wybrano dodane spadochrona do uzbrojenia"_pl},
                      CircleCase{240, " Naprowadzka"_pl, &pending_soldier_guided_flag,
                                 "Wybrano zabrane Naprowadzki z uzbrojenia"_pl,
                                 "Wybrano dodane Naprowadzki do uzbrojenia"_pl},
                      CircleCase{300, " Stój w miejscu"_pl, &pending_soldier_stand_still,
                                 "Nie będzie stał w miejscu"_pl, "Będzie stał w miejscu"_pl},
                      CircleCase{320, " Ważność jednostki"_pl, &pending_soldier_important,
                                 "Wybrano Ważność jednostki=0"_pl,
                                 "Wybrano  Ważność jednostki=1"_pl}),
    [](const auto& info) { return "y" + std::to_string(info.param.y); });

TEST_F(SoldierPage, StandStillOffGivesARandomDestination) {
    // The rounded width is 3000, so every destination must be at most 3000.
    map_width = 3000.4f;
    // A right press clears standing still, so each add draws a destination.
    press_at(game, circle_square(10, 300, " Stój w miejscu"_pl), 2);
    bool some_not_zero = false;
    for (int i = 0; i < 8; ++i) {
        press_add();
        const float d = last_dormant().destination_x;
        EXPECT_GE(d, 0.0f);
        EXPECT_LE(d, 3000.0f);
        // At least one of eight draws must differ from 0, which shows the destination is drawn.
        some_not_zero = some_not_zero || d != 0.0f;
        move_view(5);
    }
    EXPECT_TRUE(some_not_zero);
}

// [SECTION] headgear and backpack buttons

struct KindButtonCase {
    const char* name;
    int x, y;
    // For a blank button the picture only gives its size.
    int picture;  // shown, or the size of a blank button
    bool blank;
    bool helmet;  // else backpack
    int32_t kind;
    std::string_view message;
};
void PrintTo(const KindButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class KindButtons : public SoldierPage, public ::testing::WithParamInterface<KindButtonCase> {};

TEST_P(KindButtons, SetTheKindWithItsText) {
    const KindButtonCase& c = GetParam();
    // The same test covers both rows, chosen by the case's helmet field.
    int32_t& pending = c.helmet ? pending_soldier_helmet : pending_soldier_backpack;
    // A value that no button gives, so setting kind 0 still shows as a change.
    pending = 9;
    const LabelBox box = picture_box(c.x, c.y, c.picture);
    ASSERT_GT(box.width, 0);
    ASSERT_GT(box.height, 0);
    press_at(game, box);
    EXPECT_EQ(pending, c.kind);
    EXPECT_EQ(status_message, pl(c.message));
    rest_away(game);
    // A blank button shows the plain face where the others show a picture.
    if (c.blank) {
        EXPECT_EQ(pf::screen_pixel(box.centre_x(), box.centre_y()), BUTTON_FACE_COLOUR);
    }
    // The right button does nothing.
    pending = 9;
    press_at(game, box, 2);
    EXPECT_EQ(pending, 9);
}

INSTANTIATE_TEST_SUITE_P(
    SoldierPage, KindButtons,
    ::testing::Values(
        KindButtonCase{"HelmetStandard", 10, 390, 12, false, true, 1, "Wybrano kask standard"_pl},
        KindButtonCase{"HelmetFlat", 40, 390, 41, false, true, 2,
                       "Wybrano kask płaski(typ miska)"_pl},
        KindButtonCase{"HelmetDesert", 70, 390, 42, false, true, 3, "Wybrano kask pustynny"_pl},
        KindButtonCase{"OfficersHat", 100, 390, 43, false, true, 4,
                       "Wybrano kapelusz oficerski lub beret"_pl},
        KindButtonCase{"PilotsCap", 130, 390, 81, false, true, 5, "Wybrano kask pilota"_pl},
        KindButtonCase{"NoHelmet", 160, 390, 81, true, true, 0, "Wybrano bez kaska"_pl},
        KindButtonCase{"BackpackStandard", 10, 420, 20, false, false, 1,
                       "Wybrano plecak standard"_pl},
        KindButtonCase{"BackpackMini", 50, 420, 47, false, false, 2, "Wybrano plecak mini"_pl},
        KindButtonCase{"BackpackBig", 90, 420, 48, false, false, 3, "Wybrano plecak big"_pl},
        KindButtonCase{"BackpackSpecial", 130, 420, 49, false, false, 4,
                       "Wybrano plecak specjalny"_pl},
        KindButtonCase{"NoBackpack", 170, 420, 48, true, false, 0, "Wybrano bez plecaka"_pl}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoldierPage, PilotsCapThenBlankLeavesNoHelmetOnTheNextSoldier) {
    // Pilot's cap first, then the blank helmet button of the same size.
    press_at(game, picture_box(130, 390, 81));
    press_at(game, picture_box(160, 390, 81));
    press_at(game, picture_box(90, 420, 48));
    EXPECT_EQ(pending_soldier_helmet, 0);
    // The message is the one for the last press, the big backpack.
    EXPECT_EQ(status_message, pl("Wybrano plecak big"_pl));
    press_add();
    // The blank helmet button set 0 after the pilot's cap, and the add copies 0.
    EXPECT_EQ(last_dormant().helmet, 0);
    EXPECT_EQ(last_dormant().backpack, 3);
}

}  // namespace
