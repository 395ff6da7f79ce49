#pragma once

class World;

// The game's own screens around adverts: the confirmation asked before a video and the loading
// overlay shown while one is fetched.
namespace AdsPanels {

// Above the game's panels, under the loading overlay and the network's adverts.
inline constexpr int ConfirmSortingOrder = 20000;
inline constexpr int LoadingSortingOrder = 28000;

// "CanvasAdsConfirm" with PanelVideoAdConfirm and its hidden Root, kept across scene loads.
// Scene paths: "CanvasAdsConfirm/Root/Card/ButtonConfirm", ".../ButtonClose".
void BuildVideoAdConfirm(World& world);
// Registers the resource "CanvasAdsLoading": an AdsPreloader whose Root starts hidden.
void RegisterLoadingOverlay(World& world);

}
