#pragma once
// The engine's colour record, four floats from 0 to 1.
#include "base/math_types.h"
