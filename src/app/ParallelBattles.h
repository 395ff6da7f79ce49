#pragma once
#include "scenes/simulation/BattleSimulation.h"

#include <functional>
#include <vector>

// Plays a list of simulated battles on several threads, each battle in a world of its own, and
// hands the outcomes over in list order, each as soon as it and all before it are done. Every
// thread keeps its throw-away save in a folder of its own.
class ParallelBattles {
public:
    using Report = std::function<void(const BattleSimulation::Setup&, const BattleSimulation::Outcome&)>;

    // Throws std::runtime_error when a save folder cannot be made; a battle that throws stops
    // the run with its exception once the battles before it are reported.
    static void Play(const WorldData& data, const std::vector<BattleSimulation::Setup>& battles, int jobs,
                     const Report& report);
};
