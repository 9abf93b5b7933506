/*
 * Saves the current map under the mapy folder and reports the outcome.
 */
#include <string>

#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"
#include "mapfiles/safe_names.h"

#include "editor/map_page.h"

void editor_save_map() {
    if (refuse_unsafe_file_name(map_name)) return;
    const bool saved = write_map_file_into("mapy", "mapy\\" + map_name);
    // File lists are rescanned even when the write fails, and the confirmation names the map
    // either way.
    rescan_file_lists();
    say_confirmation(
        std::string(saved ? "Zapisałem mape nazwą "_pl : "Nie zapisałem mapy nazwą "_pl) +
        map_name);
}
