#include "replay/ReplayPlayer.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "replay/ReplayHash.h"

void ReplayPlayer::Attach(GameplayManager& gameplay, Replay played)
{
    Gameplay = &gameplay;
    replay = std::move(played);
    auto start = [this] {
        Random::Global().SetState(replay.seed);
        started = true;
    };
    events.Listen(gameplay,
                  {start, {}, [this](bool won) { Finish(won ? "won" : "lost"); }, [this] { Finish("left"); }});
}

void ReplayPlayer::Update()
{
    // Orders fall in steps of the battle, never in a frame with its clock held (a paused viewer).
    if (!started || ended || Time::deltaTime() <= 0.0f)
        return;
    if (replay.pvp && steps == replay.activeStep)
        Gameplay->IsGameActive = true;
    const std::vector<Area*>& areas = Gameplay->Areas;
    for (; next < replay.orders.size() && replay.orders[next].step <= steps; ++next) {
        const Replay::Order& order = replay.orders[next];
        if (order.from >= static_cast<int>(areas.size()) || order.to >= static_cast<int>(areas.size())) {
            Log::Warning("[Replay] Order " + std::to_string(next + 1) + " names an area the level does not have");
            continue;
        }
        areas[order.from]->SendUnitsToArea(areas[order.to]);
    }
    // A replay left at its last step ends where the player left it.
    if (replay.result == "left" && steps >= replay.steps)
        Finish("left");
}

void ReplayPlayer::LateUpdate()
{
    if (started && !ended && Time::deltaTime() > 0.0f)
        ++steps;
}

void ReplayPlayer::Finish(const char* result)
{
    if (!started || ended)
        return;
    // An online battle is won or lost by the side of whoever recorded it, which the first group's
    // result does not tell: a decided one ends as recorded, and its hash says whether it played so.
    const bool online = !replay.people.empty() && replay.result != "left" && std::string(result) != "left";
    ended = ReplayEnd{online ? replay.result : result, steps, ReplayHash::Of(*Gameplay, steps)};
}

void ReplayPlayer::References(ReferenceVisitor& v) { v.Ref("Gameplay", Gameplay); }
