// The bitmap terrain pieces: ground and second layers behind everything that
// moves, front and cover layers over it all.
#pragma once

#include "core/records.h"

// The piece's box overlaps the screen, all four comparisons strict; a piece
// of size 0 x 0 counts only while its top-left corner is on the screen.
bool terrain_piece_in_view(const TerrainPieceRecord& piece);

// Ground (n + 1000) and second layer (n + 2000) of the pieces in view; fills
// in a piece's size from its ground image while the size is 0 x 0.
void draw_terrain_pieces_back();
// Front layer (n + 3000) while a viewer kind is known; cover layer
// (n + 4000) outside the editor unless the viewer touches the second layer.
void draw_terrain_pieces_front();
