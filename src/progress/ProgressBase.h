#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/HeldRecords.h"
#include "progress/PersistedField.h"
#include "progress/ProgressStore.h"
#include "progress/UnsavedProgress.h"
#include "progress/XmlError.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// The persistence every progress class shares. T lists its persisted fields, in order, in
// `static const std::vector<PersistedField<T>>& PersistedFields()`; each is stored as the XML
// text of its record under its own key. The singleton lives on a scene object named "Progress"
// that survives scene loads, and saves itself whenever a scene has loaded, the application
// pauses or resumes, and when it quits (then the store is flushed too). There is no dirty
// tracking: every save rewrites every field, in one transaction. A stored record that was not
// safely set aside is never saved over (HeldRecords).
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
        created->CheckLoadedValues();
        created->SetupStartingProgressData();
        return *created;
    }

    static T& GetInstance() { return instance(); }

    // Called once, right after the first load: brings stored values into the ranges their
    // uses need.
    virtual void CheckLoadedValues() { }
    // Called once, after CheckLoadedValues.
    virtual void SetupStartingProgressData() { }

    static void LoadAllFields(T& _instance)
    {
        for (const Field& field : T::PersistedFields())
            LoadField(field, _instance);
    }

    // The stored record, or a fresh one when the key is absent. A record that cannot be read is
    // kept aside under a backup key and replaced by a fresh one, so the next save loses nothing;
    // until it is kept aside, it is not saved over.
    static void LoadField(const Field& field) { LoadField(field, instance()); }

    static void CreateDefaultField(const Field& field) { field.createDefault(instance()); }

    void SaveField(const Field& field) { WriteFields({&field}); }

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

    static void Save()
    {
        SaveWhere([](const Field&) { return true; });
    }

    // Why the last save left progress unsaved, or nothing when it wrote everything it was asked
    // to. Asks only a live progress: nothing is created for it.
    static std::optional<std::string> UnsavedProblem()
    {
        Component* live = Slot().instance;
        return live ? static_cast<T*>(live)->unsaved : std::nullopt;
    }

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

    // The stored records are gone (a reset deleted them), so none is held back any more.
    void ReleaseHeldRecords() { held.Clear(); }

private:
    static World::SingletonSlot& Slot() { return World::Current().Singleton(World::SingletonNumber<T>()); }
    T& Self() { return static_cast<T&>(*this); }

    static void LoadField(const Field& field, T& target)
    {
        HeldRecords& held = static_cast<ProgressBase&>(target).held;
        const ProgressStore::Stored stored = ProgressStore::Read(field.key);
        switch (stored.state) {
        case ProgressStore::Stored::State::Absent:
            field.createDefault(target);
            return;
        case ProgressStore::Stored::State::Unreachable:
            field.createDefault(target);
            held.HoldUnreachable(field.key, stored.problem);
            return;
        case ProgressStore::Stored::State::Present:
            break;
        }
        try {
            field.deserialize(target, stored.text);
        } catch (const XmlError& error) {
            field.createDefault(target);
            if (!ProgressStore::KeepUnreadable(field.key, stored.text, error.what()))
                held.HoldUnreadable(field.key, stored.text, error.what());
        }
    }

    template <typename Predicate>
    static void SaveWhere(Predicate wanted)
    {
        std::vector<const Field*> fields;
        for (const Field& field : T::PersistedFields())
            if (wanted(field))
                fields.push_back(&field);
        instance().WriteFields(fields);
    }

    // Writes the fields that may be written in one transaction and notes what was left unsaved.
    void WriteFields(const std::vector<const Field*>& fields)
    {
        std::vector<std::pair<std::string, std::string>> values;
        std::string withheld;
        for (const Field* field : fields) {
            if (held.MayWrite(field->key))
                values.push_back({field->key, field->serialize(Self())});
            else
                withheld += (withheld.empty() ? "\"" : ", \"") + field->key + "\"";
        }
        unsaved.reset();
        const bool written = values.empty() || ProgressStore::Write(values);
        if (!written)
            unsaved = "the store refused the save";
        else if (!withheld.empty())
            unsaved = "the stored " + withheld + " could not be read or set aside, so it was not saved over";
        // The player sees a refused save at once, and sees it go once a save gets through.
        if (!values.empty())
            UnsavedProgress::Of(World::Current()).SetLastSaveFailed(!written);
    }

    void SubscribeSaveTriggers()
    {
        World& world = World::Current();
        sceneLoadedToken = world.sceneLoaded.Add([](const std::string&) { Save(); });
        // Pausing and resuming alike: the flag is not looked at.
        pauseToken = world.applicationPause.Add([](bool) { Save(); });
        quitToken = world.applicationQuit.Add([] {
            Save();
            if (!ProgressStore::Flush()) {
                instance().unsaved = "the store could not be flushed to disk";
                UnsavedProgress::Of(World::Current()).SetLastSaveFailed(true);
            }
        });
    }

    HeldRecords held;
    std::optional<std::string> unsaved;
    typename Event<const std::string&>::Token sceneLoadedToken = 0;
    typename Event<bool>::Token pauseToken = 0;
    typename Event<>::Token quitToken = 0;
};
