// The check of translations with msgfmt, without windows: which entries wait, the catalog and
// command of one run, and what a run's outcome means for its entries.
//
// An entry is checked by compiling it alone with "msgfmt -c -f": its validity becomes 1 when
// msgfmt accepts it, else 0 with msgfmt's message as its error text. One process per entry
// costs a process start each, so a run takes a batch of entries at once; a batch that fails is
// split in halves until every failing entry stands alone, and only such single runs make an
// entry bad and give its error text. Entries of a batch that passes are good. Where msgfmt names
// the lines of a failed batch, the entries at those lines are checked alone first and the rest
// again together, which spares most of the halving.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "translation/catalog/gettext/gexecute.h"

class Catalog;

// The PO file msgfmt checks for the given entries: they under a header that carries the
// catalog's "Plural-Forms" and "Language" entries and nothing else of its header, written
// without copying them; `lines` gets the line of each entry's msgid. Nothing when a text is no
// Unicode text.
std::optional<std::string> checkfile(const Catalog& catalog, const std::vector<int>& entries,
                                     std::vector<unsigned>& lines);

// The error text of a failed single run: msgfmt's non-empty lines joined by line feeds, the
// PO file's name taken out, and of the first line only what follows its first colon (the line
// number goes).
wxString checkerrortext(const wxArrayString& errorLines, const wxString& poFile);

// One run of msgfmt: its entries, its two temporary files and its command.
struct CheckRun {
    std::vector<int> entries;
    // The line of each entry's msgid in the PO file, in the order of `entries`.
    std::vector<unsigned> lines;
    wxString poFile;
    wxString moFile;
    GettextCommand command;
    // Removes both files.
    void RemoveFiles() const;
};

// Entries one background run of the editor checks at most.
constexpr size_t CHECK_BATCH_SIZE = 50;

class EntryChecker {
public:
    // Entries checked by one run at most; 1 checks each entry on its own.
    explicit EntryChecker(size_t batchSize) : m_batchSize(batchSize) {}

    // Queues the entry behind the others.
    void QueueBack(int entry) { m_waiting.push_back(entry); }
    // Queues the entry before all others: it is checked next, and only once however often it
    // was queued before.
    void QueueFront(int entry);
    // Puts a batch that could not run back before all others.
    void Requeue(std::vector<int> batch) { m_splits.push_front(std::move(batch)); }
    // Forgets every waiting entry.
    void Clear();
    // The entries still waiting.
    size_t Waiting() const;
    bool HasWork() const { return !m_waiting.empty() || !m_splits.empty(); }

    // The next run over `catalog`: its batch taken from the queue, its catalog written to a new
    // temporary file. Nothing when no entry of the catalog waits or no file could be written;
    // in the latter case the batch stays queued.
    std::unique_ptr<CheckRun> Prepare(const Catalog& catalog);
    // Takes the outcome of a finished run into the catalog and removes its files. Returns the
    // entries that turned out bad. Entries queued again meanwhile (edited) keep their state.
    std::vector<int> Finish(Catalog& catalog, const CheckRun& run, int exitCode,
                            const wxArrayString& errorLines);

private:
    bool IsQueued(int entry) const;
    // Queues a failed batch again in parts: the entries at the lines msgfmt names alone, the
    // rest together; halves when it names none.
    void Split(const CheckRun& run, const wxArrayString& errorLines);
    std::vector<int> TakeBatch(const Catalog& catalog);

    size_t m_batchSize;
    // Halves of failed batches and edited entries, before the plain queue.
    std::deque<std::vector<int>> m_splits;
    std::deque<int> m_waiting;
};

// The running program takes a translation of its own catalog only where it takes the arguments
// of its msgid (formatsmatch), whatever the entry's flags; msgfmt checks them only in entries
// flagged c-format. Every entry of `entries` that its check found good but whose first
// translation the program would not take is marked not taken (a failed check that msgfmt does not
// count), with an error text that says so; returns those entries.
std::vector<int> markprogramformatfaults(Catalog& catalog, const std::vector<int>& entries);

// The validity and error text of every entry, checked without windows and waited for: the
// entries queued, then runs of `batchSize` entries until the queue is empty.
void checkentries(Catalog& catalog, const std::vector<int>& entries, size_t batchSize);
