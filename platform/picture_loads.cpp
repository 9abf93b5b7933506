#include "platform/picture_loads.h"

namespace pf {

namespace {

struct PictureLoad {
    bool open = false;
    int64_t pixels_left = 0;
    PictureLoadReport report;
};

PictureLoad load;

}  // namespace

void open_picture_load(int64_t pixel_budget) {
    load = PictureLoad{};
    load.open = true;
    load.pixels_left = pixel_budget;
}

PictureLoadReport close_picture_load() {
    const PictureLoadReport report = load.report;
    load = PictureLoad{};
    return report;
}

bool take_load_pixels(int64_t pixels) {
    if (!load.open) return true;
    // Past the budget the load takes nothing more, small pictures included:
    // what it left out is everything from one picture on.
    if (pixels < 0 || pixels > load.pixels_left) {
        load.pixels_left = 0;
        return false;
    }
    load.pixels_left -= pixels;
    return true;
}

void refuse_picture(const std::string& name, PictureRefusal why, int entry) {
    if (why == PictureRefusal::None) return;
    // The first in the file's order: a pack's entries may be refused after
    // later ones, when their pictures are made.
    PictureLoadReport& r = load.report;
    const bool earlier =
        r.refused > 0 && entry > 0 && name == r.first_name && entry < r.first_entry;
    if (r.refused++ == 0 || earlier) {
        r.first_name = name;
        r.first_entry = entry;
        r.first_reason = why;
    }
}

}  // namespace pf
