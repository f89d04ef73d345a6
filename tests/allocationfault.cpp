/*
 * Routes the replaced operators new through allocateorfail, which compares each requested size
 * with one global value. AllocationFault sets that value and clears it when it goes out of scope.
 * There is a single value, so a second instance replaces the fault of the first, and the end of
 * either clears it.
 */
#include "tests/allocationfault.h"

#include <cstdlib>
#include <new>

namespace {

// The size of the allocation that is to fail, 0 for none.
std::size_t faultBytes = 0;

void* allocateorfail(std::size_t bytes) {
    if (bytes != 0 && bytes == faultBytes) {
        // Cleared before the throw, so that the fault strikes once and a retry of the same size
        // succeeds.
        faultBytes = 0;
        throw std::bad_alloc();
    }
    // malloc may return null for zero bytes, while operator new must return a pointer, so one byte
    // is requested.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes))
        return memory;
    throw std::bad_alloc();
}

// The nothrow forms meet the same fault, reported as null.
void* allocateornull(std::size_t bytes) noexcept {
    try {
        return allocateorfail(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

AllocationFault::AllocationFault(std::size_t bytes) {
    faultBytes = bytes;
}

AllocationFault::~AllocationFault() {
    faultBytes = 0;
}

// The aligned forms stay the library's own: they pair only with each other.
void* operator new(std::size_t bytes) {
    return allocateorfail(bytes);
}
void* operator new[](std::size_t bytes) {
    return allocateorfail(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return allocateornull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return allocateornull(bytes);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The size is not needed, as free finds it itself.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
