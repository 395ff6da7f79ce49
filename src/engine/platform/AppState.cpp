/*
 * Gives a state's display name; anything but Foreground reads "Background".
 */
#include "engine/platform/AppState.h"

std::string_view AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }
