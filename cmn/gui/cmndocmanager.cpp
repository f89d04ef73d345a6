/*
 * Registers CmnDocManager with the toolkit's run-time class information, for creation by name.
 */
#include "cmn/gui/cmndocmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(CmnDocManager, wxDocManager);
