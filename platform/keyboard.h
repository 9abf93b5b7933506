// Keyboard by scan code (1 Esc, 2-11 digits, 14 Backspace, 28 Enter, 57 Space,
// 59-68 F1-F10, 87 F11, 88 F12, 200 Up, 203 Left, 205 Right, 207 End,
// 208 Down, ...). One snapshot per frame.
#pragma once
#include <string>

namespace pf {

constexpr int KEY_CODE_COUNT = 256;

bool init_keyboard();
// Takes the frame's snapshot of every key.
void examine_keyboard();
// Held in the snapshot. Unknown codes are never held.
bool key_pushed(int code);
// 1 once when the key is up in the snapshot and an earlier call for the same
// code saw it down. The mark is per code, shared by all callers, and set only
// by this call.
bool key_released(int code);
// Windows-1250 characters of the keys that are up now and were down at the
// previous call, in scan-code order, by the keyboard layout; Enter and
// Backspace give nothing.
std::string typed_characters();

}  // namespace pf
