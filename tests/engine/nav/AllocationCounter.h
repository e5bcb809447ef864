#pragma once

#include <cstddef>

namespace engine::test {

// Counts calls of the global operator new in this test program, which replaces it.
std::size_t AllocationCount();

}  // namespace engine::test
