// Texels of a colour-keyed picture. Key-coloured (and fully transparent) pixels
// get alpha 0 and take the mean colour of their visible neighbours, so that a
// bilinear sample across the edge of a keyed image mixes the image's own
// colours and never the key colour (no magenta halo around keyed sprites).
#pragma once
#include <cstdint>

namespace pf {

bool is_keyed_out(uint32_t pixel, uint32_t key_colour);
// Whether any of the count pixels is keyed out or not fully opaque.
bool any_not_fully_shown(const uint32_t* pixels, uint64_t count, uint32_t key_colour);
// Whether any of the count pixels that are not of the key colour has an alpha
// other than 0 and 255 (its texel would blend with what lies under it).
bool any_partly_shown(const uint32_t* pixels, uint64_t count, uint32_t key_colour);

// The texels of the region [x0, x1) x [y0, y1) of a width x height picture,
// written row by row into out (x1 - x0 per row). The region must lie inside.
void make_keyed_texels(const uint32_t* pixels, int width, int height, uint32_t key_colour, int x0,
                       int y0, int x1, int y1, uint32_t* out);

}  // namespace pf
