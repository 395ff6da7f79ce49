/*
 * Plays a clip through the shared MusicDevice, which remembers one owner at a time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/MusicDevice.h"
#include "engine/core/GameDataFolder.h"

#include <filesystem>

namespace {
std::filesystem::path Resolve(const std::string& clip)
{
    const std::filesystem::path path(clip);
    return path.is_absolute() ? path : GameDataFolder::Path() / path;
}
}

void AudioSource::Play()
{
    if (isPlaying())
        return;
    playing = MusicDevice::Instance().Play(*this, Resolve(clip), loop, volume);
}

void AudioSource::Stop()
{
    playing = false;
    MusicDevice::Instance().Stop(*this);
}

bool AudioSource::isPlaying() const
{
    MusicDevice& device = MusicDevice::Instance();
    // Another source taking over the stream does not clear this flag, so ownership is tested too.
    if (!playing || device.Owner() != this)
        return false;
    // A clip played once ends by itself; a looping one only when stopped.
    return loop || !device.Available() || device.MixerPlaying();
}

// Gives up ownership, so the device is not left pointing at a destroyed source.
AudioSource::~AudioSource() { MusicDevice::Instance().Stop(*this); }
