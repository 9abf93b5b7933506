#include "core/piece_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

#include "core/world.h"

namespace {

// The answers for a few boxes, from the grid as it stands.
std::vector<std::vector<int32_t>> answers(const std::vector<std::array<float, 4>>& boxes) {
    std::vector<std::vector<int32_t>> all;
    for (const auto& b : boxes) all.push_back(pieces_near_box(b[0], b[1], b[2], b[3]));
    return all;
}

// Whether the piece's box, summed in float as the overlap tests sum it, meets
// the box x0 .. x1 by y0 .. y1, bounds included.
bool meets(const TerrainPieceRecord& p, const std::array<float, 4>& b) {
    const float right = p.x + p.width, bottom = p.y + p.height;
    return std::max(p.x, right) >= b[0] && std::min(p.x, right) <= b[2] &&
           std::max(p.y, bottom) >= b[1] && std::min(p.y, bottom) <= b[3];
}

// The grid is rebuilt only when the piece list counts an edit, so every way
// the pieces change must count one: after random adds, removals, walks that
// delete, clears, noted moves and resizes, the grid must hold the list's
// records in order, give every piece that meets a box, and answer every box
// as a build from scratch answers it.
TEST(PieceIndex, StaysTheFreshBuildThroughRandomEditsOfEveryKind) {
    std::mt19937 rng(23);
    const auto below = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(rng));
    };
    const auto coord = [&](int spread) {
        return float(below(2 * spread) - spread) + 0.25f * float(below(4));
    };
    const float inf = std::numeric_limits<float>::infinity();
    const auto size_of = [&](TerrainPieceRecord& p) {
        const int kind = below(20);
        if (kind == 0) {  // huge: looked at by every query
            p.width = 30000, p.height = 20000;
        } else if (kind == 1) {  // not finite
            p.width = below(2) ? inf : std::nanf("");
        } else if (kind == 2) {  // lying the other way
            p.width = -coord(300), p.height = -coord(200);
        } else {
            p.width = float(below(600)), p.height = float(below(400));
        }
    };
    const auto place = [&](TerrainPieceRecord& p) {
        p.x = coord(4000), p.y = coord(1500);
        size_of(p);
    };
    clear_list(terrain_piece_list);
    for (int step = 0; step < 600; ++step) {
        const int n = count_list(terrain_piece_list);
        switch (below(9)) {
            case 0:
            case 1:  // added after a chosen element, or at the head
                select_element(terrain_piece_list, below(n + 1) - 1);
                place(*add_element(terrain_piece_list));
                break;
            case 2:  // the chosen element removed
                select_element(terrain_piece_list, below(n + 1));
                delete_element(terrain_piece_list);
                break;
            case 3:  // a walk that drops some
                keep_where(terrain_piece_list, [&](TerrainPieceRecord&) { return below(6) != 0; });
                break;
            case 4:  // a few moved in place, as the editor drags them
                for (int k = 0; k < 3 && n > 0; ++k) {
                    TerrainPieceRecord* p = select_element(terrain_piece_list, below(n));
                    note_edit(terrain_piece_list);
                    if (below(2) == 0)
                        p->x += 0.25f;  // less than a pixel
                    else
                        p->x += coord(600), p->y += coord(300);
                }
                break;
            case 5:  // resized in place, as the first drawing sizes a piece
                if (n > 0) {
                    note_edit(terrain_piece_list);
                    size_of(*select_element(terrain_piece_list, below(n)));
                }
                break;
            case 6:  // another image only: nothing the grid reads
                if (n > 0) select_element(terrain_piece_list, below(n))->piece_id = float(below(9));
                break;
            case 7:
                if (below(20) == 0) clear_list(terrain_piece_list);
                break;
            default:  // nothing changed since the last build
                break;
        }
        rebuild_piece_index();
        const auto& all = indexed_pieces();
        ASSERT_EQ(all.size(), size_t(count_list(terrain_piece_list))) << "step " << step;
        size_t i = 0;
        for (TerrainPieceRecord& p : terrain_piece_list) ASSERT_EQ(all[i++], &p) << "step " << step;

        std::vector<std::array<float, 4>> boxes;
        for (int q = 0; q < 20; ++q) {
            const float x0 = coord(4500), y0 = coord(1800);
            boxes.push_back(
                {x0, y0, x0 + float(below(q == 0 ? 9000 : 300)), y0 + float(below(300))});
        }
        const auto kept = answers(boxes);
        for (size_t q = 0; q < boxes.size(); ++q) {
            ASSERT_TRUE(std::is_sorted(kept[q].begin(), kept[q].end())) << "step " << step;
            i = 0;
            for (TerrainPieceRecord& p : terrain_piece_list) {
                const bool found = std::binary_search(kept[q].begin(), kept[q].end(), int32_t(i++));
                ASSERT_TRUE(found || !meets(p, boxes[q]))
                    << "step " << step << " piece " << i - 1 << " box " << q;
            }
        }
        note_edit(terrain_piece_list);  // a build from scratch
        rebuild_piece_index();
        ASSERT_EQ(answers(boxes), kept) << "step " << step;
    }
    clear_list(terrain_piece_list);
    rebuild_piece_index();
}

}  // namespace
