#pragma once

class ReplayPlayer;
class ReplayViewer;
class World;

// The replay's controls along the bottom of the screen, in the canvas "CanvasReplay": the bar
// "ProgressBar" with the time played, and the buttons "ButtonPause", "ButtonStep", "ButtonSpeed".
namespace ReplayViewerLayout {
ReplayViewer* Build(World& world, ReplayPlayer& player);
}
