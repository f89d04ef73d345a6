// Collects the warnings and critical messages of GTK and GDK while it lives. They go to the
// standard error stream, which is led into a file meanwhile; everything written there is passed
// on to the real stream at the end.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class ToolkitWarnings {
public:
    ToolkitWarnings() {
        char pattern[] = "/tmp/pellaro-stderr-XXXXXX";
        const int file = mkstemp(pattern);
        m_path = pattern;
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int appending = open(pattern, O_WRONLY | O_APPEND);
        dup2(appending, STDERR_FILENO);
        close(appending);
        close(file);
    }
    ~ToolkitWarnings() {
        const std::string text = Written();
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        std::fputs(text.c_str(), stderr);
        unlink(m_path.c_str());
    }
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    // The toolkit's messages since the last call.
    std::vector<std::string> Take() {
        const std::string text = Written();
        std::istringstream lines(text.substr(m_taken));
        m_taken = text.size();
        std::vector<std::string> messages;
        for (std::string line; std::getline(lines, line);)
            if (istoolkit(line) && (line.find("WARNING") != std::string::npos ||
                                    line.find("CRITICAL") != std::string::npos))
                messages.push_back(line);
        return messages;
    }

private:
    static bool istoolkit(const std::string& line) {
        return line.find("Gtk-") != std::string::npos || line.find("Gdk-") != std::string::npos;
    }

    std::string Written() const {
        std::fflush(stderr);
        std::ifstream in(m_path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_path;
    int m_saved = -1;
    std::size_t m_taken = 0;
};
