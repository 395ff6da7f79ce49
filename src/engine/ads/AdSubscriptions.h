#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The handlers one owner added to the events of one ad object, so they can all be taken off
// together when the object is replaced.
class AdSubscriptions {
public:
    AdSubscriptions() = default;
    AdSubscriptions(const AdSubscriptions&) = delete;
    AdSubscriptions& operator=(const AdSubscriptions&) = delete;
    ~AdSubscriptions() { Clear(); }

    // keepAlive is the ad object that holds the event, kept until the handler is removed.
    template <typename Event, typename Handler>
    void Add(std::shared_ptr<const void> keepAlive, Event& event, Handler handler)
    {
        const auto token = event.Add(std::move(handler));
        removals.push_back([keepAlive = std::move(keepAlive), &event, token] { event.Remove(token); });
    }

    void Clear()
    {
        for (auto& remove : removals)
            remove();
        removals.clear();
    }

private:
    std::vector<std::function<void()>> removals;
};
