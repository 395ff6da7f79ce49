#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast callback. Handlers are removed by the token Add returned; raising with no handler
// is fine. Handlers added while raising run from the next raise on.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler)
    {
        Token token = ++lastToken;
        handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Remove(Token token)
    {
        std::erase_if(handlers, [token](const Entry& e) { return e.token == token; });
    }

    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }
    std::size_t Count() const { return handlers.size(); }

    void Invoke(Args... args) const
    {
        // A snapshot of shared handlers: handlers may add or remove others while this runs, and a
        // handler with state of its own (a mutable lambda) keeps that state between raises.
        std::vector<Entry> snapshot = handlers;
        for (const Entry& e : snapshot)
            (*e.handler)(args...);
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers;
    Token lastToken = 0;
};
