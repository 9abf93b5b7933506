/*
 * Tests the mouse service on the headless platform. Scripted motion, absolute positions and button
 * changes wait until examine_mouse takes a snapshot, which sums the motion into deltas and moves
 * the position. The position is held at zero and, with a screen open, inside that screen.
 * move_mouse sets the position directly under the same limits, and the pointing-device cases need
 * an open 320 by 200 screen or they are skipped.
 */
#include "platform/mouse.h"

#include <climits>
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/keyboard.h"

#include "tests/platform_services/services_fixture.h"

namespace {

// Every test in this fixture starts with an initialised mouse; if init_mouse fails, SetUp stops
// the test.
class MouseTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(pf::init_mouse());
    }
};

// From 30,40, the motions -100,5 and 3,0 sum to a delta of -97,5. The x position, 30-97, is held
// at 0 while y goes to 45, and an examine with no motion gives zero deltas.
TEST_F(MouseTest, MotionIsSummedPerExamineWithUnclampedDeltas) {
    pf::script_mouse_motion(30, 40);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 30);
    EXPECT_EQ(pf::get_mouse_y(), 40);
    EXPECT_EQ(pf::mouse_delta_x(), 30);
    EXPECT_EQ(pf::mouse_delta_y(), 40);

    pf::script_mouse_motion(-100, 5);
    pf::script_mouse_motion(3, 0);
    pf::examine_mouse();
    EXPECT_EQ(pf::mouse_delta_x(), -97);  // the motion, not the position's change
    EXPECT_EQ(pf::mouse_delta_y(), 5);
    EXPECT_EQ(pf::get_mouse_x(), 0);
    EXPECT_EQ(pf::get_mouse_y(), 45);

    pf::examine_mouse();
    EXPECT_EQ(pf::mouse_delta_x(), 0);
    EXPECT_EQ(pf::mouse_delta_y(), 0);
    EXPECT_EQ(pf::get_mouse_x(), 0);
}

// Four motions of INT_MAX/2 sum past the int range, so the deltas must stop at INT_MAX and INT_MIN
// instead of wrapping.
TEST_F(MouseTest, HugeMotionDoesNotOverflow) {
    for (int i = 0; i < 4; ++i) pf::script_mouse_motion(INT_MAX / 2, INT_MIN / 2);
    pf::examine_mouse();
    EXPECT_EQ(pf::mouse_delta_x(), INT_MAX);
    EXPECT_EQ(pf::mouse_delta_y(), INT_MIN);
    EXPECT_GE(pf::get_mouse_x(), 0);
    EXPECT_EQ(pf::get_mouse_y(), 0);
}

// On a 320 by 200 screen the largest position is 319,199, yet the delta still reports the full
// 1000. From there, -5,-500 gives 314 and a y held at 0.
TEST_F(MouseTest, PositionIsHeldInsideTheOpenScreen) {
    if (!pf::init_display() || !pf::open_screen(320, 200, 32, "mysz"))
        GTEST_SKIP() << "no headless screen to hold the mouse in";
    pf::script_mouse_motion(1000, 1000);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 319);
    EXPECT_EQ(pf::get_mouse_y(), 199);
    EXPECT_EQ(pf::mouse_delta_x(), 1000);
    pf::script_mouse_motion(-5, -500);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 314);
    EXPECT_EQ(pf::get_mouse_y(), 0);
    pf::move_mouse(5000, -3);
    EXPECT_EQ(pf::get_mouse_x(), 319);
    EXPECT_EQ(pf::get_mouse_y(), 0);
    pf::move_mouse(12, 34);
    EXPECT_EQ(pf::get_mouse_x(), 12);
    EXPECT_EQ(pf::get_mouse_y(), 34);
}

// No screen is opened here, so 200,100 is kept, while -5 is still held at 0. Motion -1,2 then goes
// on from 200,100 to 199,102.
TEST_F(MouseTest, MoveMouseSetsThePositionAndMotionGoesOnFromThere) {
    pf::move_mouse(-5, 10);
    EXPECT_EQ(pf::get_mouse_x(), 0);
    EXPECT_EQ(pf::get_mouse_y(), 10);
    pf::move_mouse(200, 100);
    pf::script_mouse_motion(-1, 2);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 199);
    EXPECT_EQ(pf::get_mouse_y(), 102);
}

// Absolute reports are held inside this screen, so the tests are skipped when none can be opened.
class PointingDeviceTest : public MouseTest {
  protected:
    void SetUp() override {
        MouseTest::SetUp();
        if (!pf::init_display() || !pf::open_screen(320, 200, 32, "tablet"))
            GTEST_SKIP() << "no headless screen to point at";
    }
};

TEST_F(PointingDeviceTest, AnAbsoluteDevicePlacesThePointerWhereItPoints) {
    pf::script_mouse_position(100, 50);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 100);
    EXPECT_EQ(pf::get_mouse_y(), 50);
    EXPECT_EQ(pf::mouse_delta_x(), 100);  // from where it pointed before, 0, 0
    EXPECT_EQ(pf::mouse_delta_y(), 50);

    // Several reports in one frame: the last one is where it points.
    pf::script_mouse_position(300, 10);
    pf::script_mouse_position(250, 120);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 250);
    EXPECT_EQ(pf::get_mouse_y(), 120);
    // The delta runs from the previous position to the last report: 250-100 = 150 and 120-50 = 70.
    EXPECT_EQ(pf::mouse_delta_x(), 150);
    EXPECT_EQ(pf::mouse_delta_y(), 70);

    pf::examine_mouse();  // no report: it stays
    EXPECT_EQ(pf::get_mouse_x(), 250);
    EXPECT_EQ(pf::mouse_delta_x(), 0);
}

TEST_F(PointingDeviceTest, AnAbsolutePositionOutsideTheScreenIsHeldInside) {
    // A scaled window's borders report positions beyond the picture.
    pf::script_mouse_position(-20, 500);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 0);
    EXPECT_EQ(pf::get_mouse_y(), 199);
    pf::script_mouse_position(5000, -3);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 319);
    EXPECT_EQ(pf::get_mouse_y(), 0);
}

// Motion after a report adds to it (100+5, 50-5), while a report after motion replaces the result,
// so the -200 has no effect.
TEST_F(PointingDeviceTest, RelativeMotionGoesOnFromWhereTheDevicePointed) {
    pf::script_mouse_position(100, 50);
    pf::script_mouse_motion(5, -5);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 105);
    EXPECT_EQ(pf::get_mouse_y(), 45);
    pf::script_mouse_motion(-200, 0);
    pf::script_mouse_position(7, 8);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 7);
    EXPECT_EQ(pf::get_mouse_y(), 8);
}

TEST_F(PointingDeviceTest, MoveMousePlacesTheSystemPointerToo) {
    // A report that was on its way before the move is older than the move:
    // the system pointer's own report of the move comes after it.
    pf::script_mouse_position(10, 10);
    pf::move_mouse(200, 100);
    EXPECT_EQ(pf::get_mouse_x(), 200);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 200);
    EXPECT_EQ(pf::get_mouse_y(), 100);
    // Relative motion resumes from the moved position: 200-1 and 100+2.
    pf::script_mouse_motion(-1, 2);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 199);
    EXPECT_EQ(pf::get_mouse_y(), 102);
    pf::move_mouse(9999, -9999);  // held inside, and the system pointer with it
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 319);
    EXPECT_EQ(pf::get_mouse_y(), 0);
}

// Button changes reach is_mouse_button_down only at examine; numbers never pressed, -1, 0, 3 and
// 99, read as up.
TEST_F(MouseTest, ButtonsComeFromTheSnapshot) {
    pf::script_mouse_button(1, true);
    EXPECT_FALSE(pf::is_mouse_button_down(1));
    pf::examine_mouse();
    EXPECT_TRUE(pf::is_mouse_button_down(1));
    EXPECT_FALSE(pf::is_mouse_button_down(2));
    pf::script_mouse_button(2, true);
    pf::script_mouse_button(1, false);
    pf::examine_mouse();
    EXPECT_FALSE(pf::is_mouse_button_down(1));
    EXPECT_TRUE(pf::is_mouse_button_down(2));
    for (int button : {-1, 0, 3, 99}) EXPECT_FALSE(pf::is_mouse_button_down(button));
}

TEST_F(MouseTest, KeyboardExamineKeepsTheMotionForTheMouse) {
    // Both devices read one event queue; a keyboard snapshot must not lose
    // the motion that arrived before the mouse is examined.
    ASSERT_TRUE(pf::init_keyboard());
    pf::script_mouse_motion(7, 8);
    pf::script_mouse_button(1, true);
    pf::examine_keyboard();
    // examine_keyboard leaves the queued motion and button for examine_mouse, so the delta is
    // still 0 here and 7,8 afterward.
    EXPECT_EQ(pf::mouse_delta_x(), 0);
    pf::examine_mouse();
    EXPECT_EQ(pf::mouse_delta_x(), 7);
    EXPECT_EQ(pf::mouse_delta_y(), 8);
    EXPECT_TRUE(pf::is_mouse_button_down(1));
}

// With the mouse service set to fail, init_mouse returns false and scripted motion changes neither
// the position nor the delta.
TEST_F(ServicesTest, MouseThatFailsToOpenDoesNotMove) {
    pf::HeadlessConfig settings = config();
    settings.fail[int(pf::Service::Mouse)] = true;
    restart(settings);
    EXPECT_FALSE(pf::init_mouse());
    pf::script_mouse_motion(5, 5);
    pf::examine_mouse();
    EXPECT_EQ(pf::get_mouse_x(), 0);
    EXPECT_EQ(pf::mouse_delta_x(), 0);
}

}  // namespace
