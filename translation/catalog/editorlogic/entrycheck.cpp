/*
 * Checks catalog entries by running msgfmt over small PO files and records the outcome on the
 * items. EntryChecker keeps two queues: single entries in m_waiting, and ready-made batches in
 * m_splits, which are taken first. Prepare takes a batch out and writes its file, the caller runs
 * the command, and Finish then marks the entries or has Split queue a failed batch again in parts.
 * checkentries runs this cycle and waits for each process. markprogramformatfaults is a separate
 * pass that belongs after it, as it looks only at entries already found valid.
 */
#include "translation/catalog/editorlogic/entrycheck.h"

#include <algorithm>
#include <limits>
#include <set>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include "cmn/core/translate.h"
#include "translation/catalog/gettext/tempfiles.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"
#include "translation/catalog/po/catalogwriter.h"

std::optional<std::string> checkfile(const Catalog& catalog, const std::vector<int>& entries,
                                     std::vector<unsigned>& lines) {
    Catalog::HeaderData header;
    for (const char* key : {"Plural-Forms", "Language"}) {
        // A key that the catalog lacks is left out rather than written empty.
        if (const Catalog::HeaderData::Entry* entry = catalog.Header().Find(key))
            header.SetHeader(key, entry->Value);
    }
    return entriesfile(catalog, entries, header, lines);
}

wxString checkerrortext(const wxArrayString& errorLines, const wxString& poFile) {
    wxString text;
    for (const wxString& line : errorLines) {
        if (!line.empty())
            text << line << "\n";
    }
    // Drops the line feed after the last line.
    if (!text.empty())
        text.RemoveLast();
    // "/tmp/x:7: bad text" becomes ":7: bad text", then "7: bad text", and the part after the
    // first colon is " bad text". Later lines lose the file name but keep their line numbers.
    text.Replace(poFile, "");
    if (text.StartsWith(":"))
        text.erase(0, 1);
    return text.AfterFirst(':');
}

void CheckRun::RemoveFiles() const {
    for (const wxString& file : {poFile, moFile}) {
        // A name is empty when no temporary file could be made, and msgfmt may have left no MO
        // file.
        if (!file.empty() && wxFileExists(file))
            wxRemoveFile(file);
    }
}

void EntryChecker::QueueFront(int entry) {
    std::erase(m_waiting, entry);
    // Matches only a batch made of this single entry; larger batches are left as they are.
    std::erase(m_splits, std::vector<int>{entry});
    m_splits.push_front({entry});
}

void EntryChecker::Clear() {
    m_splits.clear();
    m_waiting.clear();
}

size_t EntryChecker::Waiting() const {
    size_t count = m_waiting.size();
    for (const std::vector<int>& batch : m_splits)
        count += batch.size();
    // Counts places in the queues, so an entry queued twice counts twice.
    return count;
}

bool EntryChecker::IsQueued(int entry) const {
    if (std::find(m_waiting.begin(), m_waiting.end(), entry) != m_waiting.end())
        return true;
    return std::any_of(m_splits.begin(), m_splits.end(), [entry](const std::vector<int>& batch) {
        return std::find(batch.begin(), batch.end(), entry) != batch.end();
    });
}

std::vector<int> EntryChecker::TakeBatch(const Catalog& catalog) {
    // Indexes can outlast their entries when the catalog changes between queueing and checking.
    const auto exists = [&catalog](int entry) {
        return entry >= 0 && static_cast<size_t>(entry) < catalog.GetCount();
    };
    // A batch from m_splits runs by itself and is not filled up from m_waiting, which keeps
    // suspects apart from other entries. One whose entries are all gone is dropped and the next is
    // tried.
    while (!m_splits.empty()) {
        std::vector<int> batch = std::move(m_splits.front());
        m_splits.pop_front();
        std::erase_if(batch, [&](int entry) { return !exists(entry); });
        if (!batch.empty())
            return batch;
    }
    std::vector<int> batch;
    // Repeats are dropped within a batch: with a batch size of 3 and 4, 4, 9, 5, 7 waiting, the
    // batch is 4, 9, 5 and 7 stays.
    while (!m_waiting.empty() && batch.size() < m_batchSize) {
        const int entry = m_waiting.front();
        m_waiting.pop_front();
        if (exists(entry) && std::find(batch.begin(), batch.end(), entry) == batch.end())
            batch.push_back(entry);
    }
    return batch;
}

std::unique_ptr<CheckRun> EntryChecker::Prepare(const Catalog& catalog) {
    std::vector<int> batch = TakeBatch(catalog);
    if (batch.empty())
        return nullptr;
    auto run = std::make_unique<CheckRun>();
    run->poFile = maketempfile();
    run->moFile = maketempfile();
    const std::optional<std::string> bytes = checkfile(catalog, batch, run->lines);
    wxFFile file(run->poFile, "wb");
    // The order matters: `bytes` is tested before it is used. The result of Close counts too,
    // since buffered data may fail to reach the disk only then.
    if (run->poFile.empty() || run->moFile.empty() || !bytes || !file.IsOpened() ||
        !file.Write(bytes->data(), bytes->size()) || !file.Close()) {
        run->RemoveFiles();
        // TakeBatch has already removed these entries from the queue, so they would be lost
        // without this.
        Requeue(std::move(batch));
        return nullptr;
    }
    run->entries = std::move(batch);
    // "-c" turns on msgfmt's checks, and "-f" includes fuzzy entries, which msgfmt would otherwise
    // leave out and so not check.
    run->command = {"msgfmt", "-c", "-f", "-o", run->moFile, run->poFile};
    return run;
}

std::vector<int> EntryChecker::Finish(Catalog& catalog, const CheckRun& run, int exitCode,
                                      const wxArrayString& errorLines) {
    run.RemoveFiles();
    std::vector<int> bad;
    // A failed batch does not tell which entry is at fault, so no item is touched and no entry is
    // reported as bad yet.
    if (exitCode != 0 && run.entries.size() > 1) {
        Split(run, errorLines);
        return bad;
    }
    for (const int entry : run.entries) {
        // An entry that is queued again may have been edited since the run began; this outcome
        // would belong to its old text.
        if (entry < 0 || static_cast<size_t>(entry) >= catalog.GetCount() || IsQueued(entry))
            continue;
        CatalogItem& item = catalog[entry];
        item.SetValidity(exitCode == 0 ? VALIDITY_VALID : VALIDITY_INVALID);
        if (exitCode != 0) {
            item.SetErrorString(checkerrortext(errorLines, run.poFile));
            bad.push_back(entry);
        }
    }
    return bad;
}

std::vector<int> markprogramformatfaults(Catalog& catalog, const std::vector<int>& entries) {
    std::vector<int> bad;
    const wxString& charset = catalog.Header().Charset;
    for (const int entry : entries) {
        if (entry < 0 || static_cast<size_t>(entry) >= catalog.GetCount())
            continue;
        CatalogItem& item = catalog[entry];
        // Entries that msgfmt rejected keep its message, and unchecked ones are passed over.
        if (item.GetValidity() != VALIDITY_VALID ||
            formatsmatch(decodedstring(viewof(item.GetString()), charset),
                         decodedstring(viewof(item.GetTranslation(0)), charset)))
            continue;
        item.SetValidity(VALIDITY_NOT_TAKEN);
        item.SetErrorString(_("The arguments of 'msgstr' differ from those of 'msgid' in number, "
                              "kind or order: the program shows the text untranslated."));
        bad.push_back(entry);
    }
    return bad;
}

namespace {

// The lines of the PO file that msgfmt's messages name ("file:line: message").
std::set<unsigned> namedlines(const wxArrayString& errorLines, const wxString& poFile) {
    std::set<unsigned> lines;
    for (const wxString& line : errorLines) {
        wxString rest;
        unsigned long number = 0;
        // From "/tmp/x:12: text" the prefix goes and "12" is read as the line. Messages without a
        // number after the file name are ignored.
        if (line.StartsWith(poFile + ":", &rest) && rest.BeforeFirst(':').ToULong(&number))
            lines.insert(static_cast<unsigned>(number));
    }
    return lines;
}

} // namespace

void EntryChecker::Split(const CheckRun& run, const wxArrayString& errorLines) {
    std::vector<int> rest;
    std::vector<int> suspects;
    const std::set<unsigned> named = namedlines(errorLines, run.poFile);
    for (size_t i = 0; i < run.entries.size(); ++i) {
        // 0 stands for an unknown line and keeps the entry from being a suspect.
        const unsigned first = i < run.lines.size() ? run.lines[i] : 0;
        const unsigned next =
            i + 1 < run.lines.size() ? run.lines[i + 1] : std::numeric_limits<unsigned>::max();
        const auto at = named.lower_bound(first);
        const bool suspect = first > 0 && at != named.end() && *at < next;
        (suspect ? suspects : rest).push_back(run.entries[i]);
    }
    if (suspects.empty()) {
        // Finish splits only batches of two or more, so both halves are smaller and the splitting
        // ends. Five entries give two and three; the second half is pushed first so that the first
        // half runs next.
        const auto middle = run.entries.begin() + static_cast<long>(run.entries.size() / 2);
        m_splits.push_front(std::vector<int>(middle, run.entries.end()));
        m_splits.push_front(std::vector<int>(run.entries.begin(), middle));
        return;
    }
    if (!rest.empty())
        m_splits.push_front(rest);
    // Pushed to the front in reverse, so the suspects run in their original order and the rest
    // after them.
    for (auto entry = suspects.rbegin(); entry != suspects.rend(); ++entry)
        m_splits.push_front({*entry});
}

void checkentries(Catalog& catalog, const std::vector<int>& entries, size_t batchSize) {
    EntryChecker checker(batchSize);
    for (const int entry : entries)
        checker.QueueBack(entry);
    while (checker.HasWork()) {
        const std::unique_ptr<CheckRun> run = checker.Prepare(catalog);
        // Stops instead of trying again: a batch whose file could not be written is back in the
        // queue, and the loop would go on without end.
        if (!run)
            return;
        GettextProcessData data;
        if (!RunGettext(run->command, data)) {
            // Finish, which normally removes the files, is not reached when the command could not
            // be run. Entries still queued keep their former state.
            run->RemoveFiles();
            return;
        }
        // The returned bad entries are not needed here, since the outcome is already on the
        // catalog's items. A failed batch goes back into the queue, which keeps the loop running.
        checker.Finish(catalog, *run, data.ExitCode, data.Stderr);
    }
}
