#include "progress/ProgressStore.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "common/DateTime.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

KeyValueStore* Store()
{
    KeyValueStore* store = World::Current().Service<KeyValueStore>();
    if (!store)
        Log::Warning("[Progress] No key-value store: the progress is neither loaded nor saved");
    return store;
}

// Runs one store operation; a failure becomes an error line naming what was being done.
void Attempt(const char* what, const std::function<void(KeyValueStore&)>& operation)
{
    KeyValueStore* store = Store();
    if (!store)
        return;
    try {
        operation(*store);
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("[Progress] ") + what + " failed: " + error.what());
    }
}

std::string CompactTimestamp(const DateTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute(), time.Second());
    return text;
}

} // namespace

std::optional<std::string> ProgressStore::Read(const std::string& key)
{
    std::optional<std::string> text;
    Attempt(("Reading \"" + key + "\"").c_str(), [&](KeyValueStore& store) {
        if (store.HasKey(key))
            text = store.GetString(key);
    });
    return text;
}

void ProgressStore::Write(const std::vector<std::pair<std::string, std::string>>& values)
{
    Attempt("Saving the progress", [&](KeyValueStore& store) { store.SetMany(values); });
}

void ProgressStore::Flush()
{
    Attempt("Flushing the store", [](KeyValueStore& store) { store.Flush(); });
}

void ProgressStore::DeleteAll()
{
    Attempt("Deleting the stored progress", [](KeyValueStore& store) { store.DeleteAll(); });
}

void ProgressStore::KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem)
{
    Attempt(("Keeping the unreadable \"" + key + "\"").c_str(), [&](KeyValueStore& store) {
        const std::string base = key + "+unreadable-" + CompactTimestamp(DateTime::Now());
        std::string backup = base;
        for (int n = 2; store.HasKey(backup); ++n)
            backup = base + "-" + std::to_string(n);
        store.SetString(backup, text);
        Log::Error("[Progress] The stored record \"" + key + "\" could not be read (" + problem +
                   "); it is kept as \"" + backup + "\" and a fresh record is used instead");
    });
}
