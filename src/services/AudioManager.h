#pragma once
#include "engine/core/Singletone.h"

class AudioSource;

// Owns the background music and keeps it in step with the sound setting. It lives for the whole
// run, across scene loads.
class AudioManager : public Singletone<AudioManager> {
public:
    AudioSource* Music = nullptr;

    // Plays the music when sound is on, stops it otherwise; called right after IsSound flips.
    void ToggleMusic();

    void Awake() override;
    void OnEnable() override;

    void References(ReferenceVisitor& v) override { v.Ref("Music", Music); }
};
