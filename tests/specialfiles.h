// What may stand at a file's name without being a regular file: a FIFO, a socket, a folder and a
// character device, made in a test's own folder (a device with the numbers of /dev/null, which
// only the superuser may make), and what shows that one stayed as it was.
#pragma once

#include <cerrno>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

enum class SpecialFile { fifo, socket, folder, device };

struct SpecialFileKind {
    SpecialFile kind;
    const char* name; // as the program's messages name it
};

inline constexpr SpecialFileKind specialFileKinds[] = {
    {SpecialFile::fifo, "a named pipe (FIFO)"},
    {SpecialFile::socket, "a socket"},
    {SpecialFile::folder, "a folder"},
    {SpecialFile::device, "a device"},
};

// Whether this process may make a device node.
inline bool maymakedevices() {
    return geteuid() == 0;
}

// Makes one at `path`; false when it could not be made.
inline bool makespecialfile(const std::string& path, SpecialFile kind) {
    switch (kind) {
    case SpecialFile::fifo:
        return mkfifo(path.c_str(), 0644) == 0;
    case SpecialFile::folder:
        return mkdir(path.c_str(), 0755) == 0;
    case SpecialFile::device:
        return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        path.copy(address.sun_path, path.size());
        const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            handle >= 0 && bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (handle >= 0)
            close(handle);
        return bound;
    }
    }
    return false;
}

// What stands at a name, the name's link not followed: its type and mode, its inode and, of a
// device, its numbers. The same identity after a save shows that the thing was not replaced.
struct FileIdentity {
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t numbers = 0;
    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity fileidentity(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return {};
    return {status.st_mode, status.st_ino, status.st_rdev};
}
