#pragma once
#include <atomic>

// Whether the internet counts as reachable. The desktop has no cheap honest probe, so it is
// reachable unless switched off (--offline, the Offline setting, or a test).
class Reachability {
public:
    explicit Reachability(bool reachable = true) : reachable(reachable) { }

    bool IsReachable() const { return reachable.load(); }
    void SetReachable(bool value) { reachable.store(value); }

private:
    std::atomic<bool> reachable;
};
