// Textured quads: a quad q is made on texture sprite s (always q = s) and drawn
// as the triangles (c1, c2, c4) and (c2, c3, c4) of its corners (top-left,
// top-right, bottom-right, bottom-left of the texture). A triangle whose
// corners run counter-clockwise on the screen is not drawn.
#pragma once
#include <cstdint>

namespace pf {

bool init_quads();
bool create_quad(int q, int sprite);
bool quad_exists(int q);
void set_quad_filtering(int bilinear);
void begin_quads();
void end_quads();
// Corners offset by (x, y); alpha 0 (invisible) to 255 (opaque).
void display_quad(int q, float x, float y, int alpha = 255);
// Whole degrees about the centre, clockwise on screen for positive angles.
// Relative adds to the quad's accumulated angle and rotates by the sum;
// absolute rotates by the angle and clears the accumulated angle.
void rotate_quad(int q, int degrees, int relative);
// Upright w x h.
void zoom_quad(int q, int width, int height);
// The corners c1 to c4 that rotate_quad gives an upright w x h quad turned
// by whole degrees, relative to the point it is displayed at.
void turned_corners(float width, float height, int degrees, float x[4], float y[4]);
// The angle a quad has accumulated (rotate_quad), 0 for a missing quad.
int quad_angle(int q);
// Free corners for the texture's top-left, top-right, bottom-right, bottom-left.
void transform_quad(int q, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                    float y3, float z3, float x4, float y4, float z4);

// For the tests: the triangles queued for the renderer since graphics set-up
// (a cut triangle counts its pieces; those that later draws hide count too), and whether triangles
// wholly off the screen are left out before they reach it (on after set-up).
int64_t quad_triangles_submitted();
void set_quad_off_screen_drop(bool on);
// For the tests: whether a fully shown picture at full alpha is drawn through
// its opaque copy (on after set-up).
void set_quad_opaque_copies(bool on);

}  // namespace pf
