/*
 * Writes the three helicopter models with their turrets and both tail rotor images under root.
 * Every write still runs after an earlier one fails, because each call comes before `&& ok`; the
 * result is true only if all succeed.
 */
#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"
#include "tools/assets/world/helicopter_models.h"

namespace world {

bool make_helicopters(const std::string& root) {
    bool ok = true;
    ok = heli::write_model(root, "cobra", heli::draw_cobra, heli::cobra_turret()) && ok;
    ok = heli::write_model(root, "huey", heli::draw_huey, heli::huey_turret()) && ok;
    ok = heli::write_model(root, "Schweizer", heli::draw_schweizer, heli::schweizer_turret()) && ok;
    ok = art::write_asset(root, "grafa\\inne\\lopasc.png", heli::tail_rotor_spinning()) && ok;
    ok = art::write_asset(root, "grafa\\inne\\lopascstoi.png", heli::tail_rotor_stopped()) && ok;
    return ok;
}

}  // namespace world
