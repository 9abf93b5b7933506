#include "rendering/snow_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/quads.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/snow.h"
#include "core/world.h"

bool snow_drawn_flake_by_flake = false;

namespace {

constexpr int SPIN_RANGE = 360;
constexpr int KIND_RANGE = 9;  // new kinds 1 to 10

int8_t new_kind() {
    return to_int8(pf::random(KIND_RANGE) + 1);
}

// A flake more than half a screen outside the view on one side reappears
// within half a screen beyond the opposite side, with a new kind. The tests
// use real halves, the random bounds whole ones.
void recycle(int i) {
    const float w = float(screen_width), h = float(screen_height);
    if (snow_y[i] > h - scroll_y + h / 2) {
        snow_y[i] = -scroll_y - float(pf::random(screen_height / 2));
        snow_size[i] = new_kind();
    }
    if (snow_y[i] < -scroll_y - h / 2) {
        snow_y[i] = h - scroll_y + float(pf::random(screen_height / 2));
        snow_size[i] = new_kind();
    }
    if (snow_x[i] > w - scroll_x + w / 2) {
        snow_x[i] = -scroll_x - float(pf::random(screen_width / 2));
        snow_size[i] = new_kind();
    }
    if (snow_x[i] < -scroll_x - w / 2) {
        snow_x[i] = w - scroll_x + float(pf::random(screen_width / 2));
        snow_size[i] = new_kind();
    }
}

// Flakes never move sideways and are recycled only into the bands beside
// the view, so after the view jumped by more than a screen since the last
// frame (another unit followed, a load) none would ever come back into it:
// they are spread around the new view instead. Smaller moves keep them.
void spread_after_view_jump() {
    const bool jumped = std::fabs(scroll_x - snow_view_x) > float(screen_width) ||
                        std::fabs(scroll_y - snow_view_y) > float(screen_height);
    if (jumped) spread_snow_around_view();
}

// The flake's centre is at its position; the quad's corner is drawn there.
float drawn_x(int i, int s) {
    return float(round_half_even(snow_x[i] + scroll_x - float(s) / 2 - 2));
}
float drawn_y(int i, int s) {
    return float(round_half_even(snow_y[i] + scroll_y - float(s) / 2 - 2));
}

// What every flake did before it was drawn: it falls while the world runs,
// and a random spin is drawn for it then.
int fall_and_spin(int i) {
    if (simulation_running != 1) return 0;
    snow_y[i] = snow_y[i] + float(snow_size[i]) / 2;
    return pf::random(SPIN_RANGE);
}

void draw_flake_by_flake() {
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        const int s = snow_size[i];
        const int spin = fall_and_spin(i);
        // Each kind's quad keeps its angle: it spins a little every time one
        // of its flakes is drawn, and stands still while the world is stopped.
        const int quad = SPRITE_SNOWFLAKE_BASE + s;
        pf::zoom_quad(quad, s + 4, s + 4);
        pf::rotate_quad(quad, spin, 1);
        pf::display_quad(quad, drawn_x(i, s), drawn_y(i, s));
        recycle(i);
    }
}

// The grouped drawing gives the same picture with few texture switches. Each
// kind's angle runs on as the flakes pass by, as the quad's would; a flake
// that cannot reach the screen is only counted; the others are drawn from
// corners kept per kind and angle, grouped by kind where their order cannot
// show: two flakes whose boxes share a cell of a coarse grid keep their
// order, and so do the groups they fall in.
constexpr int KIND_SLOTS = 256;  // every int8 value, kinds 1 to 10 in use
constexpr int CELL = 32;

struct KindState {
    bool seen = false;  // in this frame
    int start_angle = 0;
    int angle = 0;
    // The turned corners of the kind's size, 8 floats per angle, filled
    // when an angle is first drawn.
    std::vector<float> corners;
    std::vector<bool> corners_known;
};

struct ShownFlake {
    int level;
    int kind;
    int angle;
    float x, y;
};

// A grid cell's highest level and the kind of its flakes there, or
// SEVERAL_KINDS; level -1: no flake yet.
struct Cell {
    int level = -1;
    int kind = 0;
};
constexpr int SEVERAL_KINDS = 1000;

std::array<KindState, KIND_SLOTS> kinds;
std::vector<ShownFlake> shown;
std::vector<int> order;
std::vector<Cell> cells;

int slot_of(int s) {
    return s + 128;
}

const float* corners_of(KindState& k, int s, int angle) {
    if (k.corners.empty()) {
        k.corners.assign(size_t(SPIN_RANGE) * 8, 0.0f);
        k.corners_known.assign(SPIN_RANGE, false);
    }
    float* c = &k.corners[size_t(angle) * 8];
    if (!k.corners_known[size_t(angle)]) {
        pf::turned_corners(float(s + 4), float(s + 4), angle, c, c + 4);
        k.corners_known[size_t(angle)] = true;
    }
    return c;
}

// The turned square of side a drawn with its corner at (x, y) lies within
// a/sqrt(2) of its centre; a pixel more for the rasteriser's rounding.
struct Box {
    float left, top, right, bottom;
};
Box flake_box(int s, float x, float y) {
    const float a = std::fabs(float(s + 4));
    const float reach = a * 0.7072f + 1.0f;
    const float cx = x + float(s + 4) / 2, cy = y + float(s + 4) / 2;
    return {cx - reach, cy - reach, cx + reach, cy + reach};
}

bool reaches_screen(const Box& b) {
    return b.right >= 0 && b.bottom >= 0 && b.left <= float(screen_width) &&
           b.top <= float(screen_height);
}

void draw_grouped() {
    shown.clear();
    for (KindState& k : kinds) k.seen = false;
    const int columns = screen_width / CELL + 1, rows = screen_height / CELL + 1;
    cells.assign(size_t(columns) * size_t(rows), Cell{});
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        const int s = snow_size[i];
        const int spin = fall_and_spin(i);
        KindState& k = kinds[size_t(slot_of(s))];
        const int quad = SPRITE_SNOWFLAKE_BASE + s;
        if (!k.seen) {
            k.seen = true;
            k.start_angle = k.angle = pf::quad_angle(quad);
        }
        k.angle = (k.angle + spin) % SPIN_RANGE;
        const float x = drawn_x(i, s), y = drawn_y(i, s);
        const Box box = flake_box(s, x, y);
        if (pf::quad_exists(quad) && reaches_screen(box)) {
            const int c0 = std::clamp(int(std::floor(box.left)) / CELL, 0, columns - 1);
            const int c1 = std::clamp(int(std::floor(box.right)) / CELL, 0, columns - 1);
            const int r0 = std::clamp(int(std::floor(box.top)) / CELL, 0, rows - 1);
            const int r1 = std::clamp(int(std::floor(box.bottom)) / CELL, 0, rows - 1);
            // Above every earlier flake of another kind sharing a cell, level
            // with those of its own kind.
            int level = 0;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const Cell& cell = cells[size_t(r) * size_t(columns) + size_t(c)];
                    if (cell.level < 0) continue;
                    level = std::max(level, cell.kind == s ? cell.level : cell.level + 1);
                }
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    Cell& cell = cells[size_t(r) * size_t(columns) + size_t(c)];
                    if (level > cell.level)
                        cell = {level, s};
                    else if (cell.kind != s)
                        cell.kind = SEVERAL_KINDS;
                }
            shown.push_back({level, s, k.angle, x, y});
        }
        recycle(i);
    }
    order.resize(shown.size());
    for (size_t n = 0; n < order.size(); ++n) order[n] = int(n);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const ShownFlake &p = shown[size_t(a)], &q = shown[size_t(b)];
        return p.level != q.level ? p.level < q.level : p.kind < q.kind;
    });
    for (int n : order) {
        const ShownFlake& f = shown[size_t(n)];
        const int quad = SPRITE_SNOWFLAKE_BASE + f.kind;
        const float* c = corners_of(kinds[size_t(slot_of(f.kind))], f.kind, f.angle);
        pf::transform_quad(quad, c[0], c[4], 0, c[1], c[5], 0, c[2], c[6], 0, c[3], c[7], 0);
        pf::display_quad(quad, f.x, f.y);
    }
    // Each quad is left as the flake-by-flake drawing leaves it: its size
    // and its angle run on by the frame's spins.
    for (int slot = 0; slot < KIND_SLOTS; ++slot) {
        const KindState& k = kinds[size_t(slot)];
        if (!k.seen) continue;
        const int s = slot - 128, quad = SPRITE_SNOWFLAKE_BASE + s;
        pf::zoom_quad(quad, s + 4, s + 4);
        pf::rotate_quad(quad, k.angle - k.start_angle, 1);
    }
}

}  // namespace

void update_and_draw_snow() {
    // The flakes exist only when snow was on at start-up.
    if (snow_enabled != 1 || snow_x.size() <= SNOW_LIMIT) return;
    spread_after_view_jump();
    snow_view_x = scroll_x;
    snow_view_y = scroll_y;
    pf::begin_quads();
    if (snow_drawn_flake_by_flake)
        draw_flake_by_flake();
    else
        draw_grouped();
    pf::end_quads();
}
