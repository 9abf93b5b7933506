// A press that works the interface (a widget of the editor, anything while
// the menu is open) is no trigger pull of the player's soldier or helicopter
// until its button is released; a press on the world fires.
#include <gtest/gtest.h>

#include "core/scan_codes.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"

#include "menu/widgets.h"

#include "tests/support/editor_driver.h"
#include "tests/support/map_test_util.h"
#include "tests/support/menu_driver.h"

namespace {

// Team 3: with nobody of another team about, a player of team 1 would win at
// once. High above the default map's floor, so that he falls for a while.
SoldierRecord& add_player_soldier() {
    SoldierRecord& s = *add_element(soldier_list);
    s.x = 500;
    s.y = 100;
    s.name = player_name;
    s.team = 3;
    s.health = 100;
    s.important = 1;
    s.route_step = -1;
    s.has_rifle = 1;
    s.weapon = WEAPON_RIFLE;
    s.weapon_ready = 100;
    s.reload_timer = 1000;
    s.burst_shots_left = 1;  // a shot ready at once
    return s;
}

class InterfacePress : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        empty_the_world();
        snow_enabled = 0;
    }
    // The bullets added over n frames with the pointer and buttons as they are.
    int bullets_over(int frames) {
        clear_list(bullet_list);
        int added = 0;
        for (int i = 0; i < frames; ++i) {
            const int before = count_list(bullet_list);
            EXPECT_TRUE(game.frame());
            added += count_list(bullet_list) - before;
        }
        return added;
    }
    // A point of the world that no widget covers.
    void point_at_world() { point_at(screen_width - 5, screen_height / 2); }
    ShippedGame game;
};

TEST_F(InterfacePress, AnEditorButtonOverARunningWorldFiresNothingUntilReleased) {
    add_player_soldier();
    open_editor(game, /*stop=*/false);
    ASSERT_EQ(simulation_running, 1);
    ASSERT_EQ(editor_mode, 1);
    game.frame();  // the bar's buttons noted where they lie

    point_at(menu_bar_button(1));
    hold_button(1);
    EXPECT_EQ(bullets_over(10), 0);
    EXPECT_EQ(editor_page, EDITOR_PAGE_MAP);  // the button did its work
    // Dragged off the bar onto the world, the press still works the bar.
    point_at_world();
    EXPECT_EQ(bullets_over(10), 0);
    release_button(1);
    game.frame();
    // A press that begins on the world fires.
    hold_button(1);
    EXPECT_GT(bullets_over(10), 0);
    release_button(1);
}

// The right button over a widget and the left one begun on the world: each
// button is judged by where its own press began.
TEST_F(InterfacePress, AHelicopterTakesNoPullFromAPressOnAnEditorButton) {
    HelicopterRecord& heli = *add_element(helicopter_list);
    heli.x = 300;
    heli.y = 100;
    heli.model = "cobra";
    heli.has_pilot = 1;
    heli.pilot_name = player_name;
    heli.team = 3;
    heli.health = 100;
    open_editor(game, /*stop=*/false);
    game.frame();

    point_at(menu_bar_button(1));
    hold_button(2);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(heli_fire_rocket, 0);
    point_at_world();
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(heli_fire_rocket, 0);
    // The left button, pressed on the world while the right one is still held
    // from the bar: the right one wins the sample and still pulls nothing.
    hold_button(1);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(heli_fire_rocket, 0);
    EXPECT_EQ(heli_fire_gun, 0);
    // Released, the left one alone is a pull of its own, begun on the world.
    release_button(2);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(heli_fire_gun, 1);
    release_button(1);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(heli_fire_gun, 0);
    hold_button(2);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(heli_fire_rocket, 1);
    release_button(2);
}

// The save panel's " Zapisz " saves and closes the menu in the frame it is
// pressed; the button, still held over the running world, fires nothing.
TEST_F(InterfacePress, TheSavePanelsButtonHeldAcrossTheMenusClosingFiresNothing) {
    add_player_soldier();
    open_panel(game, " Zapisz ", 2);
    ASSERT_EQ(save_dialog_open, 1);
    const PanelOrigin o = panel_origin();
    point_at(label_box(o.x + 170, o.y - 40, " Zapisz "));
    hold_button(1);
    EXPECT_EQ(bullets_over(10), 0);
    EXPECT_EQ(menu_state, 0);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(maptest::host_listing(game, "save").size(), 2u);  // one save, its .dat and .pak
    release_button(1);
    game.frame();
    hold_button(1);
    EXPECT_GT(bullets_over(10), 0);
    release_button(1);
}

// Outside the editor the boxes the editor noted do not count: a press on the
// world where the bar stood fires.
TEST_F(InterfacePress, WhereTheBarStoodBeforeTheEditorClosedIsWorld) {
    add_player_soldier();
    open_editor(game, /*stop=*/false);
    game.frame();
    game.tap(KEY_F2);
    ASSERT_EQ(editor_mode, 0);
    point_at(menu_bar_button(1));
    game.frame();
    hold_button(1);
    EXPECT_GT(bullets_over(10), 0);
    release_button(1);
}

}  // namespace
