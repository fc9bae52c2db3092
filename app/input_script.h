#pragma once
// Input scripts live with the input they feed.
#include "input/input_script.h"
