#pragma once

#include <cstddef>
#include <string>

// A code address as "module.dll+0x1a2b", or the bare address outside any module. The first form writes into
// `text` without allocating (for the fatal handler).
void describeAddress(const void *address, char *text, std::size_t size);
[[nodiscard]] std::string describeAddress(const void *address);
