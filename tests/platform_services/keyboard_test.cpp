/*
 * Checks the keyboard layer: scan code mapping, the per-frame snapshot, release reports and typed
 * text. Scripted events queue up and take effect only at examine_keyboard, which
 * KeyboardTest::frame calls once per frame. key_pushed reads the snapshot. key_released reports a
 * release once, only after an earlier call saw the key down, and that one mark is shared by every
 * caller. typed_characters gives Windows-1250 text for keys that went up, in the order they went
 * up. The parameterized suites spell out event orders frame by frame together with the expected
 * answers.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/scancodes.h"

#include "tests/platform_services/services_fixture.h"

namespace {

// Game key codes as key_pushed and key_released take them.
constexpr int KEY_P = 25;
constexpr int KEY_ESC = 1;
constexpr int KEY_Q = 16;
constexpr int KEY_A = 30;
constexpr int KEY_Z = 44;
constexpr int KEY_ENTER = 28;
constexpr int KEY_BACKSPACE = 14;

class KeyboardTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Every KeyboardTest requires the keyboard to open.
        ASSERT_TRUE(pf::init_keyboard());
    }
    // One frame: the scripted events arrive, the snapshot is taken.
    void frame() { pf::examine_keyboard(); }
};

TEST(ScanCodes, SdlKeysBecomeTheirPcScanCodes) {
    // SDL scancodes are the USB usage numbers of the keys.
    struct Pair {
        int usb;
        int game;
    };
    // Each pair is an SDL scancode and its game key code, and each is checked in both directions.
    const Pair pairs[] = {
        {41, 1},   {30, 2},   {38, 10},   {39, 11},   {45, 12},  {46, 13},   {42, 14},  {43, 15},
        {20, 16},  {19, 25},  {40, 28},   {224, 29},  {4, 30},   {15, 38},   {225, 42}, {29, 44},
        {16, 50},  {44, 57},  {58, 59},   {67, 68},   {68, 87},  {69, 88},   {95, 71},  {86, 74},
        {87, 78},  {89, 79},  {98, 82},   {99, 83},   {88, 156}, {228, 157}, {84, 181}, {230, 184},
        {74, 199}, {82, 200}, {75, 201},  {80, 203},  {79, 205}, {77, 207},  {81, 208}, {78, 209},
        {73, 210}, {76, 211}, {227, 219}, {231, 220}, {226, 56}, {229, 54},  {85, 55},  {57, 58},
        {53, 41},  {49, 43},  {100, 86},
    };
    for (const Pair& pair : pairs) {
        EXPECT_EQ(pf::internal::game_key_from_scancode(pair.usb), pair.game)
            << "usb code " << pair.usb;
        EXPECT_EQ(pf::internal::scancode_from_game_key(pair.game), pair.usb)
            << "game key " << pair.game;
    }
    // Codes without a pair, 0 included, map to 0.
    for (int outside : {0, -1, 1000, 511, 1 << 30})
        EXPECT_EQ(pf::internal::game_key_from_scancode(outside), 0) << "code " << outside;
    // 0x54 lies within 0 to 255 but has no pair, so it maps to 0 like the out-of-range codes.
    for (int outside : {-1, 0, 256, 300, 0x54})
        EXPECT_EQ(pf::internal::scancode_from_game_key(outside), 0) << "code " << outside;
}

TEST_F(KeyboardTest, EveryNamedKeyIsHeldThroughTheEventPath) {
    // The named single codes, with the letter, digit and keypad runs appended below.
    std::vector<int> codes = {1,   12,  13,  14,  15,  28,  29,  42,  57,  87,  88,  156, 157, 181,
                              184, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211, 219, 220};
    for (int code = 2; code <= 11; ++code) codes.push_back(code);
    for (int code = 16; code <= 25; ++code) codes.push_back(code);
    for (int code = 30; code <= 38; ++code) codes.push_back(code);
    for (int code = 44; code <= 50; ++code) codes.push_back(code);
    for (int code = 59; code <= 68; ++code) codes.push_back(code);
    for (int code = 71; code <= 83; ++code) codes.push_back(code);
    for (int code : codes) pf::script_key_down(code);
    frame();
    int held = 0;
    // Counting over every code proves that exactly the scripted keys are held and no others.
    for (int code = 0; code < pf::KEY_CODE_COUNT; ++code) held += pf::key_pushed(code);
    EXPECT_EQ(held, int(codes.size()));
    for (int code : codes) EXPECT_TRUE(pf::key_pushed(code)) << "key code " << code;
    for (int code : codes) pf::script_key_up(code);
    frame();
    for (int code : codes) EXPECT_FALSE(pf::key_pushed(code)) << "key code " << code;
}

TEST_F(KeyboardTest, HeldOnlyFromTheSnapshot) {
    pf::script_key_down(KEY_P);
    // The down event waits for the next snapshot.
    EXPECT_FALSE(pf::key_pushed(KEY_P));  // not before the next snapshot
    frame();
    EXPECT_TRUE(pf::key_pushed(KEY_P));
    frame();
    EXPECT_TRUE(pf::key_pushed(KEY_P));  // still held
    pf::script_key_up(KEY_P);
    // The up event likewise waits, so the key still reads as held.
    EXPECT_TRUE(pf::key_pushed(KEY_P));
    frame();
    EXPECT_FALSE(pf::key_pushed(KEY_P));
}

TEST_F(KeyboardTest, ReleaseReportedOnceAfterBeingSeenDown) {
    pf::script_key_down(KEY_P);
    frame();
    // A call while the key is down sets the mark that the later release needs.
    EXPECT_FALSE(pf::key_released(KEY_P));  // down: sets the mark
    pf::script_key_up(KEY_P);
    frame();
    EXPECT_TRUE(pf::key_released(KEY_P));
    EXPECT_FALSE(pf::key_released(KEY_P));
    frame();
    EXPECT_FALSE(pf::key_released(KEY_P));
}

TEST_F(KeyboardTest, ReleaseNeedsAnEarlierQueryThatSawTheKeyDown) {
    // Down in frame 1 but asked only in frame 2, when it is up.
    pf::script_key_down(KEY_ESC);
    frame();
    pf::script_key_up(KEY_ESC);
    frame();
    // No call saw the key down, so its release is not reported.
    EXPECT_FALSE(pf::key_released(KEY_ESC));

    // Seen down in frame 1, not asked while still down in frame 2: still reported.
    pf::script_key_down(KEY_ESC);
    frame();
    EXPECT_FALSE(pf::key_released(KEY_ESC));
    // A frame without a call does not clear the mark.
    frame();
    pf::script_key_up(KEY_ESC);
    frame();
    EXPECT_TRUE(pf::key_released(KEY_ESC));

    // Down and up between two snapshots: reported once, in that frame.
    pf::script_key_down(KEY_ESC);
    // Down and up between two snapshots are reported in that frame, once.
    pf::script_key_up(KEY_ESC);
    frame();
    EXPECT_TRUE(pf::key_released(KEY_ESC));
    EXPECT_FALSE(pf::key_released(KEY_ESC));
    frame();
    EXPECT_FALSE(pf::key_released(KEY_ESC));
}

// One frame of a release case: the key's events before the snapshot ('d'
// down, 'u' up, in that order), then one key_released call per expected
// answer ('1' released, '0' not).
struct ReleaseFrame {
    // 'd' means down; any other character means up.
    const char* events;
    // One key_released call per character; '1' means a release is expected.
    const char* answers;
};
struct ReleaseCase {
    const char* name;
    std::vector<ReleaseFrame> frames;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyReleases : public KeyboardTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Every press and release counts once, however the events fall between the
// frames; a tap that came while nobody asked is not reported later.
TEST_P(KeyReleases, EachReleaseIsReportedOnce) {
    int index = 0;
    for (const ReleaseFrame& f : GetParam().frames) {
        for (const char* e = f.events; *e; ++e)
            *e == 'd' ? pf::script_key_down(KEY_P) : pf::script_key_up(KEY_P);
        frame();
        std::string answers;
        // Asks once per expected answer and gathers the results into a string of '1' and '0'.
        for (const char* a = f.answers; *a; ++a) answers += pf::key_released(KEY_P) ? '1' : '0';
        EXPECT_EQ(answers, f.answers) << "frame " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EventOrders, KeyReleases,
    ::testing::Values(
        ReleaseCase{"TapInOneFrame", {{"du", "10"}, {"", "0"}}},
        ReleaseCase{"TapWhileNobodyAsks", {{"du", ""}, {"", "0"}}},
        ReleaseCase{"TwoTapsInOneFrameOneCallEachFrame", {{"dudu", "1"}, {"", "1"}, {"", "0"}}},
        ReleaseCase{"TwoTapsInOneFrameTwoCalls", {{"dudu", "110"}, {"", "0"}}},
        ReleaseCase{"LeftOverTapDroppedByAFrameWithoutCall", {{"dudu", "1"}, {"", ""}, {"", "0"}}},
        ReleaseCase{"HeldThenReleasedWithATap", {{"d", "0"}, {"udu", "11"}, {"", "0"}}},
        ReleaseCase{"HeldThenReleasedAndPressedAgain", {{"d", "0"}, {"ud", "1"}, {"u", "1"}}},
        ReleaseCase{"TapThenPressedAgain", {{"dud", "1"}, {"", "0"}, {"u", "1"}, {"", "0"}}},
        ReleaseCase{"SeenHeldReleasedWhileNobodyAsks", {{"d", "0"}, {"u", ""}, {"", "10"}}},
        ReleaseCase{"PressedUnseenReleasedLater", {{"d", ""}, {"u", "0"}}}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, TwoCallersShareOneMark) {
    pf::script_key_down(KEY_P);
    frame();
    EXPECT_FALSE(pf::key_released(KEY_P));  // the first caller
    EXPECT_FALSE(pf::key_released(KEY_P));  // the second caller
    pf::script_key_up(KEY_P);
    frame();
    EXPECT_TRUE(pf::key_released(KEY_P));
    // The first caller's true answer uses up the mark.
    EXPECT_FALSE(pf::key_released(KEY_P));  // used up by the first
}

TEST_F(KeyboardTest, UnknownCodesAreNeverHeldNorReleased) {
    // Out-of-range codes and 0x54, which has no mapping, are never held or released.
    for (int code : {-1, 0, 256, 1000, 0x54}) {
        pf::script_key_down(code);
        frame();
        EXPECT_FALSE(pf::key_pushed(code)) << "key code " << code;
        EXPECT_FALSE(pf::key_released(code)) << "key code " << code;
        pf::script_key_up(code);
        frame();
        EXPECT_FALSE(pf::key_released(code)) << "key code " << code;
    }
}

TEST_F(KeyboardTest, PolishLetterArrivesAsWindows1250WhenItsKeyGoesUp) {
    EXPECT_EQ(pf::typed_characters(), "");
    // The letter types only when its key goes up, not while it is held.
    pf::script_typing_key_down(KEY_Z, "ż");
    frame();
    EXPECT_EQ(pf::typed_characters(), "");  // still held
    pf::script_key_up(KEY_Z);
    frame();
    EXPECT_EQ(pf::typed_characters(), "\xBF");
    // A second call is empty because the first one took the text.
    EXPECT_EQ(pf::typed_characters(), "");
}

TEST_F(KeyboardTest, KeysReleasedTogetherTypeInTheOrderTheyWentUp) {
    pf::script_typing_key_down(KEY_A, "a");
    pf::script_typing_key_down(KEY_Q, "q");
    frame();
    EXPECT_EQ(pf::typed_characters(), "");
    pf::script_key_up(KEY_A);  // A's scan code is above Q's
    pf::script_key_up(KEY_Q);
    frame();
    // The text follows the order of release, not of key code.
    EXPECT_EQ(pf::typed_characters(), "aq");

    pf::script_typing_key_down(KEY_A, "a");
    pf::script_typing_key_down(KEY_Q, "q");
    frame();
    EXPECT_EQ(pf::typed_characters(), "");
    pf::script_key_up(KEY_Q);
    pf::script_key_up(KEY_A);
    frame();
    EXPECT_EQ(pf::typed_characters(), "qa");
}

// A typing case: per frame, the keys pressed (with the letter the layout
// gives) and released before the snapshot, and what one typed_characters
// call then gives (nullptr: no call in that frame).
struct TypingEvent {
    int code;
    // UTF-8 text the layout gives for the press.
    const char* utf8;  // nullptr: the key goes up
};
struct TypingFrame {
    std::vector<TypingEvent> events;
    // Expected text of one typed_characters call in the frame, or nullptr for no call.
    const char* typed;
};
struct TypingCase {
    const char* name;
    std::vector<TypingFrame> frames;
};
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int KEY_B = 48;
constexpr int KEY_C = 46;
TypingEvent down(int code, const char* utf8) {
    return {code, utf8};
}
TypingEvent up(int code) {
    return {code, nullptr};
}

class Typing : public KeyboardTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, KeysTypeOnceInTheOrderTheyWentUp) {
    int index = 0;
    for (const TypingFrame& f : GetParam().frames) {
        for (const TypingEvent& e : f.events)
            e.utf8 ? pf::script_typing_key_down(e.code, e.utf8) : pf::script_key_up(e.code);
        frame();
        if (f.typed) {
            EXPECT_EQ(pf::typed_characters(), f.typed) << "frame " << index;
        }
        ++index;
    }
}

// Each press keeps its own text, and a key held when typed_characters was last called still types
// after a frame without a call. A tap made wholly inside a frame with no call is not kept.
INSTANTIATE_TEST_SUITE_P(
    EventOrders, Typing,
    ::testing::Values(
        TypingCase{"ThreeTapsInOneFrame",
                   {{{down(KEY_A, "a"), up(KEY_A), down(KEY_B, "b"), up(KEY_B), down(KEY_C, "c"),
                      up(KEY_C)},
                     "abc"},
                    {{}, ""}}},
        TypingCase{"OneKeyTappedTwiceWithItsTextEachTime",
                   {{{down(KEY_A, "a"), up(KEY_A), down(KEY_A, "Ą"), up(KEY_A)}, "a\xA5"}}},
        TypingCase{"HeldKeyThenATapInTheFrameItGoesUp",
                   {{{down(KEY_C, "c")}, ""}, {{up(KEY_C), down(KEY_A, "a"), up(KEY_A)}, "ca"}}},
        TypingCase{"OverlappingTapsAcrossFrames",
                   {{{down(KEY_A, "a")}, ""},
                    {{down(KEY_B, "b"), up(KEY_A)}, "a"},
                    {{down(KEY_C, "c"), up(KEY_B), up(KEY_C)}, "bc"}}},
        TypingCase{"TapWhileNobodyAsksIsNotKept",
                   {{{}, ""}, {{down(KEY_A, "a"), up(KEY_A)}, nullptr}, {{}, ""}}},
        TypingCase{"HeldAtTheLastCallReleasedWhileNobodyAsks",
                   {{{down(KEY_A, "a")}, ""}, {{up(KEY_A)}, nullptr}, {{}, "a"}}}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, EnterBackspaceAndForeignCharactersTypeNothing) {
    // Control characters, and a character with no Windows-1250 form, type nothing.
    pf::script_typing_key_down(KEY_ENTER, "\r");
    pf::script_typing_key_down(KEY_BACKSPACE, "\b");
    pf::script_typing_key_down(KEY_A, "日");
    frame();
    // This call while the keys are held lets their release count for typing, as in the test after
    // next.
    pf::typed_characters();
    pf::script_key_up(KEY_ENTER);
    pf::script_key_up(KEY_BACKSPACE);
    pf::script_key_up(KEY_A);
    frame();
    EXPECT_EQ(pf::typed_characters(), "");
}

TEST_F(KeyboardTest, KeypadTypesDigitsSlashAndPointWithoutText) {
    // Keypad keys pressed with no scripted text still type. The expected string follows the order
    // the keys went up, which here is code order, so 71 gives '7' and 181 gives '/'.
    const int keypad[] = {71, 72, 73, 75, 76, 77, 79, 80, 81, 82, 83, 181};
    for (int code : keypad) pf::script_key_down(code);
    frame();
    pf::typed_characters();
    for (int code : keypad) pf::script_key_up(code);
    frame();
    EXPECT_EQ(pf::typed_characters(), "7894561230./");
}

TEST_F(KeyboardTest, AKeyThatCameAndWentBetweenTwoCallsTypesNothing) {
    // The key goes down after this call and up before the next, with no call while it was held, so
    // it types nothing.
    pf::typed_characters();
    pf::script_typing_key_down(KEY_A, "a");
    frame();
    pf::script_key_up(KEY_A);
    frame();
    EXPECT_EQ(pf::typed_characters(), "");
}

TEST_F(KeyboardTest, EachPressTakesTheTextOfThatPress) {
    pf::script_typing_key_down(KEY_A, "a");
    frame();
    pf::typed_characters();
    pf::script_key_up(KEY_A);
    frame();
    EXPECT_EQ(pf::typed_characters(), "a");
    // The same key again, this time with the layout's shifted letter.
    pf::script_typing_key_down(KEY_A, "Ą");
    frame();
    pf::typed_characters();
    pf::script_key_up(KEY_A);
    frame();
    EXPECT_EQ(pf::typed_characters(), "\xA5");
}

// An input method may send a key's text after the key went up.
TEST_F(KeyboardTest, TextThatComesAfterItsKeyWentUpTypesWithIt) {
    // A key with no text goes up, then text arrives for it; the text goes with A, before Q's
    // letter.
    pf::script_key_down(KEY_A);
    pf::script_key_up(KEY_A);
    pf::script_text("ą");
    pf::script_typing_key_down(KEY_Q, "q");
    pf::script_key_up(KEY_Q);
    frame();
    EXPECT_EQ(pf::typed_characters(), "\xB9q");
}

TEST_F(ServicesTest, KeyboardThatFailsToOpenHoldsNothing) {
    pf::HeadlessConfig settings = config();
    // The headless configuration makes the keyboard service fail to open.
    settings.fail[int(pf::Service::Keyboard)] = true;
    restart(settings);
    EXPECT_FALSE(pf::init_keyboard());
    pf::script_key_down(KEY_P);
    pf::examine_keyboard();
    EXPECT_FALSE(pf::key_pushed(KEY_P));
}

TEST_F(ServicesTest, KeyboardIsSafeBeforeInitAndAfterRelease) {
    // Before init, queries give nothing and examining is harmless.
    pf::examine_keyboard();
    EXPECT_FALSE(pf::key_pushed(KEY_P));
    EXPECT_FALSE(pf::key_released(KEY_P));
    EXPECT_EQ(pf::typed_characters(), "");
    ASSERT_TRUE(pf::init_keyboard());
    pf::script_key_down(KEY_P);
    pf::examine_keyboard();
    EXPECT_TRUE(pf::key_pushed(KEY_P));
    pf::shutdown_and_exit();
    // After shutdown the held key is gone, and new scripted events are ignored.
    pf::examine_keyboard();
    EXPECT_FALSE(pf::key_pushed(KEY_P));
    pf::script_key_down(KEY_P);
    EXPECT_EQ(pf::typed_characters(), "");
}

}  // namespace
