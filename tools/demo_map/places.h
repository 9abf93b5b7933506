// Where everything of the demo map lies. The mission runs from west to east:
//
//   x      0 -  360  the ruin: a shelled farmhouse at the west edge
//   x    360 - 1650  the landing zone: our huey, the player, his squad, a hut
//   x   1650 - 2900  the hills: a grassy hill, the cave outcrop with the
//                    cobra on its top, a knoll
//   x   2900 - 3600  the river: sandy banks, a stony ford under the water
//   x   3600 - 4700  the ridge: a long climb to an ice-capped plateau that
//                    ends in a sheer cliff (ladder up from the camp side)
//   x   4700 - 8000  the camp: desert with a dune and a stony rise, the
//                    bunker at the east edge with the Schweizer on its roof
//
// Coordinates are world pixels, y downwards. A soldier's box is 25 x 32; every
// slope he has to walk up rises less than one pixel in two, because his side
// probe stops him on ground rising one pixel per pixel.
#pragma once

namespace demo {

constexpr float MAP_WIDTH = 8000;
constexpr float MAP_HEIGHT = 1600;

// The plain's surface, the level of every building floor.
constexpr float GROUND = 1380;

// The ruin (terrain set "ruiny"): door to the west, breach to the east.
constexpr float RUIN_X = 40;

// The landing zone.
constexpr float LANDING_X0 = 360;
constexpr float LANDING_X1 = 1650;
constexpr float HUEY_X = 400;  // left edge of its 256 x 256 box
constexpr float PLAYER_X = 760;
constexpr float SQUAD_X = 820;     // the first of the three allies, 60 apart
constexpr float OUR_GUN_X = 1040;  // the mounted gun behind sandbags
constexpr float HUT_X = 1250;      // terrain set "chata": doors on both sides

// The hills.
constexpr float HILL_X0 = 1650;
constexpr float HILL_X1 = 2150;
constexpr float HILL_HEIGHT = 50;
constexpr float CAVE_X = 2220;  // terrain set "jaskinia": a tunnel through rock
constexpr float CAVE_FLAT_X1 = 2680;
constexpr float KNOLL_X1 = 2880;
constexpr float KNOLL_HEIGHT = 16;

// The river: banks down to a stony bed, water up to WATER_LEVEL.
constexpr float RIVER_X0 = 2900;
constexpr float RIVER_BED_X0 = 3100;
constexpr float RIVER_BED_X1 = 3400;
constexpr float RIVER_X1 = 3600;
constexpr float RIVER_BED = GROUND + 80;
constexpr float WATER_LEVEL = GROUND + 12;

// The ridge: grass, then stones up to the ice plateau, then the cliff.
constexpr float RIDGE_FOOT_X = 3700;
constexpr float RIDGE_SHOULDER_X = 4050;
constexpr float RIDGE_TOP_X = 4350;
constexpr float RIDGE_TOP = GROUND - 240;
constexpr float CLIFF_X = 4700;  // the sheer drop from the plateau to the camp

// The camp.
constexpr float DUNE_X0 = 5400;
constexpr float DUNE_X1 = 5950;
constexpr float DUNE_HEIGHT = 45;
constexpr float RISE_X0 = 6450;
constexpr float RISE_X1 = 6950;
constexpr float RISE_HEIGHT = 30;
constexpr float BUNKER_X = 7620;  // terrain set "bunkier": door to the west

// The screen the header's view and mouse are set for.
constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 768;

}  // namespace demo
