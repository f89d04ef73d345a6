// Makes one allocation of a chosen size fail as if the memory had run out, so that what the
// program does then can be tested. A test program that uses it compiles allocationfault.cpp,
// which replaces the global operator new and delete by malloc and free.
#pragma once

#include <cstddef>

class AllocationFault {
public:
    // The next allocation of exactly `bytes` bytes throws std::bad_alloc.
    explicit AllocationFault(std::size_t bytes);
    ~AllocationFault();
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;
};
