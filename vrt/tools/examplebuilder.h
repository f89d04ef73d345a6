// The example document kept in the program, built from scratch: twelve matches with their odds
// and a calculated distribution of fifty lines.
#pragma once

#include <vector>

// The bytes of the example file: a plain version-2171 file of the program's own writer.
std::vector<unsigned char> buildexamplefile();
