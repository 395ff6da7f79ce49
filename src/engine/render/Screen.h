#pragma once
#include <glm/vec2.hpp>

// The game view: the 9:16 picture inside the window (or the off-screen image), in pixels, with
// (0, 0) at its top-left corner and y growing downwards. The UI is laid out in a reference
// resolution of 1080 x 1920 that is scaled to this size.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    static int width();
    static int height();
    static glm::vec2 size();
    static void SetSize(int width, int height); // by the window when it is resized; by tests

    // Pixels per reference unit (0.5 for a 540 x 960 view); a view of another shape matches
    // width and height half-way on a logarithmic scale, as the canvas does by default.
    static float ReferenceScale(float matchWidthOrHeight = 0.5f);
    static glm::vec2 ReferenceToScreen(glm::vec2 reference);
    static glm::vec2 ScreenToReference(glm::vec2 screen);
};
