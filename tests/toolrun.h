// Runs a program of the system with an argument array (no shell) and collects what it prints.
#pragma once

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ToolResult {
    int exitCode = -1;  // -1 when the program could not be run or did not exit normally
    std::string output; // standard output and standard error together
};

inline ToolResult runtool(const std::vector<std::string>& arguments) {
    ToolResult result;
    int pipeEnds[2];
    if (arguments.empty() || pipe(pipeEnds) != 0)
        return result;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
