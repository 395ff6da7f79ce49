#pragma once
#include <optional>
#include <string_view>

// The keys the game and its tools read.
enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
};

class KeyCodes {
public:
    // "F10", "Escape", "Return" (or "Enter"), "Space", "A", "7", "Left", ... in any case.
    static std::optional<KeyCode> FromName(std::string_view name);
    static std::string_view Name(KeyCode key);
};
