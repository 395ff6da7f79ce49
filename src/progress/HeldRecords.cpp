/*
 * Keeps a list of the store keys whose records could not be read, and blocks writes to each until
 * its text has been backed up or the list is cleared. Loading adds entries through Hold, and
 * saving asks MayWrite about a key before it writes there. Every change to the list ends in
 * ReportUnsaved, so the notice to the player follows whether the list is empty.
 */
#include "progress/HeldRecords.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/ProgressStore.h"
#include "progress/UnsavedProgress.h"

#include <algorithm>

void HeldRecords::HoldUnreachable(const std::string& key, const std::string& problem)
{
    Hold({key, std::nullopt, problem}, "[Progress] The stored record \"" + key +
                                           "\" could not be read from the store (" + problem +
                                           "); it is not saved over in this run");
}

void HeldRecords::HoldUnreadable(const std::string& key, const std::string& text, const std::string& problem)
{
    Hold({key, text, problem}, "[Progress] The unreadable record \"" + key +
                                   "\" could not be set aside; it is not saved over until it is (retried before "
                                   "every save)");
}

void HeldRecords::Hold(Held record, const std::string& logLine)
{
    Log::Error(logLine);
    held.push_back(std::move(record));
    ReportUnsaved();
}

bool HeldRecords::MayWrite(const std::string& key)
{
    const auto found = std::ranges::find(held, key, &Held::key);
    if (found == held.end())
        return true;
    // An entry without text has nothing to back up, so its key stays blocked until Clear. Testing
    // for the text first also keeps the dereference valid.
    if (!found->text || !ProgressStore::KeepUnreadable(key, *found->text, found->problem))
        return false;
    held.erase(found);
    ReportUnsaved();
    return true;
}

void HeldRecords::Clear()
{
    held.clear();
    ReportUnsaved();
}

void HeldRecords::ReportUnsaved() const { UnsavedProgress::Of(World::Current()).SetHeld(!held.empty()); }
