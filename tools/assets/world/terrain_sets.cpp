/*
 * Builds and writes terrain sets. new_terrain_set gives four blank magenta layers, which the set
 * makers paint. foundation_mask and ground_top describe the same ramped foundation as a mask and
 * as per-column heights. write_terrain_set stores the four PNGs and info.ini under tereny\<name>\.
 */
#include "tools/assets/world/terrain_sets.h"

#include <cstdio>

#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"

namespace world {

TerrainSet new_terrain_set(const std::string& name, int w, int h) {
    Canvas blank = art::make_canvas(w, h, art::kMagenta);
    return {name, blank, blank, blank, blank};
}

// Each ramp climbs kFloorDepth over kRampRun (12 over 24), one pixel in two.
Canvas foundation_mask(int w, int h) {
    Canvas m = make_mask(w, h);
    const float top = float(h - kFloorDepth);
    art::fill_polygon(
        m, pts({0, float(h), float(kRampRun), top, float(w - kRampRun), top, float(w), float(h)}),
        kOn);
    return m;
}

// Integer halving follows the mask's ramps. With w = 100, x = 0 and x = 99 give h, x = 23 and x =
// 76 give h - 12.
int ground_top(int x, int w, int h) {
    if (x < kRampRun) return h - (x + 1) / 2;
    if (x >= w - kRampRun) return h - (w - x) / 2;
    return h - kFloorDepth;
}

namespace {

bool write_text(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_assets_world: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// `call && ok` keeps every write going after a failure, and the result is still false.
bool write_terrain_set(const std::string& root, const TerrainSet& s) {
    const std::string dir = "tereny\\" + s.name + "\\";
    bool ok = true;
    ok = art::write_asset(root, dir + "ziemia.png", s.ziemia) && ok;
    ok = art::write_asset(root, dir + "po.png", s.po) && ok;
    ok = art::write_asset(root, dir + "przed.png", s.przed) && ok;
    ok = art::write_asset(root, dir + "widok.png", s.widok) && ok;
    // The editor's placement outline: width and height, one per line.
    std::string info = std::to_string(s.ziemia.w) + "\r\n" + std::to_string(s.ziemia.h) + "\r\n";
    ok = write_text(art::asset_path(root, dir + "info.ini"), info) && ok;
    return ok;
}

// Each set is built just before it is written; a failed set does not stop the rest.
bool make_terrain_sets(const std::string& root) {
    bool ok = true;
    ok = write_terrain_set(root, make_bunker()) && ok;
    ok = write_terrain_set(root, make_hut()) && ok;
    ok = write_terrain_set(root, make_cave()) && ok;
    ok = write_terrain_set(root, make_ruin()) && ok;
    return ok;
}

}  // namespace world
