#pragma once
#include "engine/core/Component.h"

#include <string>

// A music source: a clip (a path under data/, or absolute) played looping by default. There is
// one music stream, so playing a source stops whichever other one was playing. isPlaying is
// what the game asked for, kept even when the machine has no audio device.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = true;
    float volume = 0.8f;

    void Play(); // keeps playing when already playing
    void Stop();
    bool isPlaying() const;

    ~AudioSource() override;

private:
    bool playing = false;
};
