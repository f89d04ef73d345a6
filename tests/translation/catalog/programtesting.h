// What the catalog tests share without the toolkit: a folder of their own, whole files, and
// programs run with an argument array.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this; runprogram builds the child's environment from
// it.
extern char** environ;

namespace catalogtesting {

// A file that cannot be opened reads as an empty string.
inline std::string readbytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces earlier content. The stream closes on return, so a program started afterwards sees all
// the bytes.
inline void writebytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
        // real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "catalogtest.XXXXXX");
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "no temporary folder";
        m_path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    const std::filesystem::path& path() const { return m_path; }
    // Sorted because directory iteration has no specified order; subfolders are listed but not
    // entered.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::filesystem::path m_path;
};

struct ProgramResult {
    // Stays -1 when the program could not be started or did not exit normally, for instance when a
    // signal ended it.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program found on the search path with `arguments` (no shell) and the environment
// changes `environment`; collects both of its outputs.
inline ProgramResult runprogram(const std::vector<std::string>& arguments,
                                const std::map<std::string, std::string>& environment = {}) {
    ProgramResult result;
    std::vector<std::string> variables;
    // Leaves out inherited variables that `environment` sets, so that no name occurs twice.
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!environment.contains(text.substr(0, text.find('='))))
            variables.push_back(text);
    }
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Pointers are taken only once `variables` is complete, since a growing vector moves its
    // strings.
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or the pipes would never report their end and the
    // loop below would not finish.
    close(outPipe[1]);
    close(errPipe[1]);
    // Both pipes are watched together: reading one to its end first could block forever while the
    // child waits on the other, full one.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* targets[2] = {&result.out, &result.err};
    int open = 2;
    while (spawned == 0 && open > 0) {
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not just POLLIN, since a closed pipe without data may report only
            // POLLHUP.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                targets[i]->append(buffer, static_cast<size_t>(count));
            } else {
                // poll skips negative descriptors. The real one remains in the pipe array and is
                // closed after the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // Waits only after the output is drained, as a child blocked on a full pipe would never exit.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace catalogtesting
