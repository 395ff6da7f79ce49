/*
 * Keeps the running tweens and advances them once a frame, after the late updates. Start appends
 * an entry with its own id, and the other calls find entries by that id or by target. Killing only
 * marks an entry; AfterLateUpdate skips marked ones and erases them at its end, so a kill from
 * inside a callback never disturbs the loop.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/tween/TweenLink.h"

#include <tweeny/tweeny.h>

#include <algorithm>

struct TweenSystem::Entry {
    std::uint64_t id;
    const GameObject* target;
    tweeny::tween<float, float, float> curve;
    float seconds;
    float elapsed = 0.0f;
    bool unscaled = false;
    bool killed = false;
    std::function<void(const Values&)> apply;
    std::function<void()> onComplete;
};

namespace {

tweeny::tween<float, float, float> Curve(const TweenSystem::Values& a, const TweenSystem::Values& b, Ease ease)
{
    // The duration is nominal, since the curve is sought by a fraction from 0 to 1; real time is
    // kept in Entry::elapsed.
    auto t = tweeny::from(a[0], a[1], a[2]).to(b[0], b[1], b[2]).during(1000u);
    switch (ease) {
    case Ease::Linear:
        t.via(tweeny::easing::linear);
        break;
    case Ease::InQuad:
        t.via(tweeny::easing::quadraticIn);
        break;
    case Ease::OutQuad:
        t.via(tweeny::easing::quadraticOut);
        break;
    case Ease::InOutQuad:
        t.via(tweeny::easing::quadraticInOut);
        break;
    case Ease::OutCubic:
        t.via(tweeny::easing::cubicOut);
        break;
    case Ease::InOutSine:
        t.via(tweeny::easing::sinusoidalInOut);
        break;
    case Ease::OutBack:
        t.via(tweeny::easing::backOut);
        break;
    case Ease::OutBounce:
        t.via(tweeny::easing::bounceOut);
        break;
    case Ease::OutElastic:
        t.via(tweeny::easing::elasticOut);
        break;
    }
    return t;
}

}

TweenSystem::TweenSystem(World& world) : world(world) { }

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Of(World& world) { return world.SystemOrAdd<TweenSystem>(); }

std::uint64_t TweenSystem::Start(GameObject& target, Values from, Values to, float seconds, Ease ease,
                                 std::function<void(const Values&)> apply)
{
    // One link serves all tweens of the object.
    if (!target.GetComponent<TweenLink>())
        target.AddComponent<TweenLink>();
    // A negative duration becomes 0, which finishes at the first update.
    auto entry = std::make_unique<Entry>(Entry{
        ++lastId, &target, Curve(from, to, ease), std::max(0.0f, seconds), 0.0f, false, false, std::move(apply), {}});
    entries.push_back(std::move(entry));
    return lastId;
}

TweenSystem::Entry* TweenSystem::Find(std::uint64_t id) const
{
    // Killed entries stay in the list until the end of the update, so they are passed over here
    // and their handles go inert at once.
    for (const auto& e : entries)
        if (e->id == id && !e->killed)
            return e.get();
    return nullptr;
}

void TweenSystem::Kill(std::uint64_t id)
{
    if (Entry* e = Find(id))
        e->killed = true;
}

void TweenSystem::KillTarget(const GameObject* target)
{
    for (auto& e : entries)
        if (e->target == target)
            e->killed = true;
}

bool TweenSystem::IsActive(std::uint64_t id) const { return Find(id) != nullptr; }

void TweenSystem::SetOnComplete(std::uint64_t id, std::function<void()> call)
{
    if (Entry* e = Find(id))
        e->onComplete = std::move(call);
}

void TweenSystem::SetUnscaled(std::uint64_t id)
{
    if (Entry* e = Find(id))
        e->unscaled = true;
}

std::size_t TweenSystem::ActiveCount() const
{
    return std::size_t(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->killed; }));
}

void TweenSystem::AfterLateUpdate()
{
    // By index: completion calls may start new tweens.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries are allocated one by one, so this reference holds even when a callback starts a
        // tween and the vector grows. A tween started that way is reached by this same loop and
        // gets this frame's time too.
        Entry& e = *entries[i];
        if (e.killed)
            continue;
        e.elapsed += e.unscaled ? world.time.unscaledDeltaTime : world.time.deltaTime;
        // Tests for zero before dividing. An overshoot is cut to the end: 0.55 s of a 0.5 s tween
        // gives 1, not 1.1.
        const float progress = e.seconds <= 0.0f ? 1.0f : std::min(1.0f, e.elapsed / e.seconds);
        // The flag keeps tweeny from running its own callbacks; the value is handed on by apply.
        const auto values = e.curve.seek(progress, true);
        e.apply({values[0], values[1], values[2]});
        if (progress >= 1.0f) {
            // Marked before the completion call, so that call already sees the tween as inactive.
            e.killed = true;
            if (std::function<void()> done = std::move(e.onComplete))
                done();
        }
    }
    std::erase_if(entries, [](const auto& e) { return e->killed; });
}
