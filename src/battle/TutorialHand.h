#pragma once

class GameObject;
class Tutorial;
class World;
struct WorldData;

// The tutorial hint of the battle scene: "Tutorial" with its hand "Tutorial/Arm" (a pointing hand
// whose fingertip is the point it shows), and one move per tutorial level taken from the level
// data's tutorial moves. Built hidden.
namespace TutorialHand {

Tutorial* Build(World& world, const WorldData& data);

}
