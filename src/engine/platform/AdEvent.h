#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// An event of the ad network: raised on the network's thread while handlers are added and
// removed from the main thread, so unlike the engine's Event it locks. A handler runs without
// the lock held and may add or remove handlers; one removed while the event is being raised
// may still hear that raise.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler)
    {
        std::lock_guard lock(mutex);
        handlers.push_back({++lastToken, std::make_shared<Handler>(std::move(handler))});
        return lastToken;
    }

    void Remove(Token token)
    {
        std::lock_guard lock(mutex);
        std::erase_if(handlers, [token](const Entry& e) { return e.token == token; });
    }

    std::size_t Count() const
    {
        std::lock_guard lock(mutex);
        return handlers.size();
    }

    void Invoke(Args... args) const
    {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(mutex);
            snapshot = handlers;
        }
        for (const Entry& e : snapshot)
            (*e.handler)(args...);
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    mutable std::mutex mutex;
    std::vector<Entry> handlers;
    Token lastToken = 0;
};
