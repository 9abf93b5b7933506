// The "Waypoint" page: the next waypoint's name, its add at the screen
// centre and the two clear buttons, through the real frames.
#include <gtest/gtest.h>
#include <string>

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "simulation/list_append.h"

#include "menu/widgets.h"

#include "tests/editor/mouse_driver.h"
#include "tests/support/editor_driver.h"

namespace {

using namespace mouse_driver;

// name_field builds its box from this prefix followed by the pending name, so the field widens as
// the name grows.
const text NAME_PREFIX(" Imię Waypointa: "_pl);
const text ADD(" Dodaj "_pl);
const text CLEAR_LINKS(" Kasuj Wszystkie Połączenia "_pl);
const text CLEAR_WAYPOINTS(" Kasuj Wszystkie Waypointy"_pl);

class WaypointPage : public testing::Test {
  protected:
    void SetUp() override {
        open_editor_on_empty_world(game);
        // Cleared before the page opens, so a name left over from an earlier test does not widen
        // the field or end up in a new waypoint.
        pending_waypoint_name.clear();
        choose_page(game, 6);
        ASSERT_EQ(editor_page, 6);
    }
    // Recomputed from the current name on each call, so take it after setting
    // pending_waypoint_name, as the tests at 745 and 754 do.
    LabelBox name_field() const {
        return label_box(10, 60, field_label(NAME_PREFIX, pending_waypoint_name));
    }
    // A soldier of each list with a route under way; the sleeper lies far
    // from the view and stays asleep.
    void add_walking_soldiers() {
        // The route steps 4 and 3 are the markers that the add and clear tests watch for being
        // reset to -1.
        SoldierRecord& s = *append_element(soldier_list);
        s.x = 600, s.y = 500, s.route_step = 4;
        DormantSoldierRecord& d = *append_element(dormant_soldier_list);
        d.x = 100000, d.y = 100000, d.route_step = 3;
    }
    // Both read the first element, so they hold only after add_walking_soldiers.
    int16_t active_route_step() { return soldier_list.begin()->route_step; }
    int16_t dormant_route_step() { return dormant_soldier_list.begin()->route_step; }
    GameHarness game;
};

TEST_F(WaypointPage, TheNameFieldTakesTypingWhileTheMouseIsOverIt) {
    point_at(name_field());
    game.frame();
    type_text(game, "AB");
    EXPECT_EQ(pending_waypoint_name, "AB");
    EXPECT_EQ(status_message, text("Zmiana imienia Waypoint zaakceptowana"_pl));
    // Each one-frame hold removes one letter; the third press finds the name already empty and
    // leaves it empty.
    hold_backspace(game, 1);
    EXPECT_EQ(pending_waypoint_name, "A");
    hold_backspace(game, 1);
    hold_backspace(game, 1);
    EXPECT_EQ(pending_waypoint_name, "");
    status_message = "x";
    // The message returns in a plain frame with the mouse over the field, even with nothing typed.
    game.frame();
    EXPECT_EQ(status_message, text("Zmiana imienia Waypoint zaakceptowana"_pl));
}

TEST_F(WaypointPage, TheFieldsLastLettersReactAndPolishLettersArriveAsTheGamesBytes) {
    pending_waypoint_name = "Brama";
    const LabelBox field = name_field();
    // Two pixels inside the right edge, over the last letters, still counts as the field.
    point_at(field.x + field.width - 2, field.centre_y());
    game.frame();
    type_text(game, "Łą");
    EXPECT_EQ(pending_waypoint_name, text("BramaŁą"_pl));
}

TEST_F(WaypointPage, AwayFromTheFieldNothingIsTyped) {
    pending_waypoint_name = "A";
    const LabelBox field = name_field();
    // Three pixels past the right edge is outside the field.
    point_at(field.x + field.width + 3, field.centre_y());
    game.frame();
    type_text(game, "B");
    EXPECT_EQ(pending_waypoint_name, "A");
}

TEST_F(WaypointPage, AddPutsOneNamedWaypointAtTheCentreAndASecondOnlyAfterAScroll) {
    add_walking_soldiers();
    pending_waypoint_name = "Most";
    // Links left in the matrix past the last waypoint are not the new one's.
    link(0, 7), link(7, 0);
    // Held for four frames, yet only one waypoint is added: the later frames find the centre
    // taken, as 780 shows again.
    hold_on(game, label_box(10, 80, ADD), 4);
    // waypoint_last is the last index used, so 0 means exactly one waypoint.
    ASSERT_EQ(waypoint_last, 0);
    EXPECT_EQ(waypoint_x[0], float(screen_width) / 2);
    EXPECT_EQ(waypoint_y[0], float(screen_height) / 2);
    EXPECT_EQ(waypoint_name[0], "Most");
    EXPECT_EQ(pending_waypoint_name, "");
    EXPECT_EQ(waypoint_links.at(0, 7), 0);
    EXPECT_EQ(waypoint_links.at(7, 0), 0);
    EXPECT_EQ(status_message, text("Dodano Waypoint"_pl));
    // Only the soldier in the active list has its route restarted; the dormant one keeps step 3.
    EXPECT_EQ(active_route_step(), -1);
    EXPECT_EQ(dormant_route_step(), 3);

    status_message = "x";
    hold_on(game, label_box(10, 80, ADD), 2);
    EXPECT_EQ(waypoint_last, 0);
    EXPECT_EQ(status_message, "x");

    // A scroll of one moves the centre one world pixel, which frees it: the new x is width / 2 +
    // 1.
    scroll_x -= 1;
    hold_on(game, label_box(10, 80, ADD), 2);
    ASSERT_EQ(waypoint_last, 1);
    EXPECT_EQ(waypoint_x[1], float(screen_width) / 2 + 1);
    // The first add used up the pending name, so the second waypoint has none.
    EXPECT_EQ(waypoint_name[1], "");
}

TEST_F(WaypointPage, AddToAFullArrayIsRefusedWithAMessage) {
    waypoint_last = 1000;
    // Every waypoint is placed at -5, away from the centre, so the refusal comes from the full
    // array and not from a taken point.
    for (int32_t i = 0; i <= 1000; ++i) waypoint_x[i] = waypoint_y[i] = -5;
    pending_waypoint_name = "Za daleko";
    hold_on(game, label_box(10, 80, ADD), 2);
    EXPECT_EQ(waypoint_last, 1000);
    EXPECT_EQ(waypoint_x[1000], -5);
    EXPECT_EQ(pending_waypoint_name, "Za daleko");
    EXPECT_EQ(status_message, text("Brak miejsca: nie można dodać więcej"_pl));
}

TEST_F(WaypointPage, ClearingTheLinksKeepsTheWaypointsTheCountAndTheLinkStart) {
    add_waypoint(400, 300, "A");
    add_waypoint(500, 300, "B");
    add_waypoint(600, 300, "C");
    link(0, 1), link(2, 0), link(1, 2);
    // Odd values that the link clear must leave untouched.
    waypoint_link_count = 7;
    link_start_waypoint = 1;
    add_walking_soldiers();
    status_message = "x";
    hold_on(game, label_box(10, 100, CLEAR_LINKS), 2);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) EXPECT_EQ(waypoint_links.at(a, b), 0);
    EXPECT_EQ(waypoint_last, 2);
    EXPECT_EQ(waypoint_name[2], "C");
    EXPECT_EQ(waypoint_link_count, 7);
    EXPECT_EQ(link_start_waypoint, 1);
    EXPECT_EQ(status_message, "x");
    EXPECT_EQ(active_route_step(), -1);
    EXPECT_EQ(dormant_route_step(), -1);
}

TEST_F(WaypointPage, ClearingTheWaypointsEmptiesThemAndStartsTheLinkCoolDown) {
    add_waypoint(400, 300, "A");
    add_waypoint(500, 300, "B");
    link(0, 1), link(1, 0);
    link_start_waypoint = 0;
    add_walking_soldiers();
    status_message = "x";
    hold_on(game, label_box(10, 120, CLEAR_WAYPOINTS), 2);
    EXPECT_EQ(waypoint_last, -1);
    EXPECT_EQ(waypoint_x[1], 0);
    EXPECT_EQ(waypoint_y[1], 0);
    EXPECT_EQ(waypoint_name[0], "");
    EXPECT_EQ(waypoint_links.at(0, 1), 0);
    EXPECT_EQ(waypoint_links.at(1, 0), 0);
    // From -10, eight frames of right-button pressing reach -2, and the ninth sets waypoint 0 as
    // the link start, as 848 to 851 check.
    EXPECT_EQ(link_start_waypoint, -10);
    EXPECT_EQ(status_message, "x");
    EXPECT_EQ(active_route_step(), -1);
    EXPECT_EQ(dormant_route_step(), -1);

    // The next waypoint takes index 0; as a first link end it waits for
    // eight frames of right-button linking.
    hold_on(game, label_box(10, 80, ADD), 1);
    ASSERT_EQ(waypoint_last, 0);
    allow_only(edit_waypoints);
    // Five pixels right of the new waypoint at the screen centre.
    const int x = screen_width / 2 + 5, y = screen_height / 2;
    press_still(game, x, y, 2, 8);
    EXPECT_EQ(link_start_waypoint, -2);
    press_still(game, x, y, 2, 1);
    EXPECT_EQ(link_start_waypoint, 0);
}

}  // namespace
