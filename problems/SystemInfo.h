#pragma once

#include <QString>

// The program's version text: the executable's product version (Windows: its version resource; Linux: the
// version it was built as) up to the first "+"; "" when there is none. Read once, then kept.
[[nodiscard]] QString appVersion();
// A one-line description of the running system: "Windows 11 Version 23H2, build 10.0.22631",
// "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64". Read once, then kept.
[[nodiscard]] QString osVersionText();
// The label of the system line in a crash entry: "windows" or "linux".
[[nodiscard]] QString osLabel();
// The system's name in a support mail's subject and footer: "Windows" or "Linux".
[[nodiscard]] QString systemName();

// A product version without its build number: the text up to (not including) the first "+".
[[nodiscard]] QString versionWithoutBuild(const QString &productVersion);
