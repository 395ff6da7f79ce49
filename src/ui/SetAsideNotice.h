#pragma once
#include <string>

class World;

// The panel that tells the player a saved record could not be read and was kept aside, so that
// the fresh start it brings is not a surprise: which records, under which keys and in which file.
// It stays until the player presses OK; a record set aside later in the run shows it again.
// Follow() shows it with the world's SetAsideRecords from then on (and at once for those already
// kept).
class SetAsideNotice {
public:
    static constexpr const char* ObjectName = "CanvasSetAsideNotice";
    static constexpr const char* Message = "Part of your saved game could not be read, so the game starts afresh. "
                                           "Nothing is deleted: the old part is kept beside the save.";

    static void Follow(World& world);
    // Under the message: each record kept aside, under which key and in which file.
    static std::string Details(World& world);

private:
    static void Show(World& world);
};
