#pragma once
#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <optional>

class Button;
class Image;
class ReplayPlayer;
class Text;

// The controls of a replay played in the window: pause and go on, one step at a time while
// paused, 1x, 2x, 4x and 8x (steps per displayed frame), and a bar of how much of the battle has
// been played.
class ReplayViewer : public Component {
public:
    static constexpr std::array<int, 4> Speeds{1, 2, 4, 8};

    ReplayPlayer* Player = nullptr;
    Button* ButtonPause = nullptr;
    Button* ButtonStep = nullptr;
    Button* ButtonSpeed = nullptr;
    Image* ProgressFill = nullptr;
    Text* TextTime = nullptr;

    bool Paused() const { return paused; }
    int Speed() const { return Speeds[speedIndex]; }

    void OnButtonPauseClick();
    void OnButtonStepClick();
    void OnButtonSpeedClick();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void References(ReferenceVisitor& v) override;

private:
    void Apply();

    bool paused = false;
    std::size_t speedIndex = 0;
    std::optional<std::uint64_t> stepFrom; // paused, playing one step from this one
};
