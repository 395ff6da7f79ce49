#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Puts the process into a POSIX time zone for the life of the object ("UTC-3:30" is written
// "ZZZ+3:30"), so offsets in the tests do not depend on the machine.
class LocalZone {
public:
    explicit LocalZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~LocalZone()
    {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> previous;
};
