#pragma once

class World;

// The start scene: analytics, the start controller and its hidden ad test buttons.
namespace InitScene {

void Build(World& world);

}
