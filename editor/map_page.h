// The "Mapa" page's work: the map size fields, the sky redraw from the six
// colours, the emptying of the world for a new map and the map's save.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/records.h"

// A map size must suit the float positions and the random draws that span
// the map, so the size fields take nothing outside this range.
constexpr int64_t MAP_SIZE_MIN = 1;
constexpr int64_t MAP_SIZE_MAX = 1000000;

// The size a size field's text gives: digits only, from MAP_SIZE_MIN to
// MAP_SIZE_MAX; nothing for any other text.
std::optional<int64_t> read_map_size(const text& typed);

// The " x:" (field 1) or " y:" (field 2) field at (x, y) over `size`. It keeps
// the typed text while the mouse stays over it and shows that text; the size
// takes it only when it is a valid size. message is set in every hovered
// frame.
void run_map_size_field(int x, int y, int32_t field, std::string_view prefix, float& size,
                        std::string_view message);

// " Ustaw tło według podanej kolorystyki ": the sky image from the six
// colours, then the editor's drawing on the screen again.
void redraw_sky_from_colours();

// " Nowa mapa ": an empty world the size of the screen, seen from its
// top-left corner.
void start_new_map();

// " Zapisz mapę ": "mapy\" + map_name, refused when the name could leave the
// folder.
void editor_save_map();
