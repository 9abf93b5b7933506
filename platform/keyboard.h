// Keyboard by scan code (1 Esc, 2-11 digits, 14 Backspace, 28 Enter, 57 Space,
// 59-68 F1-F10, 87 F11, 88 F12, 200 Up, 203 Left, 205 Right, 207 End,
// 208 Down, ...). One snapshot per frame.
#pragma once
#include <string>

namespace pf {

constexpr int KEY_CODE_COUNT = 256;

bool init_keyboard();
// A press of this key counts as a quit request (quit_requested) from the moment
// its event comes, however short it is and whatever the frame is doing.
void quit_on_key(int code);
// Takes the frame's snapshot of every key.
void examine_keyboard();
// Held in the snapshot. Unknown codes are never held.
bool key_pushed(int code);
// 1 once for each release of the key. A press that an earlier call saw held
// is reported by the first call after it went up, whenever that comes. A
// press and release both between the last two snapshots (a tap quicker than
// a frame) is reported while callers keep asking: a frame without a call for
// the code drops what is left. The marks are per code, shared by all callers.
bool key_released(int code);
// Windows-1250 characters of the keys that went up since the previous call,
// in the order they went up, by the keyboard layout: the keys that were down
// at that call, and the keys pressed and released between the last two
// snapshots. Enter and Backspace give nothing.
std::string typed_characters();

}  // namespace pf
