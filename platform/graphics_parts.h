// What the display calls in the other graphics files when the screen closes
// or graphics shut down (only platform/ includes this). The sprite store, the
// font and the decoders declare theirs in their own headers.
#pragma once

namespace pf {

// The screen closes: the pictures' GPU copies go, their CPU images stay.
void drop_picture_textures();

// Graphics shutdown.
void release_pictures();
void release_quads();
void reset_drawing();

}  // namespace pf
