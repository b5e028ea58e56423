#pragma once

#include <QString>

#include <optional>

// The calling thread's stack, one frame a line, where the platform gives it cheaply (Linux: the symbols that
// the executable exports, or module and offset; Windows: module and offset); none when it gives nothing.
[[nodiscard]] std::optional<QString> captureStackTrace();
