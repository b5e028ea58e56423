#pragma once

#include <QString>

// A folder that only this user can enter, for the single-instance socket:
// $XDG_RUNTIME_DIR when it is an absolute path to a directory owned by this user and closed to
// everyone else; otherwise "orlisk-focus-<uid>" in the temporary folder, created with mode 0700
// when missing and used only while it is a real directory of this user's, closed to everyone else.
// Empty when neither can be had: a name in a shared folder is never used instead.
QString privateRuntimeFolder();

// True when `path` is a directory (links followed) owned by this user that nobody else may enter,
// read or write.
bool isPrivateFolder(const QString &path);
