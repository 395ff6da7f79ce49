/*
 * Checks a link, starts the handler program on it and later collects that process. Open refuses
 * whatever IsAllowed rejects before any process exists, then collects finished handlers, spawns a
 * new one and remembers its pid with the link. ReapFinished uses those pairs to tell which link
 * failed. Nothing here blocks on a child, so a failure is reported at the next Open, an explicit
 * ReapFinished or destruction.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {
// Takes an unsigned char so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
// count as controls.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7f; }

// A text shorter than length gives a shorter prefix, since substr stops at the end.
std::string LowerPrefix(std::string_view text, std::size_t length)
{
    std::string prefix(text.substr(0, length));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return prefix;
}

// A refused link may hold anything; keep it to one readable log line.
std::string Printable(std::string_view text)
{
    std::string printable(text.substr(0, 200));
    std::replace_if(
        printable.begin(), printable.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
    return printable;
}
}

UrlOpener::UrlOpener(std::string program) : program(std::move(program)) { }

// Does not wait: a handler still running here carries on by itself.
UrlOpener::~UrlOpener() { ReapFinished(); }

bool UrlOpener::IsAllowed(std::string_view url)
{
    if (std::any_of(url.begin(), url.end(), IsBlankOrControl))
        return false;
    // The size test demands something after the scheme: "mailto:" alone has 7 characters and is
    // refused, "mailto:a" has 8 and passes.
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (url.size() > scheme.size() && LowerPrefix(url, scheme.size()) == scheme)
            return true;
    return false;
}

bool UrlOpener::Open(const std::string& url)
{
    if (!IsAllowed(url)) {
        Log::Error("[URL] Refused to open '" + Printable(url) + "': only http, https and mailto links are opened");
        return false;
    }
    ReapFinished();
    if (!recordOnly) {
        // The argument array needs writable char pointers, so the const link is copied first.
        std::string argument = url;
        char* arguments[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        // posix_spawnp returns the error number itself, which is why strerror gets this result and
        // not errno.
        const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
        if (failed) {
            Log::Error("[URL] Cannot start " + program + ": " + std::strerror(failed));
            return false;
        }
        children.emplace_back(child, url);
    }
    Log::Info("[URL] Opened '" + url + "'");
    opened.push_back(url);
    return true;
}

// The handler usually exits at once; collect it so no zombie is left, without ever waiting, and
// log one that could not open its link (no browser, no mail program).
void UrlOpener::ReapFinished()
{
    std::erase_if(children, [this](const std::pair<pid_t, std::string>& child) {
        int status = 0;
        // With WNOHANG the result is 0 while the child runs, its pid once it has ended and -1 on
        // an error; only 0 keeps the entry.
        const pid_t done = waitpid(child.first, &status, WNOHANG);
        if (done == child.first && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            Log::Error("[URL] " + program + " could not open '" + child.second + "' (exit status " +
                       std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
        return done != 0;
    });
}
