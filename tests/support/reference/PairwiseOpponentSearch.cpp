/*
 * Walks the list in order and returns the first unit of another group nearer than
 * Unit::FightDistance, not the nearest one, or null.
 */
#include "support/reference/PairwiseOpponentSearch.h"

#include "battle/Unit.h"
#include "engine/core/Transform.h"

Unit* PairwiseOpponentSearch::FindOpponent(const Unit& seeker, const std::vector<Unit*>& walking)
{
    const glm::vec3 position = seeker.transform().position();
    for (Unit* other : walking)
        if (other->GroupID != seeker.GroupID &&
            glm::distance(other->transform().position(), position) < Unit::FightDistance)
            return other;
    return nullptr;
}
