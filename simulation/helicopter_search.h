// How the hull and hit steps find what they test. The game's way looks only
// at the triangles near the hull points, through the triangle grid, and skips
// the bullets and rockets outside the hit polygon's bounding box before the
// polygon test. The plain way tests every solid triangle and every bullet and
// rocket in full. Both give the same contacts, hits, random draws and list
// states; the plain way stays for the tests and the bench.
#pragma once

enum class HelicopterSearch { Indexed, Plain };
void set_helicopter_search(HelicopterSearch search);
HelicopterSearch helicopter_search();
