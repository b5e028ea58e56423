#pragma once

#include "RendererKind.h"

#include <optional>

// The renderer probe runs in a short-lived process of its own: creating a graphics context has to happen on
// a GUI thread and can take a noticeable time with some drivers, so the program never does it itself. The
// program starts its own executable with this one argument, after its first frame; the probe writes its
// reply (RendererKind.h) to its output and ends.
inline constexpr char rendererProbeArgument[] = "--probe-renderer";

// Whether the command line asks for the probe.
[[nodiscard]] bool isRendererProbeLaunch(int argc, char **argv);
// The probe's process: makes the application object, finds the renderer, writes the reply; 0 when found.
int runRendererProbe(int &argc, char **argv);

// Each OS file: the renderer the platform's windows would draw with (OpenGL's renderer on Linux, the
// Direct3D adapters on Windows); none when it cannot be told. Needs the application object.
[[nodiscard]] std::optional<ProbeReply> probePlatformRenderer();
