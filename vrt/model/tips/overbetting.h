// Over- and underbetting: chances shifted towards the favourites (values 1..10) or towards
// the outsiders (values -1..-10) before a match's tip counts are derived.
#pragma once

#include "vrt/model/tips/tiptypes.h"

// The home and away chance after over- or underbetting by value; the value 0 and unset
// chances return the chances unchanged.
ChancePair calc_overbettingchances(const ChancePair& chances, int value);
