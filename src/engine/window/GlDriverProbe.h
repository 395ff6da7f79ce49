#pragma once
#include <string>
#include <string_view>

// What the GL driver is, for the window to choose its renderer. The question goes to a child
// process: a GL context loads the driver, and Mesa's software one maps some 50 MB of LLVM that
// stays in the process after the context is gone, more than the whole game needs otherwise.
class GlDriverProbe {
public:
    // The driver's renderer string (GL_RENDERER), or empty when there is no GL, SDL's video is
    // already running in this process (a child would share its display connection) or the child
    // does not answer within a few seconds.
    static std::string RendererName();
    // Whether a renderer string names a rasteriser that runs on the CPU (Mesa's llvmpipe,
    // softpipe, swrast).
    static bool IsSoftware(std::string_view glRenderer);
};
