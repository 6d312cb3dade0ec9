#pragma once
// The particle holder is read by the obstacles' layer visuals below this library; it lives with
// them, and the presentation's own bodies keep naming it here.
#include "match3/obstacles/framework/ParticleObjectHolder.h"
