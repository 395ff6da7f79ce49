/*
 * Runs one territory through a battle: it grows a garrison over time, launches it in waves and
 * settles each arriving unit as reinforcement, loss or capture. Init fetches the tower and label,
 * SetGroup ties owner, capacity and colour together, and Reset lets go of what Init fetched.
 * UnitsCount is the shared state: SetUnitsCount raises it, the send coroutine lowers it wave by
 * wave, and OnUnitReachedArea changes it even in the middle of a send. IsSennding and
 * IsAutoGanerate hold production back while units leave. SetGroup does nothing while the area is
 * inactive, so Activate(true) has to come before it.
 */
#include "battle/Area.h"

#include "battle/Arrow.h"
#include "battle/EventsManager.h"
#include "battle/GameplayManager.h"
#include "battle/PaletteColor.h"
#include "battle/PoolForLevel.h"
#include "battle/PoolManager.h"
#include "battle/Tower.h"
#include "battle/Tutorial.h"
#include "battle/Unit.h"
#include "common/GroupIds.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/TextLabel.h"
#include "heroes/Perk.h"
#include "missions/MissionsManager.h"
#include "services/Vibrate.h"
#include "world/ColorSettingsGlobal.h"

#include <algorithm>

const std::array<std::vector<float>, 5> Area::Angles = {{
    {0.0f},
    {-16.0f, 16.0f},
    {0.0f, -23.0f, 23.0f},
    {-11.0f, -31.0f, 11.0f, 31.0f},
    {0.0f, -19.0f, -38.0f, 19.0f, 38.0f},
}};

ColorSettings Area::colorSettings() const { return ColorSettingsGlobal::Instance()->GetColor(GroupID); }

void Area::Start()
{
    if (GroupIDReserv == INT_MIN)
        GroupIDReserv = GroupID;
    SetGroup(GroupID);
}

void Area::Init()
{
    const glm::vec3 position = transform().position();

    Tower = PoolForLevel::Instance()->GetTower();
    if (Tower) {
        Transform& tower = Tower->transform();
        tower.SetPosition(position + TowerOffset);
        tower.localScale = TowerScale;
        tower.localEulerAngles = {-90.0f, 0.0f, 0.0f};
        Tower->gameObject->SetActive(true);
    }

    TextCount = PoolForLevel::Instance()->GetAreaText();
    if (TextCount) {
        TextCount->transform().SetPosition(position + TextOffset);
        TextCount->gameObject->SetActive(true);
    }

    UnitsCount = GameplayManager::Instance()->Roster.GetCountsAtStart(this);
    // Comes after UnitsCount is set, because SetAreaColor inside it derives the fill colour from
    // the count.
    SetGroup(GroupID);
    ShowCount();
}

void Area::Init(int groupID)
{
    GroupID = groupID;
    UnitsCount = GameplayManager::Instance()->Roster.GetCountsAtStart(this);
    SetGroup(GroupID);
    ShowCount();
}

// A pooled label keeps what it last showed; the board shows its own counts before it runs (the
// PvP countdown).
void Area::ShowCount()
{
    if (TextCount)
        TextCount->text = std::to_string(UnitsCount);
}

void Area::Activate(bool activate)
{
    IsActivated = activate;
    SetUpdating(activate);
    if (TextCount)
        TextCount->gameObject->SetActive(activate);
}

void Area::Reset()
{
    if (Tower) {
        Tower->gameObject->SetActive(false);
        Tower = nullptr;
    }
    if (TextCount) {
        TextCount->gameObject->SetActive(false);
        TextCount = nullptr;
    }
    // A drag still open when the battle ends must not come back with the next battle.
    isDrag = false;
    lastAreaOver = nullptr;
    StopSending();
}

void Area::SetGroup(int groupID)
{
    if (!IsActivated)
        return;
    if (Tower)
        Tower->SetGroupID(groupID);
    GroupID = groupID;
    // The capacity depends on the owner and is read before SetAreaColor, which divides by it.
    MaxUnitsCount = GameplayManager::Instance()->Roster.GetMax(groupID);
    SetAreaColor(false);
}

void Area::SetAreaColor(bool first)
{
    const ColorSettings colors = colorSettings();
    // Share of the capacity, held to 0..1 because reinforcements can push the count past the
    // maximum: 25 of 50 gives 0.5, 60 of 50 gives 1. With first set, the full colour is used
    // whatever the count.
    const float fullness =
        first ? 1.0f : std::clamp(static_cast<float>(UnitsCount) / static_cast<float>(MaxUnitsCount), 0.0f, 1.0f);
    SetShapeColor(MathUtil::Lerp(colors.colorArea, colors.colorAreaFull, fullness), GroupID);
}

void Area::SetShapeColor(const glm::vec4& color, int patternGroup)
{
    if (!AreaRenderer)
        return;
    AreaRenderer->color = ToColor(color);
    AreaRenderer->pattern = ColorSettingsGlobal::Instance()->GetPattern(patternGroup);
    if (AreaRenderer->pattern != FillPattern::None)
        AreaRenderer->patternColor = ToColor(ColorSettingsGlobal::PatternShade(color));
}

void Area::SetShapeAlpha(float alpha)
{
    if (AreaRenderer)
        AreaRenderer->color.a = alpha;
}

void Area::Update()
{
    if (!IsActivated || !GameplayManager::Instance()->IsGameActive)
        return;
    ShowCount();
    if (!IsSennding) {
        // OnUnitReachedArea switches production off on a hit, and this timer switches it back on.
        // It runs whether or not there was a hit, so the pause lasts up to about a second rather
        // than exactly one.
        timeOffAutoGanerate += Time::deltaTime();
        if (timeOffAutoGanerate >= 1.0f) {
            timeOffAutoGanerate = 0.0f;
            IsAutoGanerate = true;
        }
    }
    if (IsAutoGanerate && !IsSennding)
        SetUnitsCount();
    if (isDrag)
        UpdateDrag();
}

void Area::SetUnitsCount()
{
    spawnTimer += Time::deltaTime();
    if (spawnTimer < GameplayManager::Instance()->Roster.GetSpawnTime(this))
        return;
    spawnTimer = 0.0f;
    if (UnitsCount < MaxUnitsCount) {
        ++UnitsCount;
        SetAreaColor(false);
    }
}

void Area::StopSending()
{
    if (!sendCoroutine)
        return;
    // A stopped coroutine never reaches its own last lines, so the flags it would have restored
    // are restored here.
    StopRoutine(sendCoroutine);
    IsAutoGanerate = true;
    IsSennding = false;
}

void Area::SendUnitsToArea(Area* area)
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!gameplay->IsGameActive)
        return;
    // Raised before the send starts, so listeners see the count before this order takes units from
    // it.
    if (GroupID == GroupIds::Player)
        gameplay->PlayerOrdered.Invoke(this, area);
    // One send at a time: a new order drops the rest of the old one, and the units still at home
    // leave for the new target.
    StopSending();
    sendCoroutine = StartRoutine(SendUnitsToAreaCoroutine(area));
}

Routine Area::SendUnitsToAreaCoroutine(Area* target)
{
    IsSennding = true;
    // Fixed at the start: units that join the area during the send do not enlarge it.
    const int count = UnitsCount;
    bool shield = false;
    float shieldChance = 0.0f;
    float speed = 1.0f;
    int extras = 0;

    Random& random = Random::Global();
    if (const UnitDataDetails* stats = GameplayManager::Instance()->Roster.AbilitiesOfGroup(GroupID)) {
        // Each unit rolls on its own for a double. With DoubleUnit at 20, ten units give two
        // extras on average.
        if (stats->HasPerk(Perk::DoubleUnit))
            for (int i = 0; i < count; ++i)
                if (random.Range(0.0f, 100.0f) <= stats->DoubleUnit)
                    ++extras;
        // The bonus is in percent: MoveSpeed 20 gives a factor of 1.2.
        if (stats->HasPerk(Perk::MoveSpeed))
            speed = stats->MoveSpeed * 0.01f + 1.0f;
        if (stats->HasPerk(Perk::Shield)) {
            shield = true;
            shieldChance = stats->Shield;
        }
    }

    const int haveUnits = count;
    const int total = count + extras;
    GameplayManager* gameplay = GameplayManager::Instance();
    PoolManager* pool = PoolManager::Instance();
    for (int i = 0;;) {
        if (i >= total)
            break;
        IsAutoGanerate = false;
        // Between 1 and MaxWaveSize, as i is below total here, so the index wave - 1 stays inside
        // Angles. Seven units with two extras make a wave of five and a wave of four.
        const int wave = std::min(MaxWaveSize, total - i);
        const std::vector<float>& lanes = Angles[wave - 1];
        // Tested once per wave: the garrison is gone, also when enemy hits took it during the send.
        if (UnitsCount <= 0)
            break;
        for (int k = 0; k < wave; ++k) {
            GameObject* object = pool->GetObject("Unit");
            Unit* unit = object ? object->GetComponent<Unit>() : nullptr;
            if (!unit) {
                // The pool has said why; the send is over.
                IsAutoGanerate = true;
                IsSennding = false;
                co_return;
            }
            unit->SetGroup(GroupID);
            unit->transform().SetPosition(transform().position());
            unit->gameObject->SetActive(true);
            // Always set: a pooled unit may come back still shielded from its last walk.
            unit->SetShield(shield && random.Range(0.0f, 100.0f) < shieldChance);
            unit->MoveSpeedCoof = speed;
            unit->MoveToArea(this, target, lanes[k]);
            // Extras come after the real units and cost the garrison nothing: with seven units and
            // two extras, only i from 0 to 6 takes one off.
            if (i < haveUnits)
                --UnitsCount;
            gameplay->Units.Add(*unit);
            ++i;
        }
        SetAreaColor(false);
        co_await Seconds{WaveInterval};
    }
    IsAutoGanerate = true;
    IsSennding = false;
}

void Area::OnUnitReachedArea(Unit* unit)
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!IsActivated || !gameplay->IsGameActive)
        return;
    const int before = UnitsCount;

    if (unit->GroupID == GroupID) {
        // A friendly arrival may lift the count above MaxUnitsCount; the limit holds back
        // production alone.
        UnitsCount = before + 1;
        gameplay->CheckWinLose();
        SetAreaColor(false);
        return;
    }

    // No defender is left to fall, so the unit takes the area and stays as its first defender: a
    // count of 0 becomes 1.
    if (before <= 0) {
        // A send still running would go on launching units, now under the new owner's group, so it
        // ends before the change.
        StopSending();
        SetGroup(unit->GroupID);
        SetEnemySettings(unit);
        gameplay->CheckWinLose();
        EventsManager::OnUnitReachedArea->Invoke(unit->GroupID);
        ++UnitsCount;
        SetAreaColor(false);
    } else {
        IsAutoGanerate = false;
        if (unit->Start && unit->Start->GroupID == 1)
            Vibrate::Instance()->BattleVibration();
        // One for one: attacker and defender both fall, hence an event for each group.
        UnitsCount = before - 1;
        EventsManager::OnUnitFell->Invoke(unit->GroupID);
        EventsManager::OnUnitFell->Invoke(GroupID);
        if (unit->GroupID == GroupIds::Player)
            Unit::CountPlayerKill();
        if (UnitsCount != 0) {
            gameplay->CheckWinLose();
            return;
        }
        IsAutoGanerate = true;
        gameplay->CheckWinLose();
        StopSending();
        // The last defender fell together with the attacker, so a count of 1 has become 0 and the
        // area changes owner empty, unlike the branch above, which leaves one unit in it.
        SetGroup(unit->GroupID);
        SetEnemySettings(unit);
        EventsManager::OnUnitReachedArea->Invoke(unit->GroupID);
    }
    gameplay->CheckWinLose();
    // Only a capture gets this far; reinforcements and hits that leave defenders have returned.
    if (unit->GroupID == GroupIds::Player)
        MissionsManager::Instance()->IncrementMission(MissionType::ConquerAreas, 1);
}

// A conquered area plays by the settings of the area the unit came from; a unit without one leaves
// them as they were.
void Area::SetEnemySettings(Unit* unit)
{
    if (unit->Start)
        aISettings = unit->Start->aISettings;
}

void Area::OnPointerDown(const PointerEvent& /*event*/)
{
    if (!IsActivated || GroupID != GroupIds::Player)
        return;
    lastAreaOver = nullptr;
    isDrag = true;
    Arrow::Instance()->Enable(true);
    Vibrate::Instance()->VibrateArea();
}

void Area::UpdateDrag()
{
    Arrow* arrow = Arrow::Instance();
    if (GroupID != GroupIds::Player) {
        // Lost while dragging: the drag stays open until the release.
        arrow->Enable(false);
        return;
    }
    const Camera* camera = GameplayManager::Instance()->GameCamera;
    if (!camera)
        return;
    const glm::vec2 pointer = Input::mousePosition();
    const glm::vec3 from = transform().position();
    // Follows the raw pointer first, for the case that the ray below hits nothing; a hit then
    // replaces the end point.
    arrow->SetPositions(from, camera->ScreenToWorldPoint({pointer, 0.0f}), false, nullptr);

    const RaycastHit2D hit =
        Physics2D::GetRayIntersection(camera->ScreenPointToRay(pointer), LayerMask{"Area", "Ground"});
    if (!hit) {
        lastAreaOver = nullptr;
        return;
    }
    const glm::vec3 point{hit.point, 0.0f};
    Area* over = hit.gameObject()->GetComponent<Area>();
    // The area itself, an area out of play and bare ground are no targets: lastAreaOver is
    // cleared, so a release there orders nothing.
    if (over && over != this && over->IsActivated) {
        lastAreaOver = over;
        lastMousePosition = {pointer, 0.0f};
        arrow->SetPositions(from, point, true, over);
        arrow->ShowForecast(this, over);
    } else {
        lastAreaOver = nullptr;
        arrow->SetPositions(from, point, false, nullptr);
    }
}

void Area::OnPointerUp(const PointerEvent& /*event*/)
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!gameplay->IsGameActive || !IsActivated)
        return;
    // Cleared before the owner is checked, so the drag also closes on an area lost meanwhile.
    isDrag = false;
    if (GroupID != GroupIds::Player)
        return;
    Arrow::Instance()->Enable(false);
    if (!OrderTo(lastAreaOver))
        lastAreaOver = nullptr;
}

bool Area::OrderTo(Area* target)
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (gameplay->tutorial)
        gameplay->tutorial->CanShowTutorial(false);
    if (!target || !target->IsActivated)
        return false;
    SendUnitsToArea(target);
    gameplay->IsPlayerMoved = true;
    return true;
}
