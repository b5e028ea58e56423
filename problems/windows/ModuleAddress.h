#pragma once

#include <string>

// A code address as "module.dll+0x1a2b", or the bare address outside any module.
[[nodiscard]] std::string describeAddress(const void *address);
