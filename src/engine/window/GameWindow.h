#pragma once
#include "engine/render/Rect.h"
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;
class Gamepads;
class Painter;
class World;

// The desktop window: portrait, resizable, the 9:16 picture kept whole and centred with bars
// beside or above it. Its events become the world's input (mouse as touch, keys, text, gamepads
// as keys) and application events (focus, minimise as pause). Screen follows the picture's size.
class GameWindow : public RenderBackend {
public:
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // nullptr and the reason when no window can be opened (no display). renderer: "auto" (SDL's
    // software renderer where the GL driver rasterises in software itself, which costs more than
    // twice the CPU and memory for the same picture; the accelerated one otherwise), "software"
    // or "accelerated".
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height, std::string_view renderer,
                                            std::string& error);

    // Hands the pending events to the world; false once the player closed the window.
    bool PollEvents(World& world);
    Painter* BeginFrame() override;
    void EndFrame() override;
    // The frames a second of the display the window is on; 0 when the display does not say.
    int RefreshRate() const;
    // How long the last frame took to reach the screen, waiting for the display's refresh
    // included (SDL waits there with vertical sync, or makes it up for a renderer without).
    double PresentSeconds() const { return presentSeconds; }

private:
    GameWindow() = default;
    void UpdateViewport();
    glm::vec2 ToView(int windowX, int windowY) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<Gamepads> gamepads; // none when SDL cannot reach game controllers
    Rect viewport; // output pixels
    float pixelScale = 1; // output pixels per window point
    std::string rendererName;
    double presentSeconds = 0;
};
