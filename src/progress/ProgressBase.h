#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/PersistedField.h"
#include "progress/ProgressStore.h"
#include "progress/XmlError.h"

#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// The persistence every progress class shares. T lists its persisted fields, in order, in
// `static const std::vector<PersistedField<T>>& PersistedFields()`; each is stored as the XML
// text of its record under its own key. The singleton lives on a scene object named "Progress"
// that survives scene loads, and saves itself whenever a scene has loaded, the application
// pauses or resumes, and when it quits (then the store is flushed too). There is no dirty
// tracking: every save rewrites every field, in one transaction.
template <typename T>
class ProgressBase : public Component {
public:
    using Field = PersistedField<T>;

    // The live singleton; the first use creates it, loads it and applies the start-up data.
    static T& instance()
    {
        if (Component* live = Slot().instance)
            return static_cast<T&>(*live);
        World& world = World::Current();
        GameObject* holder = world.CreateGameObject("Progress");
        world.DontDestroyOnLoad(holder);
        T* created = holder->template AddComponent<T>();
        // Registered before loading, so code that runs during the load finds it.
        Slot().instance = created;
        created->SubscribeSaveTriggers();
        LoadAllFields(*created);
        created->SetupStartingProgressData();
        return *created;
    }

    static T& GetInstance() { return instance(); }

    // Called once, right after the first load.
    virtual void SetupStartingProgressData() {}

    static void LoadAllFields(T& _instance)
    {
        for (const Field& field : T::PersistedFields())
            LoadField(field, _instance);
    }

    // The stored record, or a fresh one when the key is absent. A record that cannot be read is
    // kept aside under a backup key and replaced by a fresh one, so the next save loses nothing.
    static void LoadField(const Field& field) { LoadField(field, instance()); }

    static void CreateDefaultField(const Field& field) { field.createDefault(instance()); }

    void SaveField(const Field& field) { ProgressStore::Write({Entry(field)}); }

    // The first persisted field of that exact name; no match does nothing.
    void SaveField(std::string_view fieldName)
    {
        for (const Field& field : T::PersistedFields())
            if (field.name == fieldName) {
                SaveField(field);
                return;
            }
    }

    // Every record becomes a fresh default one; the store is not touched.
    void ClearAllFields()
    {
        for (const Field& field : T::PersistedFields())
            CreateDefaultField(field);
    }

    static void Save() { SaveWhere([](const Field&) { return true; }); }

    // Only the fields whose declared record type is exactly R.
    template <typename R>
    static void Save()
    {
        SaveWhere([](const Field& field) { return field.type == typeid(R); });
    }

protected:
    ProgressBase() = default;
    ~ProgressBase() override
    {
        World& world = World::Current();
        world.sceneLoaded.Remove(sceneLoadedToken);
        world.applicationPause.Remove(pauseToken);
        world.applicationQuit.Remove(quitToken);
        if (Slot().instance == this)
            Slot().instance = nullptr;
    }

private:
    static World::SingletonSlot& Slot() { return World::Current().Singleton(typeid(T)); }
    T& Self() { return static_cast<T&>(*this); }

    std::pair<std::string, std::string> Entry(const Field& field) { return {field.key, field.serialize(Self())}; }

    static void LoadField(const Field& field, T& target)
    {
        const std::optional<std::string> text = ProgressStore::Read(field.key);
        if (!text) {
            field.createDefault(target);
            return;
        }
        try {
            field.deserialize(target, *text);
        } catch (const XmlError& error) {
            ProgressStore::KeepUnreadable(field.key, *text, error.what());
            field.createDefault(target);
        }
    }

    template <typename Predicate>
    static void SaveWhere(Predicate wanted)
    {
        T& self = instance();
        std::vector<std::pair<std::string, std::string>> values;
        for (const Field& field : T::PersistedFields())
            if (wanted(field))
                values.push_back(self.Entry(field));
        if (!values.empty())
            ProgressStore::Write(values);
    }

    void SubscribeSaveTriggers()
    {
        World& world = World::Current();
        sceneLoadedToken = world.sceneLoaded.Add([](const std::string&) { Save(); });
        // Pausing and resuming alike: the flag is not looked at.
        pauseToken = world.applicationPause.Add([](bool) { Save(); });
        quitToken = world.applicationQuit.Add([] {
            Save();
            ProgressStore::Flush();
        });
    }

    typename Event<const std::string&>::Token sceneLoadedToken = 0;
    typename Event<bool>::Token pauseToken = 0;
    typename Event<>::Token quitToken = 0;
};
