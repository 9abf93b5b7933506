// The decoration page's values that the world drawing reads for its preview
// of the next decoration.
#pragma once
#include <cstdint>

extern int32_t decoration_selected;       // the image chosen in the page's list; 0 none
extern int32_t pending_decoration_angle;  // degrees, 0 to 360
extern int32_t pending_decoration_alpha;  // opacity, 0 to 250
