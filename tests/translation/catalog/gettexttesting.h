// What the tests of the gettext runs share: fake tools that stand first on the search path, a
// configuration with the default parsers, and the progress display and merge summary answered
// by the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/utils.h>

#include "tests/translation/catalog/catalogtesting.h"
#include "tests/translation/catalog/configtext.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/gettext/progressinfo.h"
#include "translation/catalog/settings/configdefaults.h"

namespace gettexttesting {

using namespace catalogtesting;

// An environment variable set for the life of the object (nothing: unset), then as it was.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~ScopedEnv() { set(m_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(m_name.c_str(), value->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_old;
};

inline std::optional<std::string> envvalue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Shell scripts named like the tools, in a folder placed first on the search path.
class FakeTools {
public:
    FakeTools() : m_path("PATH", m_folder.path().string() + ":" + envvalue("PATH").value_or("")) {}

    // A tool that runs `body` with its arguments as "$@".
    void Add(const std::string& name, const std::string& body) {
        const auto file = m_folder / name;
        writebytes(file, "#!/bin/sh\n" + body + "\n");
        chmod(file.c_str(), 0755);
    }
    // A tool that appends the number of its arguments and each argument, each ended by a NUL
    // byte, to a record file, then runs the real tool with them.
    void AddRecorder(const std::string& name) {
        Add(name, "printf '%s\\0' \"$#\" \"$@\" >> '" + Record(name).string() +
                      "'\nexec /usr/bin/" + name + " \"$@\"");
    }
    // The arguments of each recorded run.
    std::vector<std::vector<std::string>> Runs(const std::string& name) const {
        std::vector<std::string> fields;
        const std::string bytes = readbytes(Record(name));
        for (size_t start = 0, end = 0; (end = bytes.find('\0', start)) != std::string::npos;
             start = end + 1)
            fields.push_back(bytes.substr(start, end - start));
        std::vector<std::vector<std::string>> runs;
        for (size_t at = 0; at < fields.size();) {
            const size_t count = std::stoul(fields[at++]);
            runs.emplace_back(fields.begin() + at, fields.begin() + at + count);
            at += count;
        }
        return runs;
    }
    std::filesystem::path Record(const std::string& name) const {
        return m_folder / (name + ".record");
    }
    const std::filesystem::path& Folder() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    ScopedEnv m_path;
};

// The temporary files of the runs go to a folder of the test's own, so that it can tell what
// they left behind.
class TempDirForRuns {
public:
    TempDirForRuns() : m_env("TMPDIR", m_folder.path().string()) {}
    std::vector<std::string> Left() const { return m_folder.names(); }

private:
    TempFolder m_folder;
    ScopedEnv m_env;
};

// The program's configuration in memory, with the default parsers.
class TestConfig {
public:
    TestConfig() : m_config(configfromtext("")) {
        m_old = wxConfigBase::Set(m_config.get());
        SetDefaultParsers(m_config.get());
    }
    ~TestConfig() { wxConfigBase::Set(m_old); }
    TestConfig(const TestConfig&) = delete;
    TestConfig& operator=(const TestConfig&) = delete;

    wxFileConfig& operator*() const { return *m_config; }
    wxFileConfig* operator->() const { return m_config.get(); }

private:
    std::unique_ptr<wxFileConfig> m_config;
    wxConfigBase* m_old = nullptr;
};

// What the progress display was told, and a Cancel that the test presses.
struct ProgressRecord {
    std::vector<wxString> titles;
    std::vector<wxString> messages;
    int gaugeMax = -1;
    int gauge = 0;
    // Pressed once the gauge has reached this value.
    int cancelAt = -1;
    int displays = 0;
    // The displays that exist now.
    int shown = 0;
};

class RecordingProgress final : public ProgressInfo {
public:
    explicit RecordingProgress(ProgressRecord& record) : m_record(record) {
        ++m_record.displays;
        ++m_record.shown;
    }
    ~RecordingProgress() override { --m_record.shown; }
    RecordingProgress(const RecordingProgress&) = delete;
    RecordingProgress& operator=(const RecordingProgress&) = delete;
    void SetTitle(const wxString& title) override { m_record.titles.push_back(title); }
    void UpdateMessage(const wxString& message) override { m_record.messages.push_back(message); }
    void SetGaugeMax(int count) override { m_record.gaugeMax = count; }
    void UpdateGauge(int increment) override { m_record.gauge += increment; }
    void ResetGauge(int value) override { m_record.gauge = value; }
    bool Cancelled() const override {
        return m_record.cancelAt >= 0 && m_record.gauge >= m_record.cancelAt;
    }

private:
    ProgressRecord& m_record;
};

// Installs the recording progress display for the life of the object.
class ProgressInstalled {
public:
    ProgressInstalled() {
        ProgressInfo::SetMaker([this] { return std::make_unique<RecordingProgress>(record); });
    }
    ~ProgressInstalled() { ProgressInfo::SetMaker({}); }
    ProgressInstalled(const ProgressInstalled&) = delete;
    ProgressInstalled& operator=(const ProgressInstalled&) = delete;

    ProgressRecord record;
};

// A merge summary that records what it is shown and answers as the test says.
class AnsweringSummary final : public MergeSummary {
public:
    explicit AnsweringSummary(bool answer) : m_answer(answer) { MergeSummary::Set(this); }
    ~AnsweringSummary() override { MergeSummary::Set(nullptr); }
    AnsweringSummary(const AnsweringSummary&) = delete;
    AnsweringSummary& operator=(const AnsweringSummary&) = delete;

    bool Confirm(LexaroFrame*, MergeSummaryKind kind, const wxArrayString& newStrings,
                 const wxArrayString& obsoleteStrings) override {
        ++asked;
        if (whenAsked)
            whenAsked();
        shownKind = kind;
        added = newStrings;
        removed = obsoleteStrings;
        return m_answer;
    }

    int asked = 0;
    // Runs as the summary is asked.
    std::function<void()> whenAsked;
    MergeSummaryKind shownKind = MergeSummaryKind::Inclusion;
    wxArrayString added;
    wxArrayString removed;

private:
    bool m_answer;
};

} // namespace gettexttesting
