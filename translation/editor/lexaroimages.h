// The translation tool's compiled-in pictures of 16 x 16 pixels, drawn by
// scripts/gen_lexaro_images.py.
#pragma once

// The editor window's icon.
extern const char* const lexaro_xpm[];
// The translation window's icon.
extern const char* const translator_xpm[];
// The entry list's marks: none, a translator's comment, a modified entry.
extern const char* const lexaro_status_nothing_xpm[];
extern const char* const lexaro_status_comment_xpm[];
extern const char* const lexaro_status_modified_xpm[];
// The catalogs manager's states of a catalog: many unfinished entries, a few, none.
extern const char* const lexaro_status_cat_no_xpm[];
extern const char* const lexaro_status_cat_mid_xpm[];
extern const char* const lexaro_status_cat_ok_xpm[];
