// Which way a soldier faces and the angle his head, headgear and weapon are
// turned to, from his aim point or, without a target, his destination.
#pragma once
#include "core/records.h"

struct SoldierAim {
    bool facing_right;
    double angle;  // degrees, before rounding to whole degrees
};

SoldierAim soldier_aim(const SoldierRecord& s);
