/*
 * Starts or stops the music by the IsSound setting when the object wakes, when it is enabled and
 * when the setting is toggled; with no Music source nothing is played.
 */
#include "services/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "progress/Progress.h"

void AudioManager::Awake()
{
    world().DontDestroyOnLoad(gameObject);
    ToggleMusic();
}

void AudioManager::OnEnable()
{
    if (Music && Progress::settings().IsSound)
        Music->Play();
}

void AudioManager::ToggleMusic()
{
    if (!Music)
        return;
    if (Progress::settings().IsSound)
        Music->Play();
    else
        Music->Stop();
}
