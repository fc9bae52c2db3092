#pragma once
// Input scripts live with the input they feed.
#include "platform/input_script.h"
