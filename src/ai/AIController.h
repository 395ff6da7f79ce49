#pragma once
#include "common/GroupIds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

class Area;

namespace AI {

enum class AiType { Easy = 0, Normal = 1, Agressive = 2, Win = 3 };

// A plain enemy: every 10 to 19 seconds each of its areas empties itself towards the nearest
// area it does not own. The battle set-up never creates one; a scene may hold it.
class AIController : public Component {
public:
    AiType aiType = AiType::Easy;
    int GroupID = GroupIds::FirstEnemy;
    float waitTimer = 0.0f;
    float WaitTime = 10.0f;
    std::vector<Area*> myAreas;

    void initAI();
    void CheckAreas(int GroupId);
    void SetTimer();
    void MakeDecision();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Event<int>::Token reachedAreaToken = 0;
};

}
