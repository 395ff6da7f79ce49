#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/PhaseLists.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <array>
#include <cassert>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

// A part of the engine that runs around the components each frame: input before Update,
// tweens and layout after LateUpdate, drawing after the frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate() { }
    virtual void AfterLateUpdate() { }
    virtual void Render() { }
};

// Everything one run of the game owns: the scene tree, the clock, routines, the generator, the
// log, the scene singletons and the platform services. Tests make a fresh one per test; only one
// exists at a time on each thread, and it is reached through Current(), so battles can be
// simulated side by side on several threads.
class World {
public:
    explicit World(std::uint32_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Inline: the battle asks for its clock and managers thousands of times a frame.
    static World& Current()
    {
        assert(current && "no World exists");
        return *current;
    }
    static bool HasCurrent() { return current != nullptr; }

    TimeState time;
    RoutineScheduler routines{*this};
    Random random;
    Logger log;
    WallClock clock{time};

    // Scene objects.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object); // at the end of the frame
    void DontDestroyOnLoad(GameObject* object);
    GameObject& SceneRoot() { return *sceneRoot; }
    GameObject& PersistentRoot() { return *persistentRoot; }
    // An active object by name, or by path from the top ("Canvas/PanelShop/ButtonClose").
    GameObject* Find(std::string_view nameOrPath) const;
    // The same, active or not.
    GameObject* FindIncludingInactive(std::string_view nameOrPath) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (GameObject* root : {sceneRoot.get(), persistentRoot.get()})
            if (T* found = root->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> all = sceneRoot->GetComponentsInChildren<T>(includeInactive);
        for (T* t : persistentRoot->GetComponentsInChildren<T>(includeInactive))
            all.push_back(t);
        return all;
    }

    // Scenes are built by registered functions; loading replaces every object not kept alive.
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool LoadScene(const std::string& name); // during a frame, at its end
    const std::string& ActiveSceneName() const { return activeScene; }
    // A scene has been built and none is being built now: what it lacks, it lacks.
    bool SceneComplete() const { return !activeScene.empty() && !buildingScene; }
    Event<const std::string&> sceneLoaded;

    // Templates instantiated by resource path ("Unit", "MapParts/Tower").
    using TemplateFactory = std::function<GameObject*(World&, GameObject* parent)>;
    void RegisterTemplate(const std::string& path, TemplateFactory factory);
    bool HasTemplate(const std::string& path) const;
    GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

    // Scene singletons, one slot per type. A type learns its slot number once, on its first use
    // in the process; every world keeps its own slots under those numbers.
    struct SingletonSlot {
        Component* instance = nullptr;
        bool isDestroyed = false;
    };
    template <typename T>
    static std::size_t SingletonNumber()
    {
        static const std::size_t number = NewSingletonNumber();
        return number;
    }
    // The battle asks for its managers thousands of times a frame: a slot is a plain index.
    static constexpr std::size_t MostSingletonTypes = 64;
    SingletonSlot& Singleton(std::size_t number) { return singletons[number]; }

    // The run's copy of a class-level value (RunValue), made from initial on first use.
    template <typename T>
    T& RunState(const void* key, const T& initial)
    {
        std::shared_ptr<void>& slot = runState[key];
        if (!slot)
            slot = std::make_shared<T>(initial);
        return *static_cast<T*>(slot.get());
    }

    // Platform services, owned by the world and destroyed after every scene object, in the reverse
    // order they were set: a service may use those set before it.
    template <typename T>
    T* Service() const
    {
        auto it = services.find(typeid(T));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <typename T>
    T& SetService(std::unique_ptr<T> service)
    {
        T& ref = *service;
        std::erase(serviceOrder, std::type_index(typeid(T)));
        serviceOrder.emplace_back(typeid(T));
        services[typeid(T)] = std::shared_ptr<void>(std::move(service));
        return ref;
    }

    void AddSystem(std::unique_ptr<FrameSystem> system);
    // The system of type T, made (from this world) and added on first use.
    template <typename T>
    T& SystemOrAdd()
    {
        if (T* existing = System<T>())
            return *existing;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        AddSystem(std::move(created));
        return ref;
    }
    // The first system of type T, or nullptr. Asked for many times a frame (input, by every
    // behaviour that reads a key), so each type's answer is kept; systems are only ever added,
    // so only those added since the last look need one.
    template <typename T>
    T* System() const
    {
        static const std::size_t number = NewSystemNumber();
        if (number >= systemLookups.size())
            systemLookups.resize(number + 1);
        SystemLookup& lookup = systemLookups[number];
        for (; !lookup.found && lookup.seen < systems.size(); ++lookup.seen)
            lookup.found = dynamic_cast<T*>(systems[lookup.seen].get());
        return static_cast<T*>(lookup.found);
    }

    // One frame of the given length; the window's loop feeds it whole fixed steps.
    void Step(float realSeconds);
    void Render();
    bool InFrame() const { return inFrame; }

    // Application events, delivered to every active component and to the events below.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    Event<bool> applicationPause;
    Event<bool> applicationFocus;
    Event<> applicationQuit;

private:
    friend class Component;
    friend class GameObject;
    // Every enabled component in tree order.
    template <typename Fn>
    void ForEachEnabled(Fn&& fn);
    // Marks an object for the next ProcessDestroys; false when it goes already or cannot go.
    bool RequestDestroy(GameObject* object);
    void ProcessDestroys();
    void BuildScene(const std::string& name);

    static thread_local World* current;
    std::unique_ptr<GameObject> sceneRoot = std::make_unique<GameObject>(*this, "");
    std::unique_ptr<GameObject> persistentRoot = std::make_unique<GameObject>(*this, "");
    PhaseLists phases{*persistentRoot, *sceneRoot};
    std::vector<GameObject*> pendingDestroy;
    std::map<std::string, SceneBuilder> scenes;
    std::map<std::string, TemplateFactory> templates;
    std::string activeScene;
    std::string pendingScene;
    static std::size_t NewSingletonNumber();
    std::array<SingletonSlot, MostSingletonTypes> singletons{};
    std::unordered_map<const void*, std::shared_ptr<void>> runState;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::type_index> serviceOrder;
    std::vector<std::unique_ptr<FrameSystem>> systems;
    struct SystemLookup {
        void* found = nullptr; // as the T* it was found as
        std::size_t seen = 0; // systems looked at
    };
    static std::size_t NewSystemNumber();
    mutable std::vector<SystemLookup> systemLookups; // by type number
    std::deque<std::vector<GameObject*>> walkStacks; // a deque: a nested walk leaves the outer stack in place
    std::size_t walkDepth = 0;
    bool inFrame = false;
    bool buildingScene = false;
    bool quitRequested = false;
};
