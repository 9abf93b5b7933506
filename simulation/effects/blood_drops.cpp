// Blood drops: they swirl and fall until they land on the ground pixels of a
// terrain piece, which keeps a red stain in its front image, enter a
// triangle, or leave the world.
#include "simulation/effects/blood_drops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/sprites.h"
#include "platform/workers.h"

#include "geometry/float_rules.h"

#include "core/images.h"
#include "core/piece_index.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

constexpr float DROP_STEP = 5;
constexpr float DROP_PULL = 0.5f;  // added to the vertical speed per frame
constexpr float SWIRL = 10;

// Five pixels along (-cos d, -sin d), then the growing pull downwards, and
// the turn. A move that gives no finite position (a direction or speed read
// from a file as NaN or infinity) leaves the drop where it was: false.
bool move_drop(BloodDropRecord& drop) {
    using geometry_detail::keep;
    using geometry_detail::product;
    const float d = drop.direction;
    const double radians = geometry_detail::to_radians(d);
    float y = keep(double{drop.y} - product(DROP_STEP, std::sin(radians)));
    const float x = keep(double{drop.x} - product(DROP_STEP, std::cos(radians)));
    y = y + drop.vertical_speed;
    if (!finite_position(x, y)) return false;
    drop.x = x;
    drop.y = y;
    drop.vertical_speed = drop.vertical_speed + DROP_PULL;
    drop.direction = d < 90 || d > 270 ? d - SWIRL : d + SWIRL;
    return true;
}

// One pixel of a new red into the piece's front image where the drop is.
// The pixel must lie inside that image, which need not have the size the
// piece's record gives, nor that of the ground image.
void stain(const TerrainPieceRecord& piece, float x, float y) {
    int32_t front = 0;
    if (!piece_image(piece, 3 * TERRAIN_IMAGE_BAND, front)) return;
    if (!pf::start_drawing(pf::sprite_output(front))) return;
    const uint32_t colour = pf::rgb(155 + pf::random(100), 2, 2);
    int32_t sx = 0, sy = 0;
    if (rounded_int32(x - piece.x, sx) && rounded_int32(y - piece.y, sy) && sx >= 0 && sy >= 0 &&
        sx < pf::sprite_width(front) && sy < pf::sprite_height(front))
        pf::plot(sx, sy, colour);
    pf::stop_drawing();
}

bool lands_on(const TerrainPieceRecord& piece, float x, float y) {
    return x < piece.x + piece.width && x + 1 > piece.x && y < piece.y + piece.height &&
           y + 1 > piece.y && touches_piece_ground(SPRITE_PROBE_BLOOD, x, y, piece);
}

// Every piece under the drop is stained, in list order; true when there was
// one. The piece grid hands over every piece whose box can hold the drop.
bool stain_pieces(float x, float y) {
    bool landed = false;
    if (search_methods().triangle_points == SearchMethod::Plain) {
        reset_list(terrain_piece_list);
        while (TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
            if (!lands_on(*piece, x, y)) continue;
            stain(*piece, x, y);
            landed = true;
        }
        return landed;
    }
    const auto& pieces = indexed_pieces();
    for (int32_t p : pieces_near_box(x, y, x + 1, y + 1)) {
        if (!lands_on(*pieces[size_t(p)], x, y)) continue;
        stain(*pieces[size_t(p)], x, y);
        landed = true;
    }
    // Where the walk over the whole list leaves it.
    select_last_element(terrain_piece_list);
    return landed;
}

// [SECTION] landings found ahead

// With several threads, each drop's move and the pieces it lands on are
// found before the walk, on the workers. Where a drop lands depends only on
// where it moves to and on the pieces' boxes and ground images; the walk's
// stains draw into the front images only, so the answers hold through the
// walk unless a front image is also some piece's ground image or the drop's
// own image, and then nothing is foreseen. The walk takes a drop's answer
// only while it moved to exactly the foreseen place; its random draws (the
// stains' colours) stay in the walk.
constexpr int MOST_PIECES_AHEAD = 3;
// The landings are a small job (a few hundred drops of a battle, under two
// milliseconds on one thread): with up to four threads the foresight was no
// slower than the walk alone, with eight on a busy machine it was several
// times slower, waiting for the last threads to come back. So it runs only
// with two to four.
constexpr int MOST_THREADS_FOR_LANDINGS = 4;

struct LandingAhead {
    float x, y;  // where the drop moves to
    bool moved;
    int8_t count;  // pieces landed on, in list order; more: tested in the walk
    int32_t pieces[MOST_PIECES_AHEAD];
};

std::vector<const BloodDropRecord*> drops_ahead;
std::vector<LandingAhead> landings_ahead;
size_t next_landing = 0;
BloodAheadCounts ahead_counts;

// Runs on any thread: reads one drop, the piece grid and the solid masks.
void foresee_landing(size_t i) {
    BloodDropRecord drop = *drops_ahead[i];
    LandingAhead& a = landings_ahead[i];
    a.count = 0;
    a.moved = move_drop(drop);
    a.x = drop.x, a.y = drop.y;
    if (!a.moved) return;
    const auto& pieces = indexed_pieces();
    for (int32_t p : pieces_near_box(a.x, a.y, a.x + 1, a.y + 1)) {
        if (!lands_on(*pieces[size_t(p)], a.x, a.y)) continue;
        if (a.count == MOST_PIECES_AHEAD) {
            a.count = MOST_PIECES_AHEAD + 1;
            return;
        }
        a.pieces[a.count++] = p;
    }
}

void foresee(int64_t i) {
    foresee_landing(size_t(i));
}

ForesightJob foresight_job{foresee, 32};

// No stain can reach an image that a landing test reads.
bool stains_stay_apart() {
    std::vector<int32_t> read{SPRITE_PROBE_BLOOD};
    for (const TerrainPieceRecord* piece : indexed_pieces())
        if (int32_t ground = 0; piece_image(*piece, TERRAIN_IMAGE_BAND, ground))
            read.push_back(ground);
    std::sort(read.begin(), read.end());
    for (const TerrainPieceRecord* piece : indexed_pieces())
        if (int32_t front = 0; piece_image(*piece, 3 * TERRAIN_IMAGE_BAND, front) &&
                               std::binary_search(read.begin(), read.end(), front))
            return false;
    return true;
}

void foresee_landings() {
    drops_ahead.clear();
    next_landing = 0;
    const int threads = pf::worker_count();
    if (threads <= 1 || threads > MOST_THREADS_FOR_LANDINGS || count_list(blood_list) == 0) return;
    rebuild_piece_index();
    if (!stains_stay_apart()) return;
    for (const TerrainPieceRecord* piece : indexed_pieces())
        if (int32_t ground = 0; piece_image(*piece, TERRAIN_IMAGE_BAND, ground))
            pf::make_solid_mask(ground);
    pf::make_solid_mask(SPRITE_PROBE_BLOOD);
    for (const BloodDropRecord& drop : blood_list) drops_ahead.push_back(&drop);
    landings_ahead.resize(drops_ahead.size());
    run_foresight(foresight_job, int64_t(drops_ahead.size()));
}

// The walk's visits come in list order, one per drop foreseen.
const LandingAhead* foreseen_landing(const BloodDropRecord& drop) {
    if (next_landing >= drops_ahead.size()) return nullptr;
    const size_t i = next_landing++;
    const LandingAhead& a = landings_ahead[i];
    if (drops_ahead[i] != &drop || !same_bits(a.x, drop.x) || !same_bits(a.y, drop.y) ||
        a.count > MOST_PIECES_AHEAD) {
        ++ahead_counts.tested_in_walk;
        return nullptr;
    }
    ++ahead_counts.taken;
    return &a;
}

// The stains of the pieces foreseen, and the piece list left as the walk of
// stain_pieces leaves it.
bool stain_foreseen(const LandingAhead& a) {
    const auto& pieces = indexed_pieces();
    for (int k = 0; k < a.count; ++k) stain(*pieces[size_t(a.pieces[k])], a.x, a.y);
    select_last_element(terrain_piece_list);
    return a.count > 0;
}

// False when the drop is gone: it could not move, it landed, it left the
// world or it entered a triangle.
bool step_drop(BloodDropRecord& drop) {
    const bool ahead = next_landing < drops_ahead.size();
    const bool moved = move_drop(drop);
    const LandingAhead* landing = ahead ? foreseen_landing(drop) : nullptr;
    if (!moved) return false;
    bool gone = landing != nullptr ? stain_foreseen(*landing) : stain_pieces(drop.x, drop.y);
    if (outside_world(drop.x, drop.y)) gone = true;
    if (inside_any_triangle(drop.x, drop.y)) gone = true;
    return !gone;
}

}  // namespace

BloodAheadCounts blood_ahead_counts() {
    return ahead_counts;
}

void update_blood() {
    if (blood_enabled != 1 || simulation_running != 1) return;
    prepare_triangle_points();
    rebuild_piece_index();
    foresee_landings();
    keep_where(blood_list, step_drop);
    drops_ahead.clear();
}
