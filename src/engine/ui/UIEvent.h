#pragma once
#include "engine/core/Event.h"

#include <functional>

// The listeners of a widget (a button's clicks, a field's end of edit). Panels connect theirs
// when shown and take them off when hidden: by the token AddListener gave, or all at once.
template <typename... Args>
class UIEvent {
public:
    using Token = typename Event<Args...>::Token;

    Token AddListener(std::function<void(Args...)> listener) { return listeners.Add(std::move(listener)); }
    void RemoveListener(Token token) { listeners.Remove(token); }
    void RemoveAllListeners() { listeners.Clear(); }
    std::size_t ListenerCount() const { return listeners.Count(); }
    void Invoke(Args... args) const { listeners.Invoke(args...); }

private:
    Event<Args...> listeners;
};
