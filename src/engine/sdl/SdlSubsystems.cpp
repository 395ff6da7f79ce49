#include "engine/sdl/SdlSubsystems.h"

#include <SDL2/SDL.h>

std::string SdlSubsystems::Start(std::uint32_t flags)
{
    if (SDL_InitSubSystem(flags) != 0)
        return SDL_GetError();
    return {};
}

void SdlSubsystems::Stop(std::uint32_t flags)
{
    SDL_QuitSubSystem(flags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}
