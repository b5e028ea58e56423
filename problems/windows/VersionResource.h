#pragma once

#include <string>

// The "ProductVersion" string of an executable's version resource, in its first language; empty when the file
// has no version resource or none with that string.
[[nodiscard]] std::wstring productVersionOf(const std::wstring &executablePath);
// The same for the running executable.
[[nodiscard]] std::wstring runningProductVersion();
