// The image pack: four PNG entries per terrain piece, in the order of the
// pieces (ground, second layer, front, cover).
#pragma once
#include <string>
#include <vector>

#include "core/records.h"

// The packer's level for the PNG entries. PNG is deflated already: packing it
// again at level 9 costs more time than encoding it and wins a few per cent
// at best, so the entries are stored as they are.
constexpr int PACK_COMPRESSION_LEVEL = 0;
// The level of the plain writer (write_image_pack_plain).
constexpr int PLAIN_PACK_COMPRESSION_LEVEL = 9;

// Writes the pack of the current terrain_piece_list; false when it could not
// be written whole. Images are encoded in memory, so no file of the working
// folder is touched. A missing image still gets an entry (a one-pixel image of
// the key colour), so that every later piece keeps its own entries. An image is
// encoded only when it changed since it was last encoded or read.
bool write_image_pack(const std::string& name);
// The same pack the plain way, for the benchmark's comparison: every image
// encoded afresh at libpng's defaults and packed at level 9.
bool write_image_pack_plain(const std::string& name);
// Takes the next four entries of the open pack for the piece just read, as
// pictures from outside (pf::next_pack_picture); a missing, unreadable or
// refused entry leaves that sprite empty. The sprites are made by
// finish_piece_images, all together, before the pack is closed.
void read_piece_images(const TerrainPieceRecord& piece);
// Makes the sprites of every piece read since the last call, in the order
// read, each given the key colour.
void finish_piece_images();
// Every piece's four image numbers, in list order.
std::vector<int> piece_image_numbers();
