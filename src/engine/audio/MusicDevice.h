#pragma once
#include <filesystem>
#include <map>
#include <string>

typedef struct _Mix_Music Mix_Music;
class AudioSource;

// The one music stream of the program, over SDL_mixer. Opened on first use; without an audio
// device it logs once and plays nothing, while sources still keep their playing state.
class MusicDevice {
public:
    static MusicDevice& Instance();
    ~MusicDevice();
    MusicDevice(const MusicDevice&) = delete;
    MusicDevice& operator=(const MusicDevice&) = delete;

    // Starts the clip for the source (which replaces any other source); false when the clip
    // cannot be loaded.
    bool Play(const AudioSource& source, const std::filesystem::path& clip, bool loop, float volume);
    void Stop(const AudioSource& source);
    const AudioSource* Owner() const { return owner; }
    bool Available();
    // Whether the mixer is still playing (false at the end of a clip played once).
    bool MixerPlaying() const;

private:
    MusicDevice() = default;
    bool Open();

    bool tried = false;
    bool open = false;
    const AudioSource* owner = nullptr;
    std::map<std::filesystem::path, Mix_Music*> clips;
};
