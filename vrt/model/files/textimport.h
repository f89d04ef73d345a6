// Reading a text file of tips into a new document whose lines are the file's lines, as if
// they had been calculated: plain and reversed text in three tip notations, and Totocalcio
// column files.
#pragma once

#include <cstdint>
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
    // The user declined the lines of a file that holds more than a calculation makes.
    importDeclined = 5,
};

// The most lines an imported document gets; more are refused as too many lines.
inline constexpr int importLineLimit = 0x0FFFFFFF;

// What one line of an imported document takes in memory: its record with the pointer to it and
// the allocator's header, its two masks and its tips at every match.
std::uint64_t importbytesperline();

// Reads the stream as import type `type` into the new document `doc` and completes the
// document: tips present, chances from the tip counts, pooling, conditions off, sorted by tips.
// A file whose lines would take more than `memory` bytes is refused as a lack of memory, and
// the document's host is asked to confirm more lines than a calculation makes, before anything
// is allocated for them (a Totocalcio row of "7"s alone stands for 3^n lines); the text
// kept while reading stays within what such a file may hold. A text file that does not fit its
// type leaves the reason in the document's `strImportFault`. The first form allows the memory
// the system has free.
TextImportResult importtextfile(TipsDocumentModel& doc, wxInputStream& in, int type);
TextImportResult importtextfile(TipsDocumentModel& doc, wxInputStream& in, int type,
                                std::uint64_t memory);

// The name under which the application remembers the import type.
wxString importtypekey(int type);
