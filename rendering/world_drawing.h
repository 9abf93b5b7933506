// The drawing of the world, layer by layer, once per frame.
#pragma once

void draw_world();
