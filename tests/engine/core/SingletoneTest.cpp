/*
 * Checks the life of a component that is found through its type. The instance is made on first use
 * or registered when a scene object gets the component, and it goes with its object or its world.
 * Each test builds its own World first, as the instance belongs to that world.
 */
#include "engine/core/Singletone.h"
#include "engine/core/RunValue.h"

#include <gtest/gtest.h>

namespace {

class ScoreKeeper : public Singletone<ScoreKeeper> {
public:
    int score = 0;
};

TEST(SingletoneTest, CreatedOnFirstUseNamedAfterTheType)
{
    World world;
    // Asking whether there is an instance must not create one.
    EXPECT_FALSE(ScoreKeeper::HasInstance());
    ScoreKeeper* keeper = ScoreKeeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(ScoreKeeper::HasInstance());
    EXPECT_EQ(keeper->gameObject->name, "ScoreKeeper");
    EXPECT_EQ(ScoreKeeper::Instance(), keeper);
}

TEST(SingletoneTest, SceneComponentRegistersAndTearDownClears)
{
    World world;
    GameObject* holder = world.CreateGameObject("Managers");
    ScoreKeeper* placed = holder->AddComponent<ScoreKeeper>();
    EXPECT_EQ(ScoreKeeper::Instance(), placed);

    world.Destroy(holder);
    EXPECT_FALSE(ScoreKeeper::HasInstance());
    // IsDestructable is off, so a destroyed manager comes back on the next use.
    ScoreKeeper* again = ScoreKeeper::Instance();
    ASSERT_NE(again, nullptr);
    // The destroyed one sat on an object named Managers, so finding this name proves that a new
    // object was made.
    EXPECT_NE(world.Find("ScoreKeeper"), nullptr);
}

TEST(SingletoneTest, DestroyingAnUnregisteredCopyChangesNothing)
{
    World world;
    ScoreKeeper* first = world.CreateGameObject("First")->AddComponent<ScoreKeeper>();
    GameObject* second = world.CreateGameObject("Second");
    ScoreKeeper* latest = second->AddComponent<ScoreKeeper>();
    EXPECT_EQ(ScoreKeeper::Instance(), latest) << "the newest registers itself";
    world.Destroy(first->gameObject);
    // Destroying an older copy must not clear the registration that the newer one has taken over.
    EXPECT_EQ(ScoreKeeper::Instance(), latest);
}

TEST(SingletoneTest, EveryWorldStartsFresh)
{
    // Static, so it outlives both worlds: the false set in the first is back to true once the
    // second is built.
    static const RunValue<bool> flag{true};
    {
        World world;
        ScoreKeeper::Instance()->score = 5;
        flag = false;
        EXPECT_FALSE(flag);
    }
    World world;
    EXPECT_TRUE(flag);
    EXPECT_FALSE(ScoreKeeper::HasInstance());
    EXPECT_EQ(ScoreKeeper::Instance()->score, 0);
}

TEST(SingletoneTest, AManagerMissingFromABuiltSceneIsLoggedOnceWhenMade)
{
    World world;
    world.log.SetEcho(false);
    world.RegisterScene("Menu", [](World&) { ScoreKeeper::Instance(); });
    world.LoadScene("Menu");
    EXPECT_EQ(world.log.CountContaining("ScoreKeeper"), 0u) << "a builder may make its managers on first use";

    // This time the missing instance is asked for after the scene was built, so it is logged. The
    // second call finds the one just made and adds no line.
    world.Destroy(ScoreKeeper::Instance()->gameObject);
    world.Step(0.1f);
    ScoreKeeper::Instance();
    ScoreKeeper::Instance();
    EXPECT_EQ(world.log.CountContaining("no ScoreKeeper in scene 'Menu'"), 1u);
}

}
