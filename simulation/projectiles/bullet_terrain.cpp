// The triangles' grid (core/triangle_index.h) holds each triangle's corners
// rounded, while a bullet's crossing test takes the corners as they are. For
// a corner that rounds to an int32 without wrapping the two lie within half
// a pixel, so a crossing point, which lies on the side and on the move,
// lies within a pixel of the rounded box; the search box is widened by one.
// Triangles with a corner beyond that (not finite, or past the int32 range)
// are few and odd, and every search looks at them.
#include "simulation/projectiles/bullet_terrain.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/piece_index.h"
#include "core/triangle_index.h"
#include "core/world.h"

namespace {

// The move as the crossing test takes it: whole pixels as floats.
struct MoveSegment {
    float ax, ay, bx, by;
};

MoveSegment segment_of(const BulletMove& m) {
    return {float(m.old_x), float(m.old_y), float(m.new_x), float(m.new_y)};
}

int meets_triangle(const TriangleRecord& t, const BulletMove& m, const MoveSegment& s) {
    if (segments_cross(t.x1, t.y1, t.x2, t.y2, s.ax, s.ay, s.bx, s.by)) return 1;
    if (segments_cross(t.x2, t.y2, t.x3, t.y3, s.ax, s.ay, s.bx, s.by)) return 1;
    if (segments_cross(t.x3, t.y3, t.x1, t.y1, s.ax, s.ay, s.bx, s.by)) return 1;
    return point_in_triangle(to_int32(t.x1), to_int32(t.y1), to_int32(t.x2), to_int32(t.y2),
                             to_int32(t.x3), to_int32(t.y3), m.new_x, m.new_y);
}

bool rounds_in_place(float v) {
    return std::isfinite(v) && double(to_int32(v)) == std::nearbyint(double(v));
}

bool odd_triangle(const TriangleRecord& t) {
    return !(rounds_in_place(t.x1) && rounds_in_place(t.y1) && rounds_in_place(t.x2) &&
             rounds_in_place(t.y2) && rounds_in_place(t.x3) && rounds_in_place(t.y3));
}

// The answers for bullets that have not left their whole pixel, by that
// pixel, while the triangles stay as they were: the answer depends on
// nothing else. Those of the last pass and those of this pass, so that a
// bullet gone takes its answer with it after a pass.
struct Memory {
    std::unordered_map<uint64_t, int> last_pass, this_pass;
};

struct TriangleState {
    // The count of the triangle list's edits the rest was made at.
    bool built = false;
    uint64_t built_at_edits = 0;
    std::vector<int32_t> odd;  // list positions, rising
    Memory memory;
    int64_t searches = 0;
};

TriangleState triangles;

uint64_t pixel_key(int32_t x, int32_t y) {
    return uint64_t(uint32_t(x)) << 32 | uint32_t(y);
}

// The crossing test moves an upright or level move's first point by a pixel;
// a crossing point lies on the move so moved.
void search_box(const BulletMove& m, const MoveSegment& s, int64_t& x0, int64_t& y0, int64_t& x1,
                int64_t& y1) {
    const float ax = s.ax == s.bx ? float(double(s.ax) + 1.0) : s.ax;
    const float ay = s.ay == s.by ? float(double(s.ay) + 1.0) : s.ay;
    x0 = std::min<int64_t>(int64_t(std::floor(std::min(ax, s.bx))), m.new_x) - 1;
    y0 = std::min<int64_t>(int64_t(std::floor(std::min(ay, s.by))), m.new_y) - 1;
    x1 = std::max<int64_t>(int64_t(std::ceil(std::max(ax, s.bx))), m.new_x) + 1;
    y1 = std::max<int64_t>(int64_t(std::ceil(std::max(ay, s.by))), m.new_y) + 1;
}

int search_triangles(const BulletMove& m) {
    ++triangles.searches;
    const MoveSegment s = segment_of(m);
    int64_t x0, y0, x1, y1;
    search_box(m, s, x0, y0, x1, y1);
    const auto& all = indexed_triangles();
    for (int32_t i : triangles_in_box(x0, y0, x1, y1))
        if (meets_triangle(*all[size_t(i)].record, m, s)) return 1;
    for (int32_t i : triangles.odd)
        if (meets_triangle(*all[size_t(i)].record, m, s)) return 1;
    return 0;
}

}  // namespace

void prepare_bullet_terrain() {
    rebuild_triangle_index();
    rebuild_piece_index();
    if (!triangles.built || list_edits(triangle_list) != triangles.built_at_edits) {
        triangles.built = true;
        triangles.built_at_edits = list_edits(triangle_list);
        triangles.memory.last_pass.clear();
        triangles.memory.this_pass.clear();
        triangles.odd.clear();
        const auto& all = indexed_triangles();
        for (int32_t i = 0; i < int32_t(all.size()); ++i)
            if (odd_triangle(*all[size_t(i)].record)) triangles.odd.push_back(i);
    }
}

void finish_bullet_terrain() {
    std::swap(triangles.memory.last_pass, triangles.memory.this_pass);
    triangles.memory.this_pass.clear();
}

int bullet_meets_triangles(const BulletMove& m) {
    if (m.old_x != m.new_x || m.old_y != m.new_y) return search_triangles(m);
    Memory& memory = triangles.memory;
    const uint64_t key = pixel_key(m.new_x, m.new_y);
    if (auto found = memory.this_pass.find(key); found != memory.this_pass.end())
        return found->second;
    int answer;
    if (auto found = memory.last_pass.find(key); found != memory.last_pass.end())
        answer = found->second;
    else
        answer = search_triangles(m);
    memory.this_pass.emplace(key, answer);
    return answer;
}

int bullet_meets_triangles_plain(const BulletMove& m) {
    const MoveSegment s = segment_of(m);
    int touched = 0;
    reset_list(triangle_list);
    while (const TriangleRecord* t = next_element(triangle_list))
        if (meets_triangle(*t, m, s)) touched = 1;
    return touched;
}

int64_t triangle_searches_made() {
    return triangles.searches;
}

namespace {

using Collision = int (*)(int, int, int, int, int, int);

int meets_piece(const TerrainPieceRecord& p, const BulletMove& m, Collision collide) {
    if (!(m.x < p.x + p.width && m.x + 1.0f > p.x && m.y < p.y + p.height && m.y + 1.0f > p.y))
        return 0;
    const int ground = to_int32(p.piece_id + float(TERRAIN_IMAGE_BAND));
    return collide(SPRITE_PROBE_POINT, m.new_x, m.new_y, ground, to_int32(p.x), to_int32(p.y));
}

}  // namespace

int bullet_meets_pieces(const BulletMove& m) {
    const auto& all = indexed_pieces();
    for (int32_t i : pieces_near_box(m.x, m.y, m.x + 1.0f, m.y + 1.0f))
        if (meets_piece(*all[size_t(i)], m, pf::sprite_pixel_collision)) return 1;
    return 0;
}

int bullet_meets_pieces_plain(const BulletMove& m) {
    int touched = 0;
    reset_list(terrain_piece_list);
    while (const TerrainPieceRecord* p = next_element(terrain_piece_list))
        if (meets_piece(*p, m, pf::sprite_pixel_collision_plain)) touched = 1;
    return touched;
}
