#pragma once
#include <optional>
#include <string>
#include <vector>

// Stored records that this run must not overwrite, because they were not safely set aside: text
// that could not be read and whose backup failed (the backup is retried before every save), and
// records the store could not hand over at all (kept as they are for the whole run; the next
// start reads them again). While any is held the game says so in the log and on screen (UnsavedProgress).
class HeldRecords {
public:
    void HoldUnreachable(const std::string& key, const std::string& problem);
    void HoldUnreadable(const std::string& key, const std::string& text, const std::string& problem);

    // Retries the backups still owed; true when the key may be written.
    bool MayWrite(const std::string& key);
    bool Any() const { return !held.empty(); }
    // The stored records are gone (a reset deleted them): nothing is left to protect.
    void Clear();

private:
    struct Held {
        std::string key;
        std::optional<std::string> text; // the unreadable text still to set aside
        std::string problem;
    };

    void Hold(Held record, const std::string& logLine);
    void ReportUnsaved() const;

    std::vector<Held> held;
};
