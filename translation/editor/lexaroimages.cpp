#include "translation/editor/lexaroimages.h"

#include "lexaroimages_xpm.inc"
