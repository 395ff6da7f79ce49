#pragma once
#include "engine/ui/Graphic.h"

class Sprite;

// A burst of small sprites flying out from the element's centre, slowing and fading (a reward
// landing, a win). Runs on the unscaled clock so it also plays over a paused game; it takes no
// pointer. With loop it starts again after a pause of the same length as a burst. playOnEnable
// is read at the end of the frame it was shown in, so it can be set right after creation.
class ParticleBurst : public Graphic {
public:
    ParticleBurst() { raycastTarget = false; }

    const Sprite* sprite = nullptr; // a star when empty
    int count = 14;
    float speed = 520.0f; // reference units a second at the start
    float lifetime = 0.8f; // seconds
    float size = 40.0f; // of each sprite at the start
    bool playOnEnable = true;
    bool loop = false;

    void Play();
    bool IsPlaying() const;
    void OnEnable() override;
    void LateUpdate() override;
    void Draw(UIDrawContext& context) const override;

private:
    float Age() const;

    double started = -1.0;
    bool enabledSinceLastFrame = false;
};
