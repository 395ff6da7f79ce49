/*
 * Turns the three buttons into two global settings, the steps per frame and the time scale, and
 * shows how far the player has come. The click handlers change only the viewer's own state, and
 * Apply derives settings and labels from it. A single step lets time run until LateUpdate sees the
 * player's count move.
 */
#include "replay/ReplayViewer.h"

#include "battle/GameSpeed.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "replay/ReplayPlayer.h"

#include <algorithm>
#include <cstdio>

void ReplayViewer::Start()
{
    ButtonPause->onClick.AddListener([this] { OnButtonPauseClick(); });
    ButtonStep->onClick.AddListener([this] { OnButtonStepClick(); });
    ButtonSpeed->onClick.AddListener([this] { OnButtonSpeedClick(); });
    Apply();
}

void ReplayViewer::OnButtonPauseClick()
{
    paused = !paused;
    stepFrom.reset();
    Apply();
}

void ReplayViewer::OnButtonStepClick()
{
    paused = true;
    stepFrom = Player->Steps();
    Apply();
}

void ReplayViewer::OnButtonSpeedClick()
{
    // Goes round: 1x, 2x, 4x, 8x, then 1x again.
    speedIndex = (speedIndex + 1) % Speeds.size();
    Apply();
}

// The window's loop plays this many steps a displayed frame, and a paused battle stands still
// while the controls go on working; the battle itself never learns.
void ReplayViewer::Apply()
{
    // Paused, a frame holds one step even at 8x, and time runs only while a single step is
    // pending.
    GameSpeed::StepsPerFrame = paused ? 1 : Speeds[speedIndex];
    Time::SetTimeScale(paused && !stepFrom ? 0.0f : 1.0f);
    if (Text* label = UIFactory::LabelOf(*ButtonPause))
        label->text = paused ? "Play" : "Pause";
    if (Text* label = UIFactory::LabelOf(*ButtonSpeed))
        label->text = std::to_string(Speeds[speedIndex]) + "x";
    ButtonStep->interactable = paused;
}

// After the player counted the step: the next one is already paused.
void ReplayViewer::LateUpdate()
{
    // This has to run after the player's LateUpdate: before it, the new count would be seen one
    // step late and two steps would play.
    if (stepFrom && Player->Steps() > *stepFrom) {
        stepFrom.reset();
        Apply();
    }
}

void ReplayViewer::Update()
{
    const Replay& replay = Player->Played();
    // At least 1, so a replay of no steps does not divide by zero. At step 2700 of 5400, with 1/60
    // s steps, the bar is half full and the text reads "45 / 90 s".
    const double total = std::max<double>(1.0, static_cast<double>(replay.steps));
    ProgressFill->fillAmount = static_cast<float>(std::min(1.0, Player->Steps() / total));
    char time[48];
    std::snprintf(time, sizeof time, "%.0f / %.0f s", Player->Steps() * double(replay.step), total * replay.step);
    TextTime->text = time;
}

void ReplayViewer::OnDestroy()
{
    // Both settings are global and outlast the viewer: closed while paused, it would leave time
    // standing still.
    GameSpeed::Reset();
    Time::SetTimeScale(1.0f);
}

void ReplayViewer::References(ReferenceVisitor& v)
{
    v.Ref("Player", Player);
    v.Ref("ButtonPause", ButtonPause);
    v.Ref("ButtonStep", ButtonStep);
    v.Ref("ButtonSpeed", ButtonSpeed);
    v.Ref("ProgressFill", ProgressFill);
    v.Ref("TextTime", TextTime);
}
