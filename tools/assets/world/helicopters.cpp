#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"
#include "tools/assets/world/helicopter_models.h"

namespace world {

bool make_helicopters(const std::string& root) {
    bool ok = true;
    ok = helicopter::write_model(root, "cobra", helicopter::draw_cobra,
                                 helicopter::cobra_turret()) &&
         ok;
    ok = helicopter::write_model(root, "huey", helicopter::draw_huey, helicopter::huey_turret()) &&
         ok;
    ok = helicopter::write_model(root, "Schweizer", helicopter::draw_schweizer,
                                 helicopter::schweizer_turret()) &&
         ok;
    ok = art::write_asset(root, "grafa\\inne\\lopasc.png", helicopter::tail_rotor_spinning()) && ok;
    ok = art::write_asset(root, "grafa\\inne\\lopascstoi.png", helicopter::tail_rotor_stopped()) &&
         ok;
    return ok;
}

}  // namespace world
