/*
 * Declares the per-world owner of running tweens, which Tween starts and TweenHandle addresses by
 * id. A handle holds no pointer to an entry, so it may outlive its tween.
 */
#pragma once
#include "engine/core/World.h"
#include "engine/tween/Ease.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

// Advances every tween of the world once a frame, after LateUpdate. Made on first use.
class TweenSystem : public FrameSystem {
public:
    using Values = std::array<float, 3>;

    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    static TweenSystem& Of(World& world);

    std::uint64_t Start(GameObject& target, Values from, Values to, float seconds, Ease ease,
                        std::function<void(const Values&)> apply);
    void Kill(std::uint64_t id);
    void KillTarget(const GameObject* target);
    bool IsActive(std::uint64_t id) const;
    void SetOnComplete(std::uint64_t id, std::function<void()> call);
    void SetUnscaled(std::uint64_t id);
    std::size_t ActiveCount() const;

    void AfterLateUpdate() override;

private:
    struct Entry;
    Entry* Find(std::uint64_t id) const;

    World& world;
    // Held by pointer so that an entry keeps its address while the list grows during a pass. The
    // order is the order of starting.
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
};
