#pragma once

#include <string>

// Starts an installer as a detached process: by its full path (the application name is given, so no search
// path is consulted), with its own folder as the working folder and no arguments. An installer that asks for
// elevation is started through the shell, still by its full path and in its folder.
// Empty when started; else the system's error text.
[[nodiscard]] std::wstring startInstaller(const std::wstring &absolutePath);

// Whether a path is fully qualified: a drive letter and a backslash ("C:\…") or a UNC path ("\\server\…").
[[nodiscard]] bool isFullyQualifiedPath(const std::wstring &path);
