// Which renderer the open screen got, for the benches' reports: SDL's name
// for it ("software", "opengl", ...) and the size of its output in pixels,
// which differs from the screen's when the picture is scaled to the window.
#pragma once
#include <string>

namespace pf {

struct RendererInfo {
    std::string name;  // empty when no screen is open
    int output_width = 0;
    int output_height = 0;
    bool vsync = false;
};
RendererInfo renderer_info();

}  // namespace pf
