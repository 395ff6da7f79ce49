#pragma once
#include "engine/core/RunValue.h"

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class GameObject;

// The game's debug output. Log, LogWarning and LogError write only while IsDebug is on, which
// nothing in the game does; LogForce always writes. A context object is named after the message.
class DebugVORN {
public:
    static inline const RunValue<bool> IsDebug{false};

    template <typename Message>
    static void Log(const Message& message, const GameObject* context = nullptr)
    {
        if (IsDebug)
            WriteInfo(Text(message), context);
    }

    template <typename Message>
    static void LogWarning(const Message& message, const GameObject* context = nullptr)
    {
        if (IsDebug)
            WriteWarning(Text(message), context);
    }

    // An ordinary log line, marked; not an error line of the engine log.
    template <typename Message>
    static void LogError(const Message& message, const GameObject* context = nullptr)
    {
        if (IsDebug)
            WriteInfo("[ERROR LOG] " + Text(message), context);
    }

    template <typename Message>
    static void LogForce(const Message& message, const GameObject* context = nullptr)
    {
        WriteInfo(Text(message), context);
    }

private:
    template <typename Message>
    static std::string Text(const Message& message)
    {
        if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }

    static void WriteInfo(const std::string& message, const GameObject* context);
    static void WriteWarning(const std::string& message, const GameObject* context);
};
