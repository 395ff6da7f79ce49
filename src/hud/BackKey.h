#pragma once
#include "engine/core/Component.h"

class Button;

// The phone's back button, Escape on a desktop: it backs out of the panel on top as its close
// (or continue) button would, lets go of the keys' pick in a running battle and else pauses it
// (in PvP it offers the retreat). It presses those buttons, so each does exactly what a tap does.
// A full-screen advert keeps it.
class BackKey : public Component {
public:
    Button* ButtonPause = nullptr;
    Button* ButtonPVPRetreat = nullptr;

    // What the key presses now: the top panel's way back, else the battle's pause or retreat.
    Button* Target() const;

    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonPause", ButtonPause);
        v.Ref("ButtonPVPRetreat", ButtonPVPRetreat);
    }
};
