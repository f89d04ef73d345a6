// Reading a text file of tips into a new document whose lines are the file's lines, as if
// they had been calculated: plain and reversed text in three tip notations, and Totocalcio
// column files.
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

class TipsDocumentModel;

// The import types, as kept in the document (the chosen filter plus one).
enum TextImportType : int {
    importText = 1,
    importReversedText = 2,
    importText310 = 3,
    importReversed310 = 4,
    importText123 = 5,
    importReversed123 = 6,
    importTotocalcio = 7,
};

enum TextImportResult : int {
    importOk = 0,
    // The stream failed, or there was no memory for the lines.
    importReadError = 1,
    // The file does not fit the type.
    importNotSuitable = 3,
    // The file holds more lines than a document may have.
    importTooManyLines = 4,
};

// The most lines an imported document gets; a Totocalcio row of "7"s alone stands for 3^n
// lines, so larger files are refused before anything is allocated for their lines.
inline constexpr int importLineLimit = 10000;

// Reads the stream as import type `type` into the new document `doc` and completes the
// document: tips present, chances from the tip counts, pooling, conditions off, sorted by tips.
TextImportResult importtextfile(TipsDocumentModel& doc, wxInputStream& in, int type);

// The name under which the application remembers the import type.
wxString importtypekey(int type);
