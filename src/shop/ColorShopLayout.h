#pragma once

class GameObject;

// The colour shop view "ObjColorsActive" of the heroes screen: the chosen colour's three
// swatches and one button per palette colour, each with its lock (unlocked by a video) and the
// chosen badge. Made with the palette as it is when built.
namespace ColorShopLayout {

GameObject* Build(GameObject* card, float top);

}
