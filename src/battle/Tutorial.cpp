/*
 * Loops a hand animation between two areas: CanShowTutorial picks the move for the current
 * campaign level and starts or stops the routine that plays it.
 */
#include "battle/Tutorial.h"

#include "battle/Area.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "progress/Progress.h"

#include <glm/vec3.hpp>

bool Tutorial::IsNeedTutorial() { return Progress::game().CurrentLevel < TutorialLevels; }

void Tutorial::CanShowTutorial(bool Show)
{
    const int level = Progress::game().CurrentLevel;
    // A level without an authored move hides the hand just as a level past the tutorial does.
    if (level >= TutorialLevels || level >= static_cast<int>(itemsTutorial.size())) {
        gameObject->SetActive(false);
        return;
    }
    gameObject->SetActive(Show);
    if (!Show)
        StopAllRoutines();
    // The loop has no end of its own, so showing the hand again must first stop the previous one.
    StopRoutine(coroutine);
    if (!Show)
        return;
    curent = itemsTutorial[level];
    coroutine = StartRoutine(StartTutorial(curent));
}

Routine Tutorial::StartTutorial(TutorialItem)
{
    if (!arm || !curent.from || !curent.to)
        co_return;
    Transform& hand = arm->transform;
    // One round lasts 0.5 + 1.2 + 0.5 = 2.2 seconds.
    while (true) {
        hand.SetPosition(curent.from->transform().position());
        hand.localScale = glm::vec3(StartScale);
        Tween::Scale(hand, glm::vec3(EndScale), PressSeconds);
        co_await Seconds{PressSeconds};
        Tween::Move(hand, curent.to->transform().position(), SlideSeconds);
        co_await Seconds{SlideSeconds};
        Tween::Scale(hand, glm::vec3(EndUnscale), LiftSeconds);
        co_await Seconds{LiftSeconds};
    }
}
