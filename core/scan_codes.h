// Scan codes of the keys the game asks by name.
#pragma once

constexpr int KEY_ESCAPE = 1;
constexpr int KEY_MINUS = 12;
constexpr int KEY_EQUALS = 13;
constexpr int KEY_BACKSPACE = 14;
constexpr int KEY_P = 25;
constexpr int KEY_ENTER = 28;
constexpr int KEY_SPACE = 57;
constexpr int KEY_F2 = 60;
constexpr int KEY_F5 = 63;
constexpr int KEY_F6 = 64;
constexpr int KEY_F7 = 65;
constexpr int KEY_F11 = 87;
constexpr int KEY_F12 = 88;
// The arrow keys and End lie above 127, so a key-state table indexed by these codes needs at least
// 209 entries.
constexpr int KEY_UP = 200;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;
constexpr int KEY_END = 207;
constexpr int KEY_DOWN = 208;
