// The terrain triangles, drawn as the last quads of the world's main batch,
// and the animation of the water.
#pragma once

// Draws every triangle of a known material once, animates the water
// triangles' frames and closes the main quad batch.
void draw_triangles();
