// The reading of a catalog whose one entry has a msgid and a msgstr of 1, 10 and 50 MB each, in
// two shapes: each text in a few dozen long continuation lines, and in many short ones as
// gettext wraps them; and of a catalog whose one entry has a translation of that size in one
// line, and of one with a translator comment line of that size. The text has words, escapes,
// format marks and letters outside ASCII. Each file is read in a child process of its own, from
// its bytes in memory since the 50 MB texts make a file larger than the program opens; printed
// are the wall-clock and the processor seconds of the reading (user and system: page faults
// count, a busy machine disturbs them less), the child's peak memory (the bytes of the file
// included) and that peak against the file's size: `catalogreading_bench [MEGABYTES...]`.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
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

const Shape shapes[] = {
    {"36 lines",
     [](std::size_t megabytes) { return pofile(megabytes << 20, (megabytes << 20) / 36); }},
    {"76 bytes each", [](std::size_t megabytes) { return pofile(megabytes << 20, 76); }},
    {"msgstr in one", [](std::size_t megabytes) { return translationinoneline(megabytes << 20); }},
    {"comment in one", [](std::size_t megabytes) { return commentinoneline(megabytes << 20); }},
};

struct Reading {
    double wallSeconds = -1;
    double processorSeconds = -1;
    double peakBytes = 0;
};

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

// Reads the file in a child process; the seconds are -1 when it was not read.
Reading readinchild(const std::string& path) {
    int pipes[2];
    if (pipe(pipes) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        wxLogNull quiet;
        std::string bytes(std::filesystem::file_size(path), '\0');
        std::ifstream(path, std::ios::binary)
            .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Catalog catalog;
        const double processorStart = processorseconds();
        const auto start = std::chrono::steady_clock::now();
        const bool read = catalog.LoadFromBuffer(bytes) && catalog.GetCount() == 1;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const double seconds[] = {read ? spent.count() : -1,
                                  read ? processorseconds() - processorStart : -1};
        const bool sent = write(pipes[1], seconds, sizeof seconds) == sizeof seconds;
        _exit(sent ? 0 : 1);
    }
    close(pipes[1]);
    double seconds[] = {-1, -1};
    if (read(pipes[0], seconds, sizeof seconds) != sizeof seconds)
        seconds[0] = seconds[1] = -1;
    close(pipes[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {seconds[0], seconds[1], static_cast<double>(usage.ru_maxrss) * 1024.0};
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    std::vector<std::size_t> sizes;
    for (int arg = 1; arg < argc; ++arg)
        sizes.push_back(std::strtoul(argv[arg], nullptr, 10));
    if (sizes.empty())
        sizes = {1, 10, 50};
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pellaro-reading-" + std::to_string(getpid()) + ".po"))
                                 .string();
    std::printf("%8s %-14s %8s %9s %9s %9s %9s\n", "string", "lines", "file MB", "wall s",
                "processor", "peak MB", "peak/file");
    for (const std::size_t megabytes : sizes) {
        for (const Shape& shape : shapes) {
            const double fileBytes = writeinchild(shape, megabytes, path);
            const Reading reading = readinchild(path);
            std::printf("%5zu MB %-14s %8.1f %9.3f %9.3f %9.1f %9.2f\n", megabytes, shape.name,
                        fileBytes / 1048576.0, reading.wallSeconds, reading.processorSeconds,
                        reading.peakBytes / 1048576.0, reading.peakBytes / fileBytes);
            std::fflush(stdout);
        }
    }
    std::filesystem::remove(path);
    return 0;
}
