// The three helicopter models, told apart by the record's model text,
// byte-exact. Each subsystem keeps its own columns of the per-model numbers
// (flight, weapons, images), indexed by this.
#pragma once
#include "core/records.h"

enum HelicopterModel { HELI_COBRA = 0, HELI_HUEY = 1, HELI_SCHWEIZER = 2, HELI_MODEL_COUNT = 3 };

// HELI_MODEL_COUNT when the text names none of the three: such a helicopter
// skips every model-dependent step.
inline HelicopterModel helicopter_model(const text& model) {
    if (model == "cobra") return HELI_COBRA;
    if (model == "huey") return HELI_HUEY;
    if (model == "Schweizer") return HELI_SCHWEIZER;
    return HELI_MODEL_COUNT;
}
