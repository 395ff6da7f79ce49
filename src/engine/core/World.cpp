#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <atomic>
#include <stdexcept>

thread_local World* World::current = nullptr;

World::World(std::uint32_t seed) : random(seed)
{
    if (current)
        throw std::logic_error("only one World may exist at a time on a thread");
    current = this;
    Time::current = &time;
    sceneRoot->isSceneRoot = true;
    persistentRoot->isSceneRoot = true;
}

World::~World()
{
    // Every component hears OnDisable and OnDestroy while all objects are still alive.
    phases.ShapeChanging();
    for (GameObject* root : {sceneRoot.get(), persistentRoot.get()}) {
        root->DisableForDestroy();
        root->SendDestroy();
    }
    sceneRoot.reset();
    persistentRoot.reset();
    // Services may hold on to frame systems (the HTTP client posts to the dispatcher), so they go first.
    for (auto it = serviceOrder.rbegin(); it != serviceOrder.rend(); ++it)
        services.erase(*it);
    systemLookups.clear();
    systems.clear();
    current = nullptr;
    Time::current = nullptr;
}

std::size_t World::NewSingletonNumber()
{
    static std::atomic<std::size_t> next{0};
    const std::size_t number = next++;
    if (number >= MostSingletonTypes)
        throw std::logic_error("more scene singleton types than World::MostSingletonTypes");
    return number;
}

std::size_t World::NewSystemNumber()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent)
{
    GameObject* holder = parent ? parent : sceneRoot.get();
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    holder->Adopt(std::move(object));
    return raw;
}

void World::Destroy(GameObject* object)
{
    if (RequestDestroy(object) && !inFrame)
        ProcessDestroys();
}

bool World::RequestDestroy(GameObject* object)
{
    if (!object || object->destroyRequested || object->isSceneRoot)
        return false;
    object->destroyRequested = true;
    pendingDestroy.push_back(object);
    return true;
}

void World::ProcessDestroys()
{
    while (!pendingDestroy.empty()) {
        std::vector<GameObject*> batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        // An object whose ancestor goes too is destroyed with it.
        std::erase_if(batch, [](GameObject* o) {
            for (GameObject* p = o->parentObject; p; p = p->parentObject)
                if (p->destroyRequested)
                    return true;
            return false;
        });
        // They leave the tree: the lists are made again rather than edited for each component.
        phases.ShapeChanging();
        for (GameObject* object : batch) {
            object->DisableForDestroy();
            object->SendDestroy();
        }
        for (GameObject* object : batch)
            object->parentObject->DetachChild(object);
    }
}

void World::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    // Climbs to the topmost object, so the entire tree the object belongs to is kept, not just the
    // object itself.
    while (object->parent())
        object = object->parent();
    object->SetParent(persistentRoot.get(), true);
}

namespace {
// Searches depth first, testing a child's own name before its descendants; root itself is not
// compared. Without includeInactive, an inactive child hides everything beneath it.
GameObject* FindByName(GameObject* root, std::string_view name, bool includeInactive)
{
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        GameObject* child = root->Child(i);
        if (!includeInactive && !child->activeSelf())
            continue;
        if (child->name == name)
            return child;
        if (GameObject* found = FindByName(child, name, includeInactive))
            return found;
    }
    return nullptr;
}
}

GameObject* World::FindIncludingInactive(std::string_view nameOrPath) const
{
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (GameObject* root : {sceneRoot.get(), persistentRoot.get()}) {
        GameObject* found = isPath ? root->Find(nameOrPath) : FindByName(root, nameOrPath, true);
        if (found)
            return found;
    }
    return nullptr;
}

GameObject* World::Find(std::string_view nameOrPath) const
{
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* root : {sceneRoot.get(), persistentRoot.get()})
            if (GameObject* found = FindByName(root, nameOrPath, false))
                return found;
        return nullptr;
    }
    for (GameObject* root : {sceneRoot.get(), persistentRoot.get()}) {
        GameObject* found = root->Find(nameOrPath);
        // A path can lead to an inactive object, so activity is checked afterwards; if the scene's
        // match is inactive, the persistent tree is still tried.
        if (found && found->activeInHierarchy())
            return found;
    }
    return nullptr;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes[name] = std::move(builder); }

bool World::LoadScene(const std::string& name)
{
    if (!scenes.contains(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
        return false;
    }
    // Only one name is held, so a later request replaces an earlier one. The caller gets true even
    // though the scene is not built yet.
    if (inFrame || buildingScene)
        pendingScene = name;
    else
        BuildScene(name);
    return true;
}

void World::BuildScene(const std::string& name)
{
    // The whole scene goes in one batch: every object is disabled before any is freed, so a
    // behaviour may still let go of what it holds on another root object.
    for (std::size_t i = 0; i < sceneRoot->ChildCount(); ++i)
        RequestDestroy(sceneRoot->Child(i));
    ProcessDestroys();
    activeScene = name;
    buildingScene = true;
    scenes[name](*this);
    buildingScene = false;
    sceneLoaded.Invoke(name);
    // A builder that asks for another scene gets it once its own is complete.
    if (!pendingScene.empty())
        BuildScene(std::exchange(pendingScene, {}));
}

void World::RegisterTemplate(const std::string& path, TemplateFactory factory) { templates[path] = std::move(factory); }

bool World::HasTemplate(const std::string& path) const { return templates.contains(path); }

GameObject* World::Instantiate(const std::string& path, GameObject* parent)
{
    auto it = templates.find(path);
    if (it == templates.end())
        return nullptr;
    return it->second(*this, parent);
}

void World::AddSystem(std::unique_ptr<FrameSystem> system) { systems.push_back(std::move(system)); }

template <typename Fn>
void World::ForEachEnabled(Fn&& fn)
{
    // A walk may start another (a component that quits the game from its Update), so each depth
    // of nesting has its own stack, kept from frame to frame so that a frame allocates nothing.
    if (walkDepth == walkStacks.size())
        walkStacks.emplace_back();
    std::vector<GameObject*>& stack = walkStacks[walkDepth];
    stack.clear();
    ++walkDepth;
    struct Nesting {
        std::size_t& depth;
        ~Nesting() { --depth; }
    } nesting{walkDepth};
    for (GameObject* root : {persistentRoot.get(), sceneRoot.get()}) {
        stack.push_back(root);
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            // Checked when the object's turn comes: what runs before it may still change it.
            if (!object->activeFlag)
                continue;
            for (std::size_t i = 0; i < object->components.size(); ++i) {
                Component& c = *object->components[i];
                if (c.lifecycleEnabled)
                    fn(c);
            }
            for (std::size_t i = object->children.size(); i-- > 0;)
                stack.push_back(object->children[i].get());
        }
    }
}

void World::Step(float realSeconds)
{
    inFrame = true;
    time.Advance(realSeconds);
    // By index: a system may be added while the others run (the first tween or sprite of a frame).
    for (std::size_t i = 0; i < systems.size(); ++i)
        systems[i]->BeforeUpdate();
    phases.Walk(StartPhase, [](Component& c) {
        if (!c.started) {
            c.started = true;
            c.world().phases.Started(c);
            c.Start();
        }
    });
    phases.Walk(UpdatePhase, [](Component& c) {
        if (c.started && c.updates && !c.updateIdle)
            c.Update();
    });
    routines.Tick();
    phases.Walk(LateUpdatePhase, [](Component& c) {
        if (c.started && c.lateUpdates)
            c.LateUpdate();
    });
    for (std::size_t i = 0; i < systems.size(); ++i)
        systems[i]->AfterLateUpdate();
    inFrame = false;
    ProcessDestroys();
    if (!pendingScene.empty())
        BuildScene(std::exchange(pendingScene, {}));
}

void World::Render()
{
    for (std::size_t i = 0; i < systems.size(); ++i)
        systems[i]->Render();
}

void World::SendApplicationPause(bool paused)
{
    ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
    applicationPause.Invoke(paused);
}

void World::SendApplicationFocus(bool focused)
{
    ForEachEnabled([focused](Component& c) { c.OnApplicationFocus(focused); });
    applicationFocus.Invoke(focused);
}

void World::Quit()
{
    if (quitRequested)
        return;
    // Set before the walk, so a Quit called from OnApplicationQuit returns at once instead of
    // notifying everyone again.
    quitRequested = true;
    ForEachEnabled([](Component& c) { c.OnApplicationQuit(); });
    applicationQuit.Invoke();
}
