#pragma once
#include "engine/core/Event.h"

#include <mutex>
#include <utility>

// An event of the ad network: raised on the network's thread while handlers are added and
// removed from the main thread, so it is the engine's Event behind a lock. A raise runs a copy of
// the handlers without the lock held, so a handler may add or remove handlers; one removed while
// the event is being raised may still hear that raise.
template <typename... Args>
class AdEvent {
public:
    using Handler = typename Event<Args...>::Handler;
    using Token = typename Event<Args...>::Token;

    Token Add(Handler handler)
    {
        std::lock_guard lock(mutex);
        return event.Add(std::move(handler));
    }

    void Remove(Token token)
    {
        std::lock_guard lock(mutex);
        event.Remove(token);
    }

    void Invoke(Args... args) const
    {
        Event<Args...> snapshot;
        {
            std::lock_guard lock(mutex);
            snapshot = event;
        }
        snapshot.Invoke(args...);
    }

private:
    mutable std::mutex mutex;
    Event<Args...> event;
};
