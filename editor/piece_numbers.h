// The numbers of terrain pieces. A piece's four images live under its number
// plus 1000, 2000, 3000 and 4000, so a number above 1000 would reach into the
// next image band, and a number that another piece already has would replace
// that piece's images.
#pragma once
#include <cstdint>

#include "core/images.h"

constexpr int32_t PIECE_NUMBER_LIMIT = TERRAIN_IMAGE_BAND;

// A number from 1 to PIECE_NUMBER_LIMIT that no piece of terrain_piece_list
// has: count + 1 when that one is free (so an untouched map numbers its pieces
// 1, 2, 3, ...), else the lowest free one; 0 when every number is taken.
// Walks the list without moving its current element.
int32_t free_piece_number(int32_t count);
