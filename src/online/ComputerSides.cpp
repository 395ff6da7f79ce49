#include "online/ComputerSides.h"

#include "ai/AIEnemy.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/World.h"
#include "online/LastSide.h"
#include "replay/ReplayPlayer.h"

#include <memory>

namespace online {

// Hands a replay's sides to the computer at the start of the steps the game did, before any
// Update, where the online game handed them over too; and ends the battle where the room did,
// from the board after the steps played.
class ReplayTakeovers : public FrameSystem {
public:
    ReplayTakeovers(ComputerSides& sides, const ReplayPlayer& player, std::vector<Replay::Person> people)
        : sides(&sides), player(player), people(std::move(people))
    {
    }

    void BeforeUpdate() override
    {
        if (!sides || World::Current().time.deltaTime <= 0.0f)
            return;
        GameplayManager& gameplay = *sides->Gameplay;
        if (gameplay.IsGameActive) {
            // A side was the computer's after the steps played when it took over before them.
            LastSide::Groups playing{};
            for (const Replay::Person& person : people)
                playing[static_cast<std::size_t>(person.group)] =
                    !person.leftStep || *person.leftStep >= player.Steps();
            if (const std::optional<int> winner = LastSide::Winner(gameplay, playing)) {
                LastSide::End(gameplay, *winner);
                return;
            }
        }
        for (const Replay::Person& person : people)
            if (person.leftStep == player.Steps())
                sides->TakeOver(person.group);
    }

    ComputerSides* sides;

private:
    const ReplayPlayer& player;
    std::vector<Replay::Person> people;
};

void ComputerSides::Attach(GameplayManager& gameplay)
{
    Gameplay = &gameplay;
    firstGroup = world().CreateGameObject("FirstGroupComputer", gameObject)->AddComponent<AIEnemy>();
    firstGroup->GroupID = 1;
    firstGroup->SetEnabled(false);
}

AIEnemy* ComputerSides::ComputerOf(int group) const
{
    if (group == 1)
        return firstGroup;
    for (AIEnemy* enemy : Gameplay->enemies)
        if (enemy->GroupID == group)
            return enemy;
    return nullptr;
}

void ComputerSides::PeoplePlay(const std::vector<int>& groups)
{
    for (int group : groups)
        if (AIEnemy* computer = ComputerOf(group))
            computer->SetEnabled(false);
}

void ComputerSides::TakeOver(int group)
{
    AIEnemy* computer = ComputerOf(group);
    if (!computer)
        return;
    // The scene's controllers were set up with the battle; the first group's starts now.
    if (group == 1)
        computer->InitAi(true);
    computer->SetEnabled(true);
}

void ComputerSides::ForReplay(GameplayManager& gameplay, ReplayPlayer& player, const Replay& replay)
{
    if (replay.people.empty())
        return;
    std::vector<int> groups;
    for (const Replay::Person& person : replay.people)
        groups.push_back(person.group);
    ComputerSides* sides = gameplay.world().CreateGameObject("OnlineComputer")->AddComponent<ComputerSides>();
    sides->Attach(gameplay);
    gameplay.RoomDecidesEnd = true;
    // Right after the battle starts its controllers, as the online game did after its set-up.
    sides->startToken = gameplay.StartEnemies.Add([sides, groups](bool) { sides->PeoplePlay(groups); });
    auto takeovers = std::make_unique<ReplayTakeovers>(*sides, player, replay.people);
    sides->takeovers = takeovers.get();
    gameplay.world().AddSystem(std::move(takeovers));
}

void ComputerSides::Release()
{
    if (!Gameplay)
        return;
    for (AIEnemy* enemy : Gameplay->enemies)
        enemy->SetEnabled(true);
    if (firstGroup)
        firstGroup->SetEnabled(false);
}

void ComputerSides::OnDestroy()
{
    if (Holder)
        *Holder = nullptr;
    if (takeovers)
        takeovers->sides = nullptr;
    if (!Gameplay)
        return;
    if (takeovers)
        Gameplay->RoomDecidesEnd = false;
    Gameplay->StartEnemies.Remove(startToken);
}

void ComputerSides::References(ReferenceVisitor& v) { v.Ref("Gameplay", Gameplay); }

}
