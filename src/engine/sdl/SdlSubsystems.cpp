#include "engine/sdl/SdlSubsystems.h"

#include <SDL2/SDL.h>

std::string SdlSubsystems::Start(std::uint32_t flags)
{
    // The program handles SIGINT and SIGTERM itself; SDL's handlers would turn them into a quit
    // event that only a window's loop reads, so a headless run with audio would not stop at all.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
