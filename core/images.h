// The program's numbered images and sounds: every picture has a fixed number
// that names its sprite, its textured quad (for textures) and its editor
// picture (for the few the editor shows).
#pragma once
#include <cstdint>

#include "core/records.h"

// Sprites by name.
constexpr int SPRITE_LEGS_STAND = 0;
constexpr int SPRITE_TEXTURE_ROCK = 1;
constexpr int SPRITE_PROBE_FEET = 2;
constexpr int SPRITE_PROBE_FEET_HEAD = 3;
constexpr int SPRITE_TEXTURE_GRASS = 4;
constexpr int SPRITE_PROBE_SIDE = 7;
constexpr int SPRITE_LEGS_SIT = 8;
constexpr int SPRITE_MOUSE_CURSOR = 9;
constexpr int SPRITE_LEGS_SLIDE = 10;
constexpr int SPRITE_HEAD = 14;   // facing left: 18
constexpr int SPRITE_TORSO = 15;  // facing left: 19
constexpr int SPRITE_PROBE_POINT = 22;
constexpr int SPRITE_ROCKET = 25;  // facing left: 27
constexpr int SPRITE_PROBE_ROCKET = 26;
constexpr int SPRITE_SMOKE = 28;
constexpr int SPRITE_BACKBLAST = 30;       // facing left: 29
constexpr int SPRITE_EXPLOSION_BASE = 30;  // frame f (1 to 9) is 30 + f
constexpr int SPRITE_MEDKIT = 53;
constexpr int SPRITE_PARACHUTE = 54;
constexpr int SPRITE_PROBE_BLOOD = 55;
constexpr int SPRITE_SKY = 56;
constexpr int SPRITE_CORPSE_BASE = 56;  // variant v (1 to 10) is 56 + v
constexpr int SPRITE_ROCKET_PACK = 67;
constexpr int HELI_SPRITES_COBRA = 74;
constexpr int HELI_SPRITES_HUEY = 83;
constexpr int SPRITE_TEXTURE_WATER_BASE = 88;  // material m (2 to 6) is 88 + m
constexpr int SPRITE_TEXTURE_ICE = 95;
constexpr int SPRITE_TEXTURE_SAND = 96;
constexpr int SPRITE_TEXTURE_STONES = 97;
constexpr int SPRITE_LEGS_RUN_RIGHT_BASE = 98;  // frame f (1 to 9) is 98 + f
constexpr int SPRITE_LEGS_RUN_LEFT_BASE = 107;
constexpr int SPRITE_LEGS_JUMP_BASE = 117;
constexpr int HELI_SPRITES_SCHWEIZER = 127;
constexpr int SPRITE_MOUNTED_GUN = 134;
constexpr int SPRITE_MOUNTED_GUN_MOUNT = 135;
constexpr int SPRITE_GUIDED_MISSILE = 136;
constexpr int SPRITE_ROTOR_SPINNING = 139;
constexpr int SPRITE_ROTOR_STOPPED = 140;
constexpr int SPRITE_GRENADE = 141;
constexpr int SPRITE_SNOWFLAKE_BASE = 141;    // kind k (1 to 10) is 141 + k
constexpr int SPRITE_CLIMB_BASE = 151;        // frame f (1 to 9) is 151 + f
constexpr int TERRAIN_IMAGE_BAND = 1000;      // piece k: k + 1000, + 2000, + 3000, + 4000
constexpr int DECORATION_SPRITE_BASE = 6000;  // decoration image i is 6000 + i

// The sprite number of layer 1 to 4 of a piece.
int piece_image_number(const TerrainPieceRecord& piece, int layer);
// A piece stored as 0 x 0 is as large as its ground image (and stays 0 x 0
// without one); every other size, 0 x 7 too, is kept as stored. Called where
// a piece gets its images, on loading and on adding, once they are all in:
// a later piece of the same number replaces the images of an earlier one.
void take_image_size(TerrainPieceRecord& piece);

// Headgear 1 to 5, backpack 1 to 4, weapon 1 to 6: the image facing right and
// the one facing left.
struct FacingPair {
    int right;
    int left;
};
extern const FacingPair HEADGEAR_SPRITES[6];  // entry 0 unused
extern const FacingPair BACKPACK_SPRITES[5];
extern const FacingPair WEAPON_SPRITES[7];
extern const int EDITOR_IMAGES[11];

constexpr uint32_t COLOUR_KEY_MAGENTA = 255 + 0 * 256 + 255 * 65536;

constexpr int SOUND_COUNT = 26;

// Sounds 1 to 26 from "dzwieki\<n>.wav"; results ignored.
void load_sounds();
// Decoration images (6000 + i), the numbered images from graphics_dir with
// their quads and keys, the editor pictures, bilinear filtering, the sky.
void load_images();
// Draws the sky rows 1 to screen_height into the current drawing target.
void draw_sky_gradient();
