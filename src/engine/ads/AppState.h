#pragma once
#include <string_view>

// Whether the game is the application in front, as the ad network reports it.
enum class AppState { Foreground, Background };

std::string_view AppStateName(AppState state); // "Foreground", "Background"
