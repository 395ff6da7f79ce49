/*
 * Owns the SDL_mixer music stream, the cache of loaded clips and the pointer to the source that
 * holds the stream. Play opens the device on demand, loads the clip or finds it in the cache, then
 * changes the owner; a failed Play leaves the earlier owner and its music as they were.
 */
#include "engine/audio/MusicDevice.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlSubsystems.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

MusicDevice& MusicDevice::Instance()
{
    static MusicDevice device;
    return device;
}

MusicDevice::~MusicDevice()
{
    if (!open)
        return;
    // Music has to be halted and freed while the mixer is still open, so the shutdown runs in the
    // reverse order of Open.
    Mix_HaltMusic();
    for (auto& [path, music] : clips)
        if (music)
            Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SdlSubsystems::Stop(SDL_INIT_AUDIO);
}

bool MusicDevice::Open()
{
    if (tried)
        return open;
    tried = true;
    std::string error = SdlSubsystems::Start(SDL_INIT_AUDIO);
    if (error.empty()) {
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0)
            open = true;
        else
            error = Mix_GetError();
        // Gives back the subsystem started above when the mixer itself did not open.
        if (!open)
            SdlSubsystems::Stop(SDL_INIT_AUDIO);
    }
    if (!open)
        Log::Warning("[Audio] no audio device, music stays silent: " + error);
    return open;
}

bool MusicDevice::Available() { return Open(); }

bool MusicDevice::Play(const AudioSource& source, const std::filesystem::path& clip, bool loop, float volume)
{
    std::error_code error;
    // Tested before the device is opened, so a missing file is reported even on a machine without
    // audio.
    if (!std::filesystem::is_regular_file(clip, error)) {
        Log::Error("[Audio] cannot load the music '" + clip.string() + "': no such file");
        return false;
    }
    if (!Open()) {
        owner = &source;
        return true; // silent, but the source plays as far as the game can tell
    }
    auto it = clips.find(clip);
    if (it == clips.end()) {
        Mix_Music* music = Mix_LoadMUS(clip.string().c_str());
        if (!music)
            Log::Error("[Audio] cannot load the music '" + clip.string() + "': " + Mix_GetError());
        // A failed load is stored as null, so it is logged once and not tried again.
        it = clips.emplace(clip, music).first;
    }
    if (!it->second)
        return false;
    owner = &source;
    // A volume of 0.8 gives 102 of the mixer's 128 steps.
    Mix_VolumeMusic(int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayMusic(it->second, loop ? -1 : 1);
    return true;
}

void MusicDevice::Stop(const AudioSource& source)
{
    if (owner != &source)
        return;
    owner = nullptr;
    if (open)
        Mix_HaltMusic();
}

bool MusicDevice::MixerPlaying() const { return open && Mix_PlayingMusic() != 0; }
