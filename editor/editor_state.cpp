/*
 * Storage for the decoration page's preview values, each starting at zero.
 */
#include "editor/editor_state.h"

int32_t decoration_selected = 0;
int32_t pending_decoration_angle = 0;
int32_t pending_decoration_alpha = 0;
