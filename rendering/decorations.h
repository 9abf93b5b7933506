// The decorations: free images placed, turned and faded by the map maker, in
// a set behind the figures and a set in front of them.
#pragma once

// The back set, in its own quad batch.
void draw_back_decorations();
// The front set, then the editor's preview of the chosen image, in their own
// quad batch.
void draw_front_decorations();
