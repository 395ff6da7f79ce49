#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Lives as long as the process, so without the clear in SetUp the entries of one test would show
// up in the next.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) { }
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
    std::string tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    World world;
};

TEST_F(LifecycleTest, RunsInOrderOverFramesAndDestroyAtFrameEnd)
{
    GameObject* object = world.CreateGameObject("A");
    object->AddComponent<Recorder>("a");
    // On an active object Awake and OnEnable run inside AddComponent, before any step. Start waits
    // for the first step and is not repeated in the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate"}));

    calls.clear();
    class Destroyer : public Component {
    public:
        GameObject* target = nullptr;
        void Update() override
        {
            world().Destroy(target);
            EXPECT_NE(world().Find("A"), nullptr) << "destroy waits for the end of the frame";
        }
    };
    world.CreateGameObject("D")->AddComponent<Destroyer>()->target = object;
    // D was created after A, so a.Update has already run when the destroy is asked for. The object
    // still gets its LateUpdate in that frame, and only then OnDisable and OnDestroy.
    world.Step(0.02f);
    EXPECT_EQ(world.Find("A"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationCascadesToChildrenAndAwakeWaitsForActivation)
{
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* child = world.CreateGameObject("Child", parent);
    child->AddComponent<Recorder>("child");
    parent->SetActive(false);
    // Switching the parent off leaves the child's own flag alone; only the state worked out
    // through its parents changes. That is what lets the child come back by itself when the parent
    // is switched on again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(calls.back(), "child.OnDisable");

    GameObject* sleeper = world.CreateGameObject("Sleeper", parent);
    sleeper->AddComponent<Recorder>("sleeper");
    EXPECT_EQ(calls.back(), "child.OnDisable") << "no Awake under an inactive parent";

    world.Step(0.02f);
    EXPECT_EQ(calls.back(), "child.OnDisable") << "inactive objects get no Start or Update";

    calls.clear();
    parent->SetActive(true);
    // The child was awake before, so it only gets OnEnable. The sleeper was added under an
    // inactive parent and makes up its Awake now, before its OnEnable.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.OnEnable", "sleeper.Awake", "sleeper.OnEnable"}));
    EXPECT_EQ(world.Find("Parent/Child"), child);
    EXPECT_EQ(child->Path(), "Parent/Child");
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdates)
{
    Recorder* recorder = world.CreateGameObject("A")->AddComponent<Recorder>("a");
    world.Step(0.02f);
    recorder->SetEnabled(false);
    // Cleared after the switch, so that only calls made by the step would count.
    calls.clear();
    world.Step(0.02f);
    EXPECT_TRUE(calls.empty());
    recorder->SetEnabled(true);
    // Enabling again calls OnEnable at once, without a second Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable"}));
}

// An idle Update is skipped, not disabled: its other calls go on, and it runs again, once, when
// resumed, whether it was switched off meanwhile or is resumed during the phase before its turn.
TEST_F(LifecycleTest, AnIdleUpdateIsSkippedUntilResumed)
{
    class Waker : public Component {
    public:
        std::vector<std::pair<Component*, bool>> changes;
        void Update() override
        {
            for (auto [target, updating] : std::exchange(changes, {}))
                target->SetUpdating(updating);
        }
    };
    Waker* waker = world.CreateGameObject("Waker")->AddComponent<Waker>();
    Recorder* a = world.CreateGameObject("A")->AddComponent<Recorder>("a");
    Recorder* b = world.CreateGameObject("B")->AddComponent<Recorder>("b");
    world.Step(0.02f);

    a->SetUpdating(false);
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "a.LateUpdate", "b.LateUpdate"}));

    a->SetEnabled(false);
    a->SetUpdating(true);
    a->SetEnabled(true);
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    // Switched during Update by an earlier component: a later one follows at once.
    waker->changes = {{b, false}, {b, true}, {a, false}};
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "a.LateUpdate", "b.LateUpdate"}));
    waker->changes = {{a, true}, {b, false}};
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// A frame skips the parts of the tree with nothing to update; what is moved, added or destroyed
// there must still be updated, once, in tree order.
TEST_F(LifecycleTest, UpdatesFollowObjectsMovedAddedAndDestroyedInTreeOrder)
{
    class Idle : public Component { };
    GameObject* idle = world.CreateGameObject("Idle");
    idle->AddComponent<Idle>();
    GameObject* busy = world.CreateGameObject("Busy");
    GameObject* first = world.CreateGameObject("First", busy);
    first->AddComponent<Recorder>("first");
    GameObject* second = world.CreateGameObject("Second", busy);
    second->AddComponent<Recorder>("second");

    // Once armed, moves the second object under the idle one, already passed by the walk, and
    // gives that one a recorder, which starts in the next frame.
    class Mover : public Component {
    public:
        bool armed = false;
        GameObject* moved = nullptr;
        GameObject* to = nullptr;
        void Update() override
        {
            if (!std::exchange(armed, false))
                return;
            moved->SetParent(to);
            to->AddComponent<Recorder>("late");
        }
    };
    Mover* mover = world.CreateGameObject("Mover", first)->AddComponent<Mover>();
    mover->moved = second;
    mover->to = idle;
    world.Step(0.02f);
    mover->armed = true;
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "late.Awake", "late.OnEnable", "second.Update",
                                               "second.LateUpdate", "first.LateUpdate"}));

    world.Destroy(first);
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "second.Update", "late.LateUpdate",
                                               "second.LateUpdate"}));

    second->SetParent(nullptr);
    second->SetAsFirstSibling();
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"second.Update", "late.Update", "second.LateUpdate", "late.LateUpdate"}));

    world.Destroy(idle);
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second.Update", "second.LateUpdate"}));
}

// A frame visits only what has work in each phase, yet a component switched on or off during a
// phase is treated as a walk down the tree would: one later in the tree than the running one
// gets its turn in that phase, one before it waits for the next frame.
TEST_F(LifecycleTest, ComponentsSwitchedDuringAPhaseRunInItOnlyWhenLaterInTheTree)
{
    Recorder* early = world.CreateGameObject("Early")->AddComponent<Recorder>("early");
    class Switcher : public Component {
    public:
        std::vector<Component*> on, off;
        bool armed = false;
        void Update() override
        {
            if (!std::exchange(armed, false))
                return;
            calls.push_back("switch");
            for (Component* c : on)
                c->SetEnabled(true);
            for (Component* c : off)
                c->SetEnabled(false);
        }
    };
    Switcher* switcher = world.CreateGameObject("Switcher")->AddComponent<Switcher>();
    GameObject* lateObject = world.CreateGameObject("Late");
    Recorder* late = lateObject->AddComponent<Recorder>("late");
    Recorder* victim = world.CreateGameObject("Victim")->AddComponent<Recorder>("victim");
    GameObject* sleeperObject = world.CreateGameObject("Sleeper");
    sleeperObject->SetActive(false);
    sleeperObject->AddComponent<Recorder>("sleeper");
    world.Step(0.02f);
    early->SetEnabled(false);
    late->SetEnabled(false);

    switcher->on = {early, late};
    switcher->off = {victim};
    switcher->armed = true;
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"switch", "early.OnEnable", "late.OnEnable", "victim.OnDisable",
                                               "late.Update", "early.LateUpdate", "late.LateUpdate"}));

    // An object switched on during Update: its new component starts in the next frame, and one
    // switched off and on again before its turn still gets it.
    class Activator : public Component {
    public:
        GameObject* target = nullptr;
        Component* flicker = nullptr;
        bool armed = false;
        void Update() override
        {
            if (!std::exchange(armed, false))
                return;
            target->SetActive(true);
            flicker->SetEnabled(false);
            flicker->SetEnabled(true);
        }
    };
    Activator* activator = world.CreateGameObject("Activator", switcher->gameObject)->AddComponent<Activator>();
    activator->target = sleeperObject;
    activator->flicker = late;
    activator->armed = true;
    calls.clear();
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "sleeper.Awake", "sleeper.OnEnable", "late.OnDisable",
                                               "late.OnEnable", "late.Update", "early.LateUpdate", "late.LateUpdate",
                                               "sleeper.Start", "early.Update", "late.Update", "sleeper.Update",
                                               "early.LateUpdate", "late.LateUpdate", "sleeper.LateUpdate"}));
}

// A phase in which the tree changes shape finishes as a walk down it would have: an object made
// under the running one gets its turn, one made at the top of the tree (already passed) waits.
TEST_F(LifecycleTest, ObjectsMadeDuringStartStartInTheSameFrameOnlyUnderTheRunningOne)
{
    class Maker : public Component {
    public:
        void Start() override
        {
            calls.push_back("maker.Start");
            world().CreateGameObject("Child", gameObject)->AddComponent<Recorder>("child");
            world().CreateGameObject("Top")->AddComponent<Recorder>("top");
        }
    };
    world.CreateGameObject("Maker")->AddComponent<Maker>();
    world.CreateGameObject("After")->AddComponent<Recorder>("after");
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"maker.Start", "child.Awake", "child.OnEnable", "top.Awake",
                                               "top.OnEnable", "child.Start", "after.Start", "child.Update",
                                               "after.Update", "child.LateUpdate", "after.LateUpdate"}));
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"top.Start", "child.Update", "after.Update", "top.Update",
                                               "child.LateUpdate", "after.LateUpdate", "top.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsOnly)
{
    // With three objects in a row, an unload that skipped a neighbour while removing one would
    // leave something to find.
    world.RegisterScene("One", [](World& w) {
        for (const char* name : {"FromOne", "AlsoFromOne", "LastFromOne"})
            w.CreateGameObject(name);
    });
    world.RegisterScene("Two", [](World& w) { w.CreateGameObject("FromTwo"); });
    world.LoadScene("One");
    world.DontDestroyOnLoad(world.CreateGameObject("Kept"));
    int loads = 0;
    world.sceneLoaded.Add([&](const std::string& name) { loads += name == "Two"; });

    world.LoadScene("Two");
    for (const char* name : {"FromOne", "AlsoFromOne", "LastFromOne"})
        EXPECT_EQ(world.Find(name), nullptr) << name;
    EXPECT_NE(world.Find("FromTwo"), nullptr);
    EXPECT_NE(world.Find("Kept"), nullptr);
    EXPECT_EQ(loads, 1);
    // An unknown scene name is reported by the return value and in the log.
    EXPECT_FALSE(world.LoadScene("Missing"));
    EXPECT_TRUE(world.log.Contains("Missing"));
}

// A screen's behaviour often lets go of buttons on another root object when it is disabled: a
// scene that goes is disabled as a whole before any of it is freed, whatever its order.
TEST_F(LifecycleTest, ASceneThatGoesIsDisabledWholeBeforeAnythingIsFreed)
{
    class Freed : public Recorder {
    public:
        using Recorder::Recorder;
        ~Freed() override { calls.push_back(tag + " freed"); }
    };
    class LetsGoOf : public Component {
    public:
        Recorder* other = nullptr;
        void OnDisable() override { calls.push_back("holder sees " + other->tag); }
    };
    world.RegisterScene("One", [](World& w) {
        Recorder* button = w.CreateGameObject("Canvas")->AddComponent<Freed>("button");
        w.CreateGameObject("Holder")->AddComponent<LetsGoOf>()->other = button;
    });
    world.RegisterScene("Two", [](World&) {});
    world.LoadScene("One");
    calls.clear();
    world.LoadScene("Two");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"button.OnDisable", "button.OnDestroy", "holder sees button", "button freed"}));
}

TEST_F(LifecycleTest, TemplatesInstantiateByResourcePath)
{
    // The builder must hang its object under the parent it is handed and return it; Instantiate
    // passes the holder in and gives that object back.
    world.RegisterTemplate("MapParts/Tower", [](World& w, GameObject* parent) {
        GameObject* tower = w.CreateGameObject("Tower", parent);
        tower->AddComponent<Recorder>("tower");
        return tower;
    });
    GameObject* holder = world.CreateGameObject("Holder");
    GameObject* tower = world.Instantiate("MapParts/Tower", holder);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->parent(), holder);
    EXPECT_NE(tower->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.Instantiate("MapParts/Nothing"), nullptr);
}

}
