#pragma once
#include <cstdint>
#include <functional>

// Names a running tween. Handles of finished or killed tweens are inert.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id(id) { }

    bool IsActive() const;
    void Kill(); // stops where it is, without the completion call
    // Called once when the tween reaches its end.
    TweenHandle& OnComplete(std::function<void()> call);
    // Runs on the unscaled clock (through a pause).
    TweenHandle& Unscaled();

    explicit operator bool() const { return IsActive(); }

private:
    std::uint64_t id = 0;
};
