// The tables are compile-time constants in the header; building this file checks that the
// header stands on its own.
#include "vrt/model/tips/tipbits.h"
