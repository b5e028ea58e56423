#pragma once

class QGuiApplication;

// The start-up sequence, from the open preference store to the running window. Returns the exit code.
int runApplication(QGuiApplication &app);
