#pragma once

class Button;
class ButtonAnimatorController;
class Component;
class WiggleEffect;

// The feel of the game's buttons and icons: a button grows a little under the pointer and gives
// when pressed; the one a screen wants pressed also beats; an icon that calls for attention
// rocks now and then.
namespace ButtonEffects {

ButtonAnimatorController* Press(Button* button);
ButtonAnimatorController* Pulse(Button* button);
WiggleEffect* Wiggle(Component* icon);

}
