/*
 * Names an app state; any value but Foreground gives "Background".
 */
#include "engine/ads/AppState.h"

std::string_view AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }
