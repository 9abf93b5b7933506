// make_assets_units <output folder>
//
// Draws the soldiers' parts, weapons, effects, collision shapes and small
// objects, and writes them below <output folder>/grafa/ under the names the
// game loads. Deterministic: the same program writes the same bytes.
//
// Sizes and anchors. "Soldier (x, y)" is relative to the soldier's position,
// the top-left corner of his 24 x 32 box; the aim is taken from (12, 16).
// Every soldier part is centred on column 12, so the left-facing pictures are
// exact flips of the right-facing ones.
//
//   picture                         size     placed at / turned about
//   legs (all poses and frames)     24 x 32  soldier (0, 0); soles on row 31
//   glowa (head)                    16 x 16  soldier (4, -3); turns about (12, 5)
//   kask miska pustynna kapelusz
//     pilotka (headgear)            14 x 16  soldier (5, -3); turns about (12, 5)
//   klata (torso)                   14 x 12  soldier (5, 7); never turned
//   plecak plecaczek bigplecak
//     splecak (backpacks)           24 x 32  soldier (0, 0); never turned
//   bron bazuka karabin shotgun
//     pistolet naprowadzka          30 x 30  soldier (-3, -3); turn about (12, 12)
//                                            shoulder at (12, 10); guns on row 12,
//                                            launcher tubes on row 9.5
//   odrzut (back-blast)             62 x 62  soldier (-19, -19); centre (12, 12)
//   pocisk (rocket)                 12 x 6   rocket (4, 5); right picture nose left
//   spadochron (parachute)          60 x 44  soldier (-18, -33); lines meet at (12, 9)
//   wybuch 1..9 (explosion)         32 x 32  explosion (0, 0); centre (16, 16)
//   trup 1..10 (corpses)            46 x 15  corpse (0, 0); body on the bottom row
//   dym (smoke, drawn opaque)        4 x 4
//   apteczka, nabojebazuka (opaque) 16 x 16  pickup (0, 0)
//   mysz (cursor)                   15 x 15  centred on the mouse
//   granat.png                       8 x 8   shown at 8 x 8, centred
//   naprowadzka.png (missile)       32 x 32  shown at 32 x 32, nose up = heading 0
//   karabin.png, wiezycka.png       64 x 64  gun box (0, 0); pivot (32, 32);
//                                            barrel up = angle 0; mount feet in
//                                            the lower corners
//   gosc\21.bmp (feet probe)        19 x 1   soldier (3, 33)
//   gosc\22.bmp (upper feet, head)  21 x 1   soldier (2, 31) and (2, 0)
//   gosc\bok.bmp (sides)             1 x 29  soldier (0, 2) and (24, 2)
//   inne\nabuj.bmp (point probe)     3 x 3
//   inne\pocisktlo.bmp (rocket)      8 x 6   rocket (4, 5): centred on (8, 8)
//   inne\krew.bmp (blood probe)      1 x 1
//
// Right-facing head, headgear and weapons are turned by the game by half a
// circle when the soldier faces left, so their left pictures are stored
// upside down; the torso, backpacks and back-blast are plain mirrors.
#include <cstdio>
#include <string>

#include "tools/assets/common/asset_output.h"
#include "tools/assets/units/families.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n",
                     argc > 0 ? argv[0] : "make_assets_units");
        return 2;
    }
    const std::string root = argv[1];
    int failed = 0;
    for (const units::Picture& p : units::all_pictures())
        if (!art::write_asset(root, p.name, p.canvas)) ++failed;
    return failed == 0 ? 0 : 1;
}
