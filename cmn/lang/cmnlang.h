// The lookup of the program's texts in the message catalogs, with the live translation; the
// windows' side of it is the translation window, which installs its answers here.
#pragma once

#include "cmn/core/translate.h"
