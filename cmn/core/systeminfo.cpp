/*
 * Reads one uname record for the system's text; the toolkit's level is a macro, fixed when this is
 * compiled.
 */
#include "cmn/core/systeminfo.h"

#include <sys/utsname.h>
#include <wx/debug.h>

wxString osdescription() {
    utsname system{};
    if (uname(&system) != 0)
        return {};
    return wxString::FromUTF8(system.sysname) + " " + wxString::FromUTF8(system.release) + " " +
           wxString::FromUTF8(system.machine);
}

int getdebuglevelofwxlib() {
    return wxDEBUG_LEVEL;
}
