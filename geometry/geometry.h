// The shared geometry helpers: small stateless routines used per soldier, per projectile
// and per triangle in every frame, so they are inline and allocate nothing.
#pragma once
#include "geometry/angles.h"
#include "geometry/crossings.h"
#include "geometry/distances.h"
#include "geometry/point_in_shape.h"
