// Lets the process take only a little more memory than it has, so that a large allocation fails
// instead of reaching for the machine's memory.
#pragma once

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

class MemoryLimit {
public:
    // AddressSanitizer reserves terabytes of address space for itself and reports an allocation
    // that fails as a fault: a limit cannot be set under it.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool possible = false;
#else
    static constexpr bool possible = true;
#endif

    explicit MemoryLimit(long long extraBytes) {
        getrlimit(RLIMIT_AS, &saved);
        long long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limited = saved;
        limited.rlim_cur = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + extraBytes);
        setrlimit(RLIMIT_AS, &limited);
    }
    ~MemoryLimit() {
        setrlimit(RLIMIT_AS, &saved);
    }

private:
    rlimit saved{};
};
