#pragma once
#include <filesystem>

// The data folder's private files (the save, the local scores, the device id) are readable by
// their owner only: the device id is the player's key on the score server.
class OwnerOnlyFile {
public:
    enum class Missing { Leave, Create };

    // Takes the group's and others' rights off the file, keeping the owner's (a file made read-only
    // stays so); a missing file is left alone or made empty with owner-only rights. Best effort:
    // a file that cannot be opened is left for its reader to report.
    static void Restrict(const std::filesystem::path& file, Missing missing);
};
