// Pictures from outside the game (decorations, terrain sets, the images of a
// map's pack) arrive in loads: a map or a save, the start-up's images, the
// four images of a terrain set. A load has a budget of pixels, taken by each
// picture's stated size before it is read; a picture refused on the way is
// recorded with its name, so that the game can say what it left out.
#pragma once
#include <cstdint>
#include <string>

namespace pf {

enum class PictureRefusal {
    None,
    NotPng,      // not a PNG file at all (BMP, GIF, text...)
    Damaged,     // a PNG that cannot be read whole
    TooLarge,    // a PNG stating a size no picture may have
    OverBudget,  // what the load may still take is less than it states
};

struct PictureLoadReport {
    int refused = 0;
    std::string first_name;  // of the first picture refused, in a pack's order
    int first_entry = 0;     // its place in a pack, counted from 1; 0 for a file
    PictureRefusal first_reason = PictureRefusal::None;
};

// Starts a load (ending one still open) with a budget of that many pixels.
void open_picture_load(int64_t pixel_budget);
// Ends the load and gives what it refused.
PictureLoadReport close_picture_load();
// Takes a picture's pixels from the open load's budget; false when fewer are
// left (nothing is taken then). Outside a load every picture is taken.
bool take_load_pixels(int64_t pixels);
// Records a refused picture in the open load's report: a file, or entry
// `entry` (counted from 1) of the pack `name`.
void refuse_picture(const std::string& name, PictureRefusal why, int entry = 0);

}  // namespace pf
