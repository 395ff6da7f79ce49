#pragma once

class Painter;

// Where frames are drawn: the window or an off-screen image. Both draw through a Painter in
// logical pixels of the game view (Screen).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The painter for a new frame, or nullptr when this back end cannot draw now.
    virtual Painter* BeginFrame() = 0;
    virtual void EndFrame() = 0;
};
