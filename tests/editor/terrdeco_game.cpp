#include "tests/editor/terrdeco_game.h"

#include <filesystem>
#include <fstream>

#include "platform/headless.h"

#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "tests/support/editor_driver.h"

namespace fs = std::filesystem;

void give_shipped_art(GameHarness& game) {
    const std::string build = std::string(BELMORAK_BUILD_DIR) + "/";
    fs::create_directory_symlink(build + "ozdobki", game.path("ozdobki"));
    fs::create_directory(game.path("tereny"));
    for (const fs::directory_entry& set : fs::directory_iterator(build + "tereny"))
        fs::create_directory_symlink(set.path(),
                                     game.path("tereny/" + set.path().filename().string()));
}

bool start_on_page(GameHarness& game, int page) {
    give_shipped_art(game);
    if (!game.start()) return false;
    empty_the_world();
    open_editor(game);
    choose_page(game, page);
    return true;
}

void add_bare_terrain_set(GameHarness& game, const std::string& name,
                          std::optional<std::string> info) {
    fs::create_directories(game.path("tereny/" + name));
    if (info) std::ofstream(game.path("tereny/" + name + "/info.ini"), std::ios::binary) << *info;
    scan_terrain_sets();
}

int32_t terrain_set_index(const std::string& name) {
    for (int32_t i = 1; i <= terrain_set_count && size_t(i) < terrain_set_names.size(); ++i)
        if (terrain_set_names[size_t(i)] == name) return i;
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << (c.v & 255) << "," << ((c.v >> 8) & 255) << "," << (c.v >> 16) << ")";
}

Rgb pixel_at(int x, int y) {
    return Rgb{pf::screen_pixel(x, y)};
}
