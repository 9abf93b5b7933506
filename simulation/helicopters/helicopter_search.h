// How the pilots' targeting and the hull and hit steps find what they test.
// The game's way looks only at the triangles near the hull points, through
// the triangle grid; at the bullets and rockets in the cells under the hit
// polygon's bounding box (during the pass; a hit step called on its own
// skips those outside the box before the polygon test); and at the soldiers
// near the helicopter, the ones of the sought name and the riders counted
// once per pass. The plain way tests every solid triangle, every bullet and
// rocket in full and walks the soldiers whole. Both give the same contacts,
// hits, targets, random draws and list states; the plain way stays for the
// tests and the bench.
#pragma once

enum class HelicopterSearch { Indexed, Plain };
void set_helicopter_search(HelicopterSearch search);
HelicopterSearch helicopter_search();
