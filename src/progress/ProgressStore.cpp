/*
 * Each operation runs as a lambda through Attempt, which finds the world's store, catches a
 * std::runtime_error, logs it and hands back its message. The public methods turn that message
 * into a bool or a Stored state. In a world without a store there is no message, so Read answers
 * Absent and the bool methods answer true with nothing done.
 */
#include "progress/ProgressStore.h"

#include "common/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "progress/SetAsideRecords.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

KeyValueStore* Store()
{
    KeyValueStore* store = World::Current().Service<KeyValueStore>();
    if (!store)
        Log::Warning("[Progress] No key-value store: the progress is neither loaded nor saved");
    return store;
}

// Runs one store operation; a failure becomes an error line naming what was being done, and the
// message is handed back. A world without a store (a simulation) neither loads nor saves, and
// that is no failure.
std::optional<std::string> Attempt(const std::string& what, const std::function<void(KeyValueStore&)>& operation)
{
    KeyValueStore* store = Store();
    if (!store)
        return std::nullopt;
    try {
        operation(*store);
    } catch (const std::runtime_error& error) {
        Log::Error("[Progress] " + what + " failed: " + error.what());
        return error.what();
    }
    return std::nullopt;
}

} // namespace

ProgressStore::Stored ProgressStore::Read(const std::string& key)
{
    Stored stored;
    // The lambda fills the local Stored by reference; Attempt has finished with it before the
    // return.
    const std::optional<std::string> failure = Attempt("Reading \"" + key + "\"", [&](KeyValueStore& store) {
        // Asking first keeps a missing key (Absent) apart from a key that holds empty text
        // (Present).
        if (store.HasKey(key)) {
            stored.text = store.GetString(key);
            stored.state = Stored::State::Present;
        }
    });
    if (failure) {
        // A store that threw is told apart from one without the key, so a caller need not take a
        // failed read for a fresh start.
        stored.state = Stored::State::Unreachable;
        stored.problem = *failure;
    }
    return stored;
}

bool ProgressStore::Write(const std::vector<std::pair<std::string, std::string>>& values)
{
    return !Attempt("Saving the progress", [&](KeyValueStore& store) { store.SetMany(values); });
}

bool ProgressStore::Flush()
{
    return !Attempt("Flushing the store", [](KeyValueStore& store) { store.Flush(); });
}

bool ProgressStore::DeleteAll()
{
    return !Attempt("Deleting the stored progress", [](KeyValueStore& store) { store.DeleteAll(); });
}

bool ProgressStore::KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem)
{
    return !Attempt("Keeping the unreadable \"" + key + "\"", [&](KeyValueStore& store) {
        const std::string base = key + "+unreadable-" + DateTime::Now().ToCompactString();
        std::string backup = base;
        // A taken name gets a number: base, then base-2, base-3, until one is free, so an earlier
        // backup is not overwritten.
        for (int n = 2; store.HasKey(backup); ++n)
            backup = base + "-" + std::to_string(n);
        // The write comes first: if it throws, neither the log line nor the set-aside list claims
        // a backup that does not exist.
        store.SetString(backup, text);
        Log::Error("[Progress] The stored record \"" + key + "\" could not be read (" + problem +
                   "); it is kept as \"" + backup + "\" and a fresh record is used instead");
        SetAsideRecords::Of(World::Current()).Add({key, backup, store.path()});
    });
}
