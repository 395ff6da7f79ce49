#pragma once
#include <functional>

// Class-level flags are static members; each registers how to return to its start-up value,
// and every new world runs all of them so a test starts as a fresh launch would.
class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);
    static void RunAll();
};
