#include "editor/piece_numbers.h"

#include <vector>

#include "core/numeric.h"
#include "core/world.h"

int32_t free_piece_number(int32_t count) {
    std::vector<bool> used(size_t(PIECE_NUMBER_LIMIT) + 1, false);
    // A number read from a map file need not be whole; its images live under
    // it rounded as every image number is, and that is the number it takes.
    for (const TerrainPieceRecord& piece : terrain_piece_list) {
        const int32_t n = to_int32(piece.piece_id + float(TERRAIN_IMAGE_BAND)) - TERRAIN_IMAGE_BAND;
        if (n >= 1 && n <= PIECE_NUMBER_LIMIT) used[size_t(n)] = true;
    }
    if (count >= 0 && count < PIECE_NUMBER_LIMIT && !used[size_t(count) + 1]) return count + 1;
    for (int32_t n = 1; n <= PIECE_NUMBER_LIMIT; ++n)
        if (!used[size_t(n)]) return n;
    return 0;
}
