#include "game/quick_saves.h"

#include "core/snow.h"
#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"

namespace {

const char* const QUICKSAVE = "save\\quicksave";

}  // namespace

void quick_save() {
    const bool saved = write_map_file_into("save", QUICKSAVE);
    rescan_file_lists();
    say_confirmation(text(saved ? "Zapisano quicksave"_pl : "Nie udało się zapisać quicksave"_pl));
}

// A missing quick save is reported and changes nothing, the snow included;
// what a load left out stays on the status line.
void quick_load() {
    const bool loaded = read_map_file(QUICKSAVE);
    rescan_file_lists();
    if (!loaded) {
        say_confirmation(text("Nie ma zapisu quicksave"_pl));
        return;
    }
    if (last_load_note.empty())
        say_confirmation("Wyczytano quicksave");
    else
        say_with_note("Wyczytano quicksave", last_load_note);
    if (snow_enabled == 1) spread_snow_after_quick_load();
}
