// The unit artwork's colours. Light falls from the top-left; every material
// has a light, a base and a dark shade. No colour is pure black: pictures
// whose key is not set fall back to a black key in the game.
#pragma once
#include "tools/assets/units/paint.h"

namespace units::pal {

// No component is zero, so the outline never matches the black key the game falls back to.
constexpr Color kOutline = art::rgb(28, 30, 22);
constexpr Color kOutlineSoft = art::rgb(52, 50, 40);

// Each material lists light, base and dark in struct order; `paint` uses light on the top and left
// rim and dark on the bottom and right.
constexpr Material kUniform{art::rgb(122, 136, 74), art::rgb(92, 104, 54), art::rgb(64, 72, 38)};
// The far-side uniform is one step darker: its light shade equals kUniform's base. Sleeves on the
// far arm use it.
constexpr Material kUniformFar{art::rgb(92, 104, 54), art::rgb(70, 80, 42), art::rgb(50, 58, 30)};
constexpr Material kBoot{art::rgb(92, 70, 48), art::rgb(62, 46, 32), art::rgb(42, 32, 24)};
constexpr Material kBootFar{art::rgb(66, 50, 36), art::rgb(48, 36, 26), art::rgb(36, 28, 20)};
constexpr Material kSkin{art::rgb(242, 196, 152), art::rgb(222, 166, 120), art::rgb(182, 126, 88)};
// Used by `fist` for the far hand, so the two hands read apart where they overlap.
constexpr Material kSkinFar{art::rgb(206, 152, 110), art::rgb(186, 130, 92),
                            art::rgb(156, 104, 72)};
constexpr Material kHair{art::rgb(110, 78, 46), art::rgb(84, 58, 34), art::rgb(62, 42, 26)};
constexpr Material kBelt{art::rgb(120, 96, 58), art::rgb(92, 72, 42), art::rgb(66, 52, 30)};
constexpr Material kHelmet{art::rgb(118, 132, 70), art::rgb(86, 98, 50), art::rgb(58, 66, 34)};
constexpr Material kBrodie{art::rgb(134, 128, 84), art::rgb(104, 98, 62), art::rgb(74, 70, 44)};
constexpr Material kDesert{art::rgb(226, 204, 150), art::rgb(198, 172, 116),
                           art::rgb(156, 132, 84)};
constexpr Material kOfficer{art::rgb(96, 110, 70), art::rgb(70, 82, 50), art::rgb(48, 56, 34)};
constexpr Material kLeather{art::rgb(150, 100, 60), art::rgb(118, 76, 44), art::rgb(84, 54, 32)};
constexpr Material kCanvasPack{art::rgb(140, 130, 84), art::rgb(110, 100, 62),
                               art::rgb(80, 72, 44)};
constexpr Material kRadio{art::rgb(98, 106, 96), art::rgb(70, 78, 70), art::rgb(48, 54, 48)};
// Its dark shade also serves alone for holes, grooves and the bipod, painted without shading.
constexpr Material kGunMetal{art::rgb(110, 114, 122), art::rgb(72, 76, 84), art::rgb(46, 48, 54)};
constexpr Material kWood{art::rgb(166, 112, 62), art::rgb(130, 84, 44), art::rgb(94, 60, 32)};
// Used for the rocket pickup's planks and ammunition boxes too; its dark shade draws the plank
// joints.
constexpr Material kTube{art::rgb(124, 138, 76), art::rgb(94, 106, 56), art::rgb(64, 74, 38)};
constexpr Material kLauncher{art::rgb(128, 130, 110), art::rgb(96, 98, 80), art::rgb(66, 68, 54)};
constexpr Material kRocketHead{art::rgb(140, 146, 96), art::rgb(104, 112, 66),
                               art::rgb(72, 78, 44)};
constexpr Material kBlood{art::rgb(170, 24, 20), art::rgb(136, 12, 12), art::rgb(96, 6, 8)};

// The single colours below are set directly as pixels or flat fills, with no light or dark
// variant.
constexpr Color kGold = art::rgb(232, 196, 70);
constexpr Color kGlass = art::rgb(150, 210, 230);
constexpr Color kGlassDark = art::rgb(70, 120, 150);
constexpr Color kEye = art::rgb(40, 30, 26);
constexpr Color kMouth = art::rgb(150, 86, 66);
// The flame colours run hottest to coolest; the back-blast picks them in this order as its flame
// value falls past 0.62, 0.42, 0.24 and 0.1.
constexpr Color kFlameWhite = art::rgb(255, 252, 220);
constexpr Color kFlameYellow = art::rgb(255, 222, 80);
constexpr Color kFlameOrange = art::rgb(250, 140, 30);
constexpr Color kFlameRed = art::rgb(206, 62, 20);

}  // namespace units::pal
