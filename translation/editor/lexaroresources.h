// The translation tool's dialog resources (menus, toolbars, dialogs and the toolbar images),
// compiled into the program from translation/resources.
#pragma once

// Registers the resource files and images in the memory file system under "XRC_resource" and
// loads the resource files into the toolkit's resource object; a name that two files define is
// found in the file loaded first. Needs the resource handlers installed.
void InitXmlResource();
