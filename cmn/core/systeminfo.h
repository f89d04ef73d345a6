// What the start-up lines of the log tell about the system and the toolkit.
#pragma once

#include <wx/string.h>

// The operating system's name, release and machine as the kernel tells them (uname(2)), for
// example "Linux 6.1.0-18-amd64 x86_64"; empty when it tells nothing. No process is started.
wxString osdescription();

// The debug level that the toolkit was built with; 0 for a release build.
int getdebuglevelofwxlib();
