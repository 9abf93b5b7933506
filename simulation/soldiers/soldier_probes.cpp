// The probes must give exactly what testing every triangle of triangle_list
// would give. The grid (core/triangle_index.h) yields the triangles whose
// rounded bounding box overlaps the soldier's probes; that is enough, since a
// crossing point must lie on the probe and on a side, and a point strictly
// inside a triangle lies inside its box. The pieces' grid (core/piece_index.h)
// likewise yields the pieces whose box can overlap the body box, which then
// take the full overlap test in list order.
#include "simulation/soldiers/soldier_probes.h"

#include <algorithm>
#include <vector>

#include "platform/sprites.h"
#include "platform/workers.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/piece_index.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_steps.h"

int32_t on_ground = 0;
int32_t sunk = 0;
int32_t head_blocked = 0;
int32_t left_blocked = 0;
int32_t right_blocked = 0;

namespace {

constexpr int PROBE_COUNT = 5;
int32_t* const PROBE_FLAGS[PROBE_COUNT] = {&on_ground, &sunk, &head_blocked, &left_blocked,
                                           &right_blocked};

// The five contact flags of one soldier, in the order of PROBE_FLAGS.
using Flags = int32_t[PROBE_COUNT];

struct Box {
    int64_t min_x, min_y, max_x, max_y;
};

// One probe placed at a soldier, every coordinate rounded.
struct PlacedProbe {
    int32_t ax, ay, bx, by;  // the segment
    int32_t px[2], py[2];    // its points, in the order they are tried
    int point_count;
    // Where a crossing point can lie: the segment after the crossing test's
    // nudge of a level or upright segment's first point by one pixel.
    Box reach;
};

// Offsets from the box's top-left corner (x, y): segment, then points.
struct ProbeShape {
    float ax, ay, bx, by;
    float px[2], py[2];
    int point_count;
    int image;
    float image_x, image_y;
};

const ProbeShape PROBE_SHAPES[PROBE_COUNT] = {
    // feet
    {0, 32, 23, 32, {23, 0}, {32, 32}, 2, SPRITE_PROBE_FEET, 3, 33},
    // upper feet
    {0, 31, 23, 31, {23, 0}, {31, 31}, 2, SPRITE_PROBE_FEET_HEAD, 2, 31},
    // head
    {0, 0, 23, 0, {12, 0}, {0, 0}, 1, SPRITE_PROBE_FEET_HEAD, 2, 0},
    // left side
    {-1, 2, -1, 30, {-1, -1}, {30, 2}, 2, SPRITE_PROBE_SIDE, 0, 2},
    // right side
    {24, 2, 24, 30, {24, 24}, {2, 30}, 2, SPRITE_PROBE_SIDE, 24, 2},
};

PlacedProbe place_probe(const ProbeShape& shape, float x, float y) {
    PlacedProbe p;
    p.ax = to_int32(x + shape.ax);
    p.ay = to_int32(y + shape.ay);
    p.bx = to_int32(x + shape.bx);
    p.by = to_int32(y + shape.by);
    p.point_count = shape.point_count;
    for (int i = 0; i < shape.point_count; ++i) {
        p.px[i] = to_int32(x + shape.px[i]);
        p.py[i] = to_int32(y + shape.py[i]);
    }
    const int64_t ax = p.ax == p.bx ? int64_t{p.ax} + 1 : p.ax;
    const int64_t ay = p.ay == p.by ? int64_t{p.ay} + 1 : p.ay;
    p.reach = {std::min<int64_t>(ax, p.bx), std::min<int64_t>(ay, p.by),
               std::max<int64_t>(ax, p.bx), std::max<int64_t>(ay, p.by)};
    return p;
}

bool box_meets(const Box& b, const IndexedTriangle& t) {
    return t.max_x >= b.min_x && t.min_x <= b.max_x && t.max_y >= b.min_y && t.min_y <= b.max_y;
}

bool point_in_box(const IndexedTriangle& t, int32_t x, int32_t y) {
    return x >= t.min_x && x <= t.max_x && y >= t.min_y && y <= t.max_y;
}

bool is_solid(const IndexedTriangle& t) {
    return !is_water(t.record->material);
}

int32_t touches_points(const PlacedProbe& p, const IndexedTriangle& t) {
    for (int i = 0; i < p.point_count; ++i) {
        if (!point_in_box(t, p.px[i], p.py[i])) continue;
        if (point_in_triangle(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3, p.px[i], p.py[i])) return 1;
    }
    return 0;
}

int32_t touches(const PlacedProbe& p, const IndexedTriangle& t) {
    if (box_meets(p.reach, t) &&
        segment_crosses_triangle(p.ax, p.ay, p.bx, p.by, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3))
        return 1;
    return touches_points(p, t);
}

Box union_of(const PlacedProbe (&probes)[PROBE_COUNT]) {
    Box b = probes[0].reach;
    for (const PlacedProbe& p : probes) {
        b.min_x = std::min(b.min_x, p.reach.min_x);
        b.min_y = std::min(b.min_y, p.reach.min_y);
        b.max_x = std::max(b.max_x, p.reach.max_x);
        b.max_y = std::max(b.max_y, p.reach.max_y);
        for (int i = 0; i < p.point_count; ++i) {
            b.min_x = std::min<int64_t>(b.min_x, p.px[i]);
            b.min_y = std::min<int64_t>(b.min_y, p.py[i]);
            b.max_x = std::max<int64_t>(b.max_x, p.px[i]);
            b.max_y = std::max<int64_t>(b.max_y, p.py[i]);
        }
    }
    return b;
}

// Reads only the grid, so it may run on any thread.
void probe_triangles(float x, float y, Flags& flags) {
    PlacedProbe probes[PROBE_COUNT];
    for (int k = 0; k < PROBE_COUNT; ++k) probes[k] = place_probe(PROBE_SHAPES[k], x, y);
    const auto& all = indexed_triangles();
    const Box body = union_of(probes);
    for (int32_t i : triangles_in_box(body.min_x, body.min_y, body.max_x, body.max_y)) {
        const IndexedTriangle& t = all[size_t(i)];
        if (!is_solid(t)) continue;
        for (int k = 0; k < PROBE_COUNT; ++k)
            if (!flags[k] && touches(probes[k], t)) flags[k] = 1;
    }
}

// The plain walk: every triangle of the list, in list order.
void probe_triangles_plain(float x, float y, Flags& flags) {
    PlacedProbe probes[PROBE_COUNT];
    for (int k = 0; k < PROBE_COUNT; ++k) probes[k] = place_probe(PROBE_SHAPES[k], x, y);
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        if (is_water(t->material)) continue;
        const int32_t x1 = to_int32(t->x1), y1 = to_int32(t->y1), x2 = to_int32(t->x2),
                      y2 = to_int32(t->y2), x3 = to_int32(t->x3), y3 = to_int32(t->y3);
        for (int k = 0; k < PROBE_COUNT; ++k) {
            if (flags[k]) continue;
            const PlacedProbe& p = probes[k];
            bool touch = segment_crosses_triangle(p.ax, p.ay, p.bx, p.by, x1, y1, x2, y2, x3, y3);
            for (int i = 0; i < p.point_count && !touch; ++i)
                touch = point_in_triangle(x1, y1, x2, y2, x3, y3, p.px[i], p.py[i]);
            if (touch) flags[k] = 1;
        }
    }
}

using Collision = int (*)(int, int, int, int, int, int);

// Ground images against the probe images, both placed on the screen and
// rounded each on its own, for a piece that overlaps the body box.
void probe_piece(const TerrainPieceRecord& piece, float x, float y, float view_x, float view_y,
                 Collision collide, Flags& flags) {
    if (!(x < piece.x + piece.width && x + 25.0f > piece.x && y < piece.y + piece.height &&
          y + 32.0f > piece.y))
        return;
    const int ground = to_int32(piece.piece_id + float(TERRAIN_IMAGE_BAND));
    const int ground_x = to_int32(piece.x + view_x);
    const int ground_y = to_int32(piece.y + view_y);
    for (int k = 0; k < PROBE_COUNT; ++k) {
        if (flags[k]) continue;
        const ProbeShape& shape = PROBE_SHAPES[k];
        const int probe_x = to_int32(x + shape.image_x + view_x);
        const int probe_y = to_int32(y + shape.image_y + view_y);
        if (collide(shape.image, probe_x, probe_y, ground, ground_x, ground_y)) flags[k] = 1;
    }
}

void probe_terrain_pieces_plain(float x, float y, Flags& flags) {
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list))
        probe_piece(*piece, x, y, scroll_x, scroll_y, pf::sprite_pixel_collision_plain, flags);
}

// Reads only the grid and the solid masks, so it may run on any thread once
// the masks are made.
void probe_terrain_pieces(float x, float y, float view_x, float view_y, Flags& flags) {
    const auto& all = indexed_pieces();
    for (int32_t i : pieces_near_box(x, y, x + 25.0f, y + 32.0f))
        probe_piece(*all[size_t(i)], x, y, view_x, view_y, pf::sprite_pixel_collision, flags);
}

// [SECTION] probes found ahead

// With several threads, every soldier's probes are tested before the walk,
// on the workers, at the position his record holds when the walk begins. The
// flags depend only on that position, the view's scroll, the triangles and
// the pieces with their ground masks; the soldier pass changes no triangle,
// piece or picture, and nothing moves a soldier before his own movement step,
// but the view moves at each move of the followed soldier, and the pieces are
// compared where they show on the screen. So each soldier is foreseen with
// the view that the moves before his leave, and the walk takes his foreseen
// flags only while his position and the view are bit for bit the ones
// foreseen; otherwise it tests in place.
struct ProbesAhead {
    const SoldierRecord* soldier;
    float x, y, view_x, view_y;
    Flags flags;
};

std::vector<ProbesAhead> probes_ahead;
size_t next_ahead = 0;
ProbesAheadCounts ahead_counts;

// Runs on any thread: reads the grids and the masks, writes one answer.
void foresee_probes(ProbesAhead& a) {
    for (int32_t& flag : a.flags) flag = 0;
    probe_triangles(a.x, a.y, a.flags);
    probe_terrain_pieces(a.x, a.y, a.view_x, a.view_y, a.flags);
}

void foresee(int64_t i) {
    foresee_probes(probes_ahead[size_t(i)]);
}

// Soldiers go to the workers in runs of neighbours.
ForesightJob foresight_job{foresee, 16};

// The foreseen flags when they hold for this soldier where he now stands.
const ProbesAhead* foreseen_for(const SoldierRecord& soldier) {
    // The walk visits the soldiers in list order; those it skipped are gone.
    while (next_ahead < probes_ahead.size() && probes_ahead[next_ahead].soldier != &soldier)
        ++next_ahead;
    if (next_ahead == probes_ahead.size()) return nullptr;
    const ProbesAhead& a = probes_ahead[next_ahead++];
    if (!same_bits(a.x, soldier.x) || !same_bits(a.y, soldier.y) ||
        !same_bits(a.view_x, scroll_x) || !same_bits(a.view_y, scroll_y))
        return nullptr;
    return &a;
}

}  // namespace

SoldierProbesAhead::SoldierProbesAhead() {
    const SearchMethods& methods = search_methods();
    if (pf::worker_count() <= 1 || methods.probe_triangles != SearchMethod::Game ||
        methods.probe_pieces != SearchMethod::Game)
        return;
    for (const TerrainPieceRecord* piece : indexed_pieces())
        pf::make_solid_mask(to_int32(piece->piece_id + float(TERRAIN_IMAGE_BAND)));
    for (const ProbeShape& shape : PROBE_SHAPES) pf::make_solid_mask(shape.image);
    float view_x = scroll_x, view_y = scroll_y;
    for (const SoldierRecord& s : soldier_list) {
        probes_ahead.push_back({&s, s.x, s.y, view_x, view_y, {}});
        view_following(s, view_x, view_y);
    }
    next_ahead = 0;
    run_foresight(foresight_job, int64_t(probes_ahead.size()));
}

SoldierProbesAhead::~SoldierProbesAhead() {
    probes_ahead.clear();
}

ProbesAheadCounts probes_ahead_counts() {
    return ahead_counts;
}

void prepare_soldier_probes() {
    rebuild_piece_index();
    rebuild_triangle_index();
}

void probe_soldier_terrain(const SoldierRecord& soldier) {
    Flags flags = {};
    const SearchMethods& methods = search_methods();
    const ProbesAhead* ahead = probes_ahead.empty() ? nullptr : foreseen_for(soldier);
    if (ahead != nullptr) {
        for (int k = 0; k < PROBE_COUNT; ++k) flags[k] = ahead->flags[k];
        ++ahead_counts.taken;
    } else {
        if (!probes_ahead.empty()) ++ahead_counts.tested_in_walk;
        if (methods.probe_triangles == SearchMethod::Plain)
            probe_triangles_plain(soldier.x, soldier.y, flags);
        else
            probe_triangles(soldier.x, soldier.y, flags);
        if (methods.probe_pieces == SearchMethod::Plain)
            probe_terrain_pieces_plain(soldier.x, soldier.y, flags);
        else
            probe_terrain_pieces(soldier.x, soldier.y, scroll_x, scroll_y, flags);
    }
    // The plain walks over every triangle and every piece would leave the
    // last of each current.
    if (methods.probe_triangles != SearchMethod::Plain) select_last_element(triangle_list);
    if (methods.probe_pieces != SearchMethod::Plain) select_last_element(terrain_piece_list);
    for (int k = 0; k < PROBE_COUNT; ++k) *PROBE_FLAGS[k] = flags[k];
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset([] {
    for (int32_t* flag : PROBE_FLAGS) *flag = 0;
});

}  // namespace
