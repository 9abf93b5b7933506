// What one terrain triangle that covers the whole screen costs to draw, per
// material and for corners near and far around the view and for wedges that
// shear the texture, next to two full-screen textured fills on the same
// renderer: the sky picture copied over the screen (a plain copy), and the
// rock texture stretched over the screen as an upright quad at the solid
// materials' alpha (the renderer's textured triangles over every pixel), with
// the ratios to both and the pieces the triangle reached the renderer in.
// Each frame draws one of them and then reads a pixel back, so that the
// renderer has really drawn it.
//
// Headless (SDL's software renderer into memory, 1024 x 768 by default):
//   build-rel/bench_screen_triangles
// With the real renderer (a window on the desktop, e.g. under Xvfb):
//   DISPLAY=:11 build-rel/bench_screen_triangles --real
// Options: --frames N (default 40), --size WxH (headless screen), --base FOLDER.
// Build: cmake --build build-rel -j3 --target bench_screen_triangles.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>

#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/renderer_info.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/triangles.h"

#include "bench/bench_support.h"

namespace {

struct Options {
    bool real = false;
    int frames = 40;
    int width = 1024, height = 768;
    std::string base;
};

Options read_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--real") {
            o.real = true;
        } else if (arg == "--frames" && value) {
            o.frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--size" && value) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
                o.width = w, o.height = h;
        } else if (arg == "--base" && value) {
            o.base = argv[++i];
        }
    }
    return o;
}

struct Material {
    const char* name;
    int material;
};

constexpr Material MATERIALS[] = {{"rock", 1},    {"grass", 7},   {"ice", 8},     {"sand", 9},
                                  {"stones", 10}, {"water 2", 2}, {"water 4", 4}, {"water 6", 6}};

// A triangle about the middle of the screen: its corner A lies on a ray
// from the middle, turned `degrees` from the screen's x axis, and its sides
// from A open by `opening` degrees about that ray and pass `reach` half
// diagonals of the screen from its middle; the third side lies as far beyond
// the middle. Narrow openings shear the texture's mapping.
struct Shape {
    const char* name;
    double opening;
    double reach;
    double degrees;
    bool clockwise;
};

constexpr Shape SHAPES[] = {
    {"60 deg, near, upright", 60, 1.1, 90, true},
    {"60 deg, near, turned 17, other half", 60, 1.1, 107, false},
    {"60 deg, 10 screens", 60, 10, 40, true},
    {"60 deg, 1000 screens", 60, 1000, 200, true},
    {"60 deg, 1e6 screens", 60, 1.0e6, 300, false},
    {"10 deg wedge", 10, 1.1, 180, true},
    {"3 deg wedge, turned 33", 3, 1.1, 33, false},
    {"1 deg wedge, turned 250", 1, 1.5, 250, true},
    {"0.2 deg wedge", 0.2, 1.1, 0, true},
};

void place(const Shape& shape, int material) {
    clear_list(triangle_list);
    const double w = pf::screen_pixel_width(), h = pf::screen_pixel_height();
    const double half = shape.opening / 2 * M_PI / 180.0;
    const double d = shape.reach * std::hypot(w, h) / 2 / std::sin(half);
    const double along = shape.degrees * M_PI / 180.0;
    const double ax = w / 2 - d * std::cos(along), ay = h / 2 - d * std::sin(along);
    const double side = 2 * d / std::cos(half);
    const double turn = shape.clockwise ? half : -half;
    const double x[3] = {ax, ax + side * std::cos(along - turn),
                         ax + side * std::cos(along + turn)};
    const double y[3] = {ay, ay + side * std::sin(along - turn),
                         ay + side * std::sin(along + turn)};
    TriangleRecord& t = *add_element(triangle_list);
    t.x1 = float(x[0] - scroll_x), t.y1 = float(y[0] - scroll_y);
    t.x2 = float(x[1] - scroll_x), t.y2 = float(y[1] - scroll_y);
    t.x3 = float(x[2] - scroll_x), t.y3 = float(y[2] - scroll_y);
    t.material = int8_t(material);
}

// Headless, the thread's own processor time, so that other programs on the
// machine do not count (the software renderer draws on this thread); with
// the real renderer the time on the clock, as its drawing may run elsewhere.
bool wall_clock = false;
double cpu_ms() {
    if (wall_clock) return bench::ms_since(bench::Clock::time_point{});
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

// The fastest of the frames: the machine's other work only ever adds.
template <class Draw>
double ms_per_frame(int frames, Draw draw) {
    uint32_t sink = 0;
    draw();  // textures made, caches warm
    sink += pf::screen_pixel(1, 1);
    double best = 1e300;
    for (int f = 0; f < frames; ++f) {
        const double start = cpu_ms();
        draw();
        sink += pf::screen_pixel(f % 7, f % 5);
        best = std::min(best, cpu_ms() - start);
    }
    if (sink == 1) std::printf(" ");
    return best;
}

void fill() {
    pf::display_sprite(SPRITE_SKY, 0, 0);
}

// The rock texture stretched upright over the screen at the solid
// materials' alpha: two triangles that the renderer takes as they are.
void quad_fill() {
    pf::zoom_quad(SPRITE_TEXTURE_ROCK, pf::screen_pixel_width(), pf::screen_pixel_height());
    pf::display_quad(SPRITE_TEXTURE_ROCK, 0, 0, 250);
    pf::end_quads();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = read_options(argc, argv);
    if (options.real) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        pf::disable_headless();
    } else {
        pf::HeadlessConfig config;
        config.desktop_width = options.width;
        config.desktop_height = options.height;
        if (!options.base.empty()) config.base_folder = options.base + "/";
        pf::enable_headless(config);
    }
    wall_clock = options.real;
    if (!bench::start_game()) return 1;
    pf::set_frame_rate(0);
    const pf::RendererInfo info = pf::renderer_info();
    std::printf(
        "one screen-covering triangle against a full-screen fill: %d x %d, renderer %s, "
        "fastest of %d frames each\n",
        pf::screen_pixel_width(), pf::screen_pixel_height(), info.name.c_str(), options.frames);
    scroll_x = -3000, scroll_y = -1000;
    const double fill_ms = ms_per_frame(options.frames, fill);
    std::printf("full-screen fill (sky picture)                %8.3f ms\n", fill_ms);
    const int64_t before_fill = pf::quad_triangles_submitted();
    const double quad_ms = ms_per_frame(options.frames, quad_fill);
    std::printf(
        "full-screen rock quad at alpha 250            %8.3f ms  %7.2f x sky                %6.1f "
        "pieces\n",
        quad_ms, quad_ms / fill_ms,
        double(pf::quad_triangles_submitted() - before_fill) / (options.frames + 1));
    double worst = 0, worst_quad = 0;
    for (const Material& m : MATERIALS)
        for (const Shape& shape : SHAPES) {
            place(shape, m.material);
            // Water frames change at random while drawn; the triangle is put
            // back to its frame before each frame.
            const int64_t before = pf::quad_triangles_submitted();
            const double ms = ms_per_frame(options.frames, [&] {
                place(shape, m.material);
                draw_triangles();
            });
            const double pieces =
                double(pf::quad_triangles_submitted() - before) / (options.frames + 1);
            worst = std::max(worst, ms / fill_ms);
            worst_quad = std::max(worst_quad, ms / quad_ms);
            std::printf("%-8s %-36s %8.3f ms  %7.2f x sky  %5.2f x quad  %6.1f pieces\n", m.name,
                        shape.name, ms, ms / fill_ms, ms / quad_ms, pieces);
            if (pf::program_ended()) return 0;
        }
    std::printf("worst ratio %.2f x sky, %.2f x quad\n", worst, worst_quad);
    clear_list(triangle_list);
    pf::shutdown_and_exit();
    return 0;
}
