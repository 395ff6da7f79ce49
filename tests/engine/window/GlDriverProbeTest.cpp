#include "engine/window/GlDriverProbe.h"

#include <gtest/gtest.h>

// The window picks SDL's software renderer only for GL drivers that rasterise on the CPU; a
// graphics card whose driver is built with LLVM is not one of them.
TEST(GlDriverProbe, TellsSoftwareGlDriversFromGraphicsCards)
{
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlDriverProbe::IsSoftware(c.glRenderer), c.software) << c.glRenderer;
}
