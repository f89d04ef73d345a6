// The reading of a catalog whose one entry has a msgid and a msgstr of 1, 10 and 50 MB each, in
// two shapes: each text in a few dozen long continuation lines, and in many short ones as
// gettext wraps them; of a catalog whose one entry has a translation of that size in one line,
// and of one with a translator comment line of that size; and of catalogs of that size made of
// short entries ("Entry 1" translated "Eintrag 1", and so on), and of translator comment lines
// above one entry. The long texts have words, escapes, format marks and letters outside ASCII.
// Each file is read in a child process of its own, from its bytes in memory since the 50 MB
// texts make a file larger than the program opens; printed are the wall-clock and the processor
// seconds of the reading (user and system: page faults count, a busy machine disturbs them
// less), the memory the reading took at its peak (the bytes of the file included, the process
// before it not) and that peak against the file's size: `catalogreading_bench [MEGABYTES...]`.
// `catalogreading_bench FILE.po...` reads the catalog files given, as the editor opens them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <wx/init.h>
#include <wx/log.h>

#include "translation/catalog/po/catalog.h"

namespace {

// `bytes` bytes of escaped PO text in quoted lines of about `lineBytes` bytes, one per line.
std::string quotedlines(std::size_t bytes, std::size_t lineBytes) {
    static const std::string words = "Round of the pools, bet \xc3\xa4 %d times.\\n \\\"Go\\\" ";
    std::string text;
    text.reserve(bytes + bytes / lineBytes * 4 + 8);
    std::size_t written = 0;
    while (written < bytes) {
        std::string line;
        while (line.size() < lineBytes)
            line += words;
        line.resize(std::min(lineBytes, bytes - written));
        while (!line.empty() && (line.back() == '\\' || (line.back() & 0x80)))
            line.pop_back(); // no escape or letter cut in two
        written += line.size() + 1;
        text += '"' + line + "\"\n";
    }
    return text;
}

const std::string header =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

std::string pofile(std::size_t bytes, std::size_t lineBytes) {
    return header + "#, c-format\nmsgid \"\"\n" + quotedlines(bytes, lineBytes) + "msgstr \"\"\n" +
           quotedlines(bytes, lineBytes);
}

std::string translationinoneline(std::size_t bytes) {
    return header + "msgid \"Round\"\nmsgstr " + quotedlines(bytes, bytes);
}

std::string commentinoneline(std::size_t bytes) {
    std::string comment = quotedlines(bytes, bytes);
    comment.front() = '#';
    comment.insert(1, 1, ' ');
    return header + comment + "msgid \"Round\"\nmsgstr \"Runde\"\n";
}

struct Shape {
    const char* name;
    std::string (*file)(std::size_t megabytes);
};

std::string shortentries(std::size_t bytes) {
    std::string text = header;
    text.reserve(bytes + 64);
    for (std::size_t entry = 1; text.size() < bytes; ++entry) {
        const std::string number = std::to_string(entry);
        text += "msgid \"Entry " + number + "\"\nmsgstr \"Eintrag " + number + "\"\n\n";
    }
    return text;
}

std::string commentlines(std::size_t bytes) {
    std::string text = header;
    text.reserve(bytes + 64);
    for (std::size_t line = 1; text.size() < bytes; ++line)
        text += "# A translator's comment on the round of the pools, line " + std::to_string(line) +
                "\n";
    return text + "msgid \"Round\"\nmsgstr \"Runde\"\n";
}

const Shape shapes[] = {
    {"36 lines",
     [](std::size_t megabytes) { return pofile(megabytes << 20, (megabytes << 20) / 36); }},
    {"76 bytes each", [](std::size_t megabytes) { return pofile(megabytes << 20, 76); }},
    {"msgstr in one", [](std::size_t megabytes) { return translationinoneline(megabytes << 20); }},
    {"comment in one", [](std::size_t megabytes) { return commentinoneline(megabytes << 20); }},
    {"short entries", [](std::size_t megabytes) { return shortentries(megabytes << 20); }},
    {"comment lines", [](std::size_t megabytes) { return commentlines(megabytes << 20); }},
};

struct Reading {
    double wallSeconds = -1;
    double processorSeconds = -1;
    double peakBytes = 0;
};

// A line of /proc/self/status, such as "VmHWM:", in bytes.
std::size_t statusbytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::strtoull(line.c_str() + field.size(), nullptr, 10) * 1024;
    }
    return 0;
}

// The process's peak memory becomes its memory now; that memory.
std::size_t resetpeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusbytes("VmRSS:");
}

double processorseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Writes the file in a child process, so that this one holds none of the memory that made it,
// which the reading child would share; the file's size.
double writeinchild(const Shape& shape, std::size_t megabytes, const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream(path, std::ios::binary) << shape.file(megabytes);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return static_cast<double>(std::filesystem::file_size(path));
}

// Reads the file in a child process, from its bytes in memory, or with `asFile` as the editor
// opens a file; the seconds are -1 when it was not read.
Reading readinchild(const std::string& path, bool asFile) {
    int pipes[2];
    if (pipe(pipes) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        wxLogNull quiet;
        Catalog catalog;
        const std::size_t before = resetpeak();
        const double processorStart = processorseconds();
        const auto start = std::chrono::steady_clock::now();
        bool read = false;
        if (asFile) {
            read = catalog.Load(wxString::FromUTF8(path));
        } else {
            std::string bytes(std::filesystem::file_size(path), '\0');
            std::ifstream(path, std::ios::binary)
                .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            read = catalog.LoadFromBuffer(bytes);
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const double results[] = {read ? spent.count() : -1,
                                  read ? processorseconds() - processorStart : -1,
                                  static_cast<double>(statusbytes("VmHWM:") - before)};
        const bool sent = write(pipes[1], results, sizeof results) == sizeof results;
        _exit(sent ? 0 : 1);
    }
    close(pipes[1]);
    double results[] = {-1, -1, 0};
    if (read(pipes[0], results, sizeof results) != sizeof results)
        results[0] = results[1] = -1;
    close(pipes[0]);
    waitpid(child, nullptr, 0);
    return {results[0], results[1], results[2]};
}

void printreading(const char* size, const std::string& name, double fileBytes,
                  const Reading& reading) {
    std::printf("%8s %-20s %8.1f %9.3f %9.3f %9.1f %9.2f\n", size, name.c_str(),
                fileBytes / 1048576.0, reading.wallSeconds, reading.processorSeconds,
                reading.peakBytes / 1048576.0, reading.peakBytes / fileBytes);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    std::vector<std::size_t> sizes;
    std::vector<std::string> files;
    for (int arg = 1; arg < argc; ++arg) {
        const std::string text = argv[arg];
        if (text.ends_with(".po"))
            files.push_back(text);
        else
            sizes.push_back(std::strtoul(argv[arg], nullptr, 10));
    }
    if (sizes.empty() && files.empty())
        sizes = {1, 10, 50};
    std::printf("%8s %-20s %8s %9s %9s %9s %9s\n", "size", "shape", "file MB", "wall s",
                "processor", "peak MB", "peak/file");
    for (const std::string& file : files) {
        printreading("file", std::filesystem::path(file).filename().string(),
                     static_cast<double>(std::filesystem::file_size(file)),
                     readinchild(file, true));
    }
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pellaro-reading-" + std::to_string(getpid()) + ".po"))
                                 .string();
    for (const std::size_t megabytes : sizes) {
        for (const Shape& shape : shapes) {
            const double fileBytes = writeinchild(shape, megabytes, path);
            printreading((std::to_string(megabytes) + " MB").c_str(), shape.name, fileBytes,
                         readinchild(path, false));
        }
    }
    std::filesystem::remove(path);
    return 0;
}
