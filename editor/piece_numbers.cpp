#include "editor/piece_numbers.h"

#include <vector>

#include "core/world.h"

int32_t free_piece_number(int32_t count) {
    std::vector<bool> used(size_t(PIECE_NUMBER_LIMIT) + 1, false);
    // Numbers read from a map file may be anything; only whole ones in range
    // can collide with a number handed out here.
    for (const TerrainPieceRecord& piece : terrain_piece_list) {
        const float id = piece.piece_id;
        if (id >= 1 && id <= float(PIECE_NUMBER_LIMIT) && id == float(int32_t(id)))
            used[size_t(int32_t(id))] = true;
    }
    if (count >= 0 && count < PIECE_NUMBER_LIMIT && !used[size_t(count) + 1]) return count + 1;
    for (int32_t n = 1; n <= PIECE_NUMBER_LIMIT; ++n)
        if (!used[size_t(n)]) return n;
    return 0;
}
