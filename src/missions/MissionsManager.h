#pragma once
#include "engine/core/Singletone.h"
#include "progress/MissionCatalogue.h"

// Keeps the fixed catalogue of achievements and daily missions.
class MissionsManager : public Singletone<MissionsManager>, public MissionCatalogue {};
