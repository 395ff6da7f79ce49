/*
 * Checks the two pools a battle borrows from: PoolManager, which keeps objects by type name under
 * a storage object, and PoolForLevel, which lends towers and count labels to areas. The tests
 * follow objects through filling, lending, growth beyond the first stock and return. Most use
 * BuildLevel; those that depend on the warm-up frame build the scene directly and step the frames
 * themselves.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolForLevel.h"
#include "battle/PoolManager.h"
#include "battle/Tower.h"
#include "common/DebugVORN.h"
#include "engine/render/TextLabel.h"

#include <set>

namespace {

class Pools : public BattleFixture {
protected:
    GameObject* Storage() const { return world.FindIncludingInactive("PoolManager/Storage_Unit"); }
};

TEST_F(Pools, ThreeHundredUnitsWaitUnderTheirStorage)
{
    BuildLevel({{{0, 0}, 1}, {{6, 0}, 2}});
    PoolManager* pool = PoolManager::Instance();
    ASSERT_EQ(pool->Objects.Items.size(), 1u);
    EXPECT_EQ(pool->Objects.Items[0].Key, "Unit");
    ASSERT_EQ(pool->Objects.Items[0].Value.size(), 300u);
    ASSERT_NE(Storage(), nullptr);
    EXPECT_EQ(Storage()->ChildCount(), 300u);
    for (const GameObject* unit : pool->Objects.Items[0].Value) {
        EXPECT_FALSE(unit->activeSelf());
        EXPECT_EQ(unit->parent(), Storage());
    }
}

TEST_F(Pools, BeyondThreeHundredTheNextRequestMakesAUnitThatIsThenReused)
{
    BuildLevel({{{0, 0}, 1}, {{6, 0}, 2}});
    PoolManager* pool = PoolManager::Instance();
    std::set<GameObject*> handedOut;
    for (int i = 0; i < 300; ++i) {
        GameObject* unit = pool->GetObject("Unit");
        // The borrower switches the unit on, as a unit in play would be. 300 different pointers
        // then show that none was lent twice.
        unit->SetActive(true);
        handedOut.insert(unit);
    }
    EXPECT_EQ(handedOut.size(), 300u);

    GameObject* extra = pool->GetObject("Unit");
    EXPECT_FALSE(handedOut.contains(extra));
    EXPECT_EQ(extra->parent(), Storage());
    extra->SetActive(true);
    pool->ReturnToPool(extra, "Unit");
    EXPECT_FALSE(extra->activeSelf());

    // A battle that keeps more than 300 units walking must not make a new one for every send.
    EXPECT_EQ(pool->GetObject("Unit"), extra);
    // 300 plus the one extra: the second request past the limit reused the returned unit and made
    // nothing.
    EXPECT_EQ(Storage()->ChildCount(), 301u);
}

TEST_F(Pools, UnknownTypesAndStoragesAreLoggedAndPlayGoesOn)
{
    BuildLevel({{{0, 0}, 1}, {{6, 0}, 2}});
    DebugVORN::IsDebug = true;
    PoolManager* pool = PoolManager::Instance();
    world.RegisterTemplate("Crate", [](World& w, GameObject* parent) { return w.CreateGameObject("Crate", parent); });
    // A type's storage is found by name, "Storage_" followed by the type. Here the template and
    // the storage exist but the pool has no list for the type, so it logs that and still delivers
    // an object.
    world.CreateGameObject("Storage_Crate", pool->gameObject);

    GameObject* crate = pool->GetObject("Crate");
    // A log line is one line: the break inside the message is shown escaped.
    EXPECT_TRUE(world.log.Contains("[POOL] No Such Type -> Crate\\x0a"));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->parent()->name, "Storage_Crate");

    GameObject* stray = world.CreateGameObject("Stray");
    // Even without a matching storage, a returned object must be switched off, or it would remain
    // visible in the battle.
    pool->ReturnToPool(stray, "Barrel");
    EXPECT_TRUE(world.log.Contains("[POOL] No Such Storage Type  -> Barrel\\x0a"));
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_EQ(stray->parent(), nullptr);

    EXPECT_EQ(pool->GetObject("Nothing"), nullptr) << "no template: nothing to make";
    EXPECT_TRUE(world.log.Contains("No template for type -> Nothing"));
}

TEST_F(Pools, TheLevelPoolWarmsUpFifteenTowersAndLabelsOneFrameAfterStart)
{
    scene = BattleSceneBuilder::Build(world, TestWorld({{{0, 0}, 1}}));
    PoolForLevel* pool = PoolForLevel::Instance();
    // The first frame must leave the pool empty; the second one fills it.
    world.Step(Dt);
    EXPECT_TRUE(pool->Towers.empty());
    world.Step(Dt);
    ASSERT_EQ(pool->Towers.size(), 15u);
    ASSERT_EQ(pool->Texts.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(pool->Towers[i]->gameObject->name, "t" + std::to_string(i));
        EXPECT_EQ(pool->Texts[i]->gameObject->name, "txt" + std::to_string(i));
        EXPECT_FALSE(pool->Towers[i]->gameObject->activeSelf());
        EXPECT_FALSE(pool->Texts[i]->gameObject->activeSelf());
    }
}

TEST_F(Pools, ALevelOfSixteenAreasMakesASixteenthTowerThatStays)
{
    std::vector<AreaPlacement> specs;
    // A grid of four columns, 3 units apart: i = 6 lands at (6, 3). Sixteen areas need one tower
    // more than the fifteen warmed up.
    for (int i = 0; i < 16; ++i)
        specs.push_back({{(i % 4) * 3.0f, (i / 4) * 3.0f}, i == 0 ? 1 : 2});
    BuildLevel(specs);
    gameplay->Init(true);
    EXPECT_EQ(PoolForLevel::Instance()->Towers.size(), 16u);
    // All sixteen towers go back here. If they were not found again, the next Init would make the
    // list longer.
    gameplay->Reset();
    gameplay->Init(true);
    EXPECT_EQ(PoolForLevel::Instance()->Towers.size(), 16u) << "returned towers are borrowed again";
}

TEST_F(Pools, AreasBorrowedBeforeTheWarmUpKeepTheirTowers)
{
    scene = BattleSceneBuilder::Build(world, TestWorld({{{0, 0}, 1}, {{6, 0}, 2}}));
    // Init runs before any frame, so the areas borrow while the pool is still empty. Three frames
    // then carry the scene past the warm-up, which must not switch off towers and labels already
    // lent.
    scene.gameplay->Init(true);
    Run(3 * Dt);
    for (const Area* area : scene.gameplay->Areas) {
        EXPECT_TRUE(area->Tower->gameObject->activeSelf());
        EXPECT_TRUE(area->TextCount->gameObject->activeSelf());
    }
}

}
