#pragma once

class World;

// Tells when the internet has been away long enough to give up what needs it (a PvP match, the
// search for one): half a second without it in a row. Holding F10 counts as offline, so the
// lost-connection path can be tried on a desktop that is always online.
class OfflineWatch {
public:
    static constexpr float SecondsToGiveUp = 0.5f;

    // Seconds offline in a row, as of the last frame stepped.
    float timeOffline = 0.0f;

    // Counts one frame: a frame online starts over. True while the time offline has reached the
    // limit; it stays there until Restart or a frame online.
    bool Step(const World& world, float deltaTime);
    void Restart() { timeOffline = 0.0f; }
};
