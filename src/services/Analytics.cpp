/*
 * Writes named events as tagged log lines and counts launches. The integer overload turns its
 * value into text and calls the three-string one, while LogFunnel adds its prefix and calls the
 * name-only one. Awake runs CountLaunch, which reports through these same methods.
 */
#include "services/Analytics.h"

#include "common/DebugVORN.h"
#include "engine/platform/Reachability.h"
#include "progress/Progress.h"

#include <exception>

namespace {
const std::string Tag = "[Analytics Log] -> ";
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue)
{
    DebugVORN::Log(Tag + "[name=" + name + "] [parameterName=" + parameterName + "] [parameterValue=" + parameterValue +
                   "]");
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName)
{
    DebugVORN::Log(Tag + "[name=" + name + "] [parameterName=" + parameterName + "]");
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue)
{
    LogEvent(name, parameterName, std::to_string(parameterValue));
}

void Analytics::LogFunnel(const std::string& name) { LogEvent("Funnel_" + name); }

void Analytics::LogEvent(const std::string& name) { DebugVORN::LogForce(Tag + "LogFunnel [name=" + name + "]"); }

bool Analytics::CanSendData()
{
    // With no Reachability service in the world the answer is false.
    const Reachability* reachability = World::Current().Service<Reachability>();
    return reachability && reachability->IsReachable();
}

void Analytics::Awake()
{
    World::Current().DontDestroyOnLoad(gameObject);
    try {
        CountLaunch();
    } catch (const std::exception& error) {
        DebugVORN::Log(std::string("[ANALYTICS Error] ") + error.what());
    }
}

void Analytics::CountLaunch()
{
    Progress::Game& game = Progress::game();
    // The counter is read before it grows: the first launch reports a count of 0, the second
    // one "First_time".
    if (game.Retention == 1)
        LogEvent("Retention_Android", "First_time", "1");
    else
        LogEvent("Retention_Android", "Retention_count", game.Retention);
    // Traced over launches: the first logs 0 and stores 1, the second logs "First_time" and stores
    // 2, the third logs 2.
    game.Retention += 1;

    if (!game.IsAnalyticsInit) {
        // Set before the connection is checked, so the step is tried once: if the device is
        // offline then, a later launch with the flag set does not log it.
        game.IsAnalyticsInit = true;
        if (CanSendData())
            LogFunnel("Init");
    }
}
