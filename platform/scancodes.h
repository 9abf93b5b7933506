// The game's key codes are the PC set-1 scan codes (as DirectInput numbers
// them: 1 Esc, 28 Enter, 156 keypad Enter, 200 Up, ...); SDL numbers keys by
// their USB usage. This table joins the two.
#pragma once

namespace pf::internal {

// The game key code of an SDL scancode, 0 when the key has none.
int game_key_from_scancode(int sdl_scancode);
// The SDL scancode of a game key code, 0 (SDL_SCANCODE_UNKNOWN) when none.
int scancode_from_game_key(int code);

}  // namespace pf::internal
