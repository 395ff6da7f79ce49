#pragma once
#include "engine/core/Singletone.h"

#include <string>

// Where features report named events and funnel steps. No analytics service is contacted: every
// event ends as a log line tagged "[Analytics Log] -> ". Events go through the debug log,
// funnel steps are always written. The first activation in a launch counts the launch.
class Analytics : public Singletone<Analytics> {
public:
    // The funnel step reported when the start scene hands over to the main scene.
    static constexpr const char* StartUpFunnelStep = "Init_Completed";

    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    static void LogEvent(const std::string& name, const std::string& parameterName);
    static void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);
    static void LogFunnel(const std::string& name);
    // A funnel line under the bare name, without the "Funnel_" prefix.
    static void LogEvent(const std::string& name);

    // Whether the device reports the internet as reachable.
    static bool CanSendData();

    void Awake() override;

private:
    void CountLaunch();
};
