// The image pack: four PNG entries per terrain piece, in the order of the
// pieces (ground, second layer, front, cover).
#pragma once
#include <string>

#include "core/records.h"

constexpr int PACK_COMPRESSION_LEVEL = 9;

// Writes the pack of the current terrain_piece_list; false when it could not
// be written whole. Images are encoded in memory, so no file of the working
// folder is touched. A missing image still gets an entry (a one-pixel image of
// the key colour), so that every later piece keeps its own entries.
bool write_image_pack(const std::string& name);
// Gives the piece just read its four sprites from the next four entries of the
// open pack; a missing or unreadable entry leaves that sprite empty.
void read_piece_images(const TerrainPieceRecord& piece);
// The sprite number of layer 1 to 4 of a piece.
int piece_image_number(const TerrainPieceRecord& piece, int layer);
