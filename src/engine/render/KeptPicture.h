#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

// A picture the size of the view kept between frames under a key (see Painter::BeginKept).
class KeptPicture {
public:
    explicit KeptPicture(SDL_Renderer* renderer) : renderer(renderer) { }
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // False when the picture kept under this key can be shown as it is; otherwise drawing goes
    // into it (or, where the renderer has no pictures to draw into, to the frame) until End.
    bool Begin(std::uint64_t key);
    void End();
    // Copies the picture to where drawing goes now; false when there is none.
    bool Show() const;

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    std::uint64_t key = 0;
    bool drawing = false;
};
