#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

// Opens links in the system's handler (xdg-open). The program is started directly with the link
// as its one argument, never through a shell, and only web and mail links are passed on.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False, with a logged error, for a refused link or a program that cannot be started.
    bool Open(const std::string& url);
    // http://, https:// or mailto: with something after it, and no blanks or control characters.
    static bool IsAllowed(std::string_view url);

    // Record only: links are checked and counted but nothing is started (tests).
    void SetRecordOnly(bool value) { recordOnly = value; }
    int OpenedCount() const { return static_cast<int>(opened.size()); }
    const std::vector<std::string>& Opened() const { return opened; }

    // Collects the handlers that have finished, logging one that could not open its link; each
    // Open does it first. Never waits.
    void ReapFinished();

private:
    std::string program;
    bool recordOnly = false;
    std::vector<std::string> opened;
    std::vector<std::pair<pid_t, std::string>> children; // handlers still running, with their link
};
