#pragma once
#include "engine/core/Component.h"

#include <vector>

class ColorChangeItem;
class Image;
class Text;

// The colour shop: one button per palette colour and a preview of the chosen one in three
// swatches, from the empty territory through the half-full to the full one.
class ColorChangePanel : public Component {
public:
    std::vector<ColorChangeItem*> Items;
    Image* Area1 = nullptr;
    Image* Area2 = nullptr;
    Image* Area3 = nullptr;
    // How to unlock a colour; while colour-blind groups are on, that battles wear the safe ones.
    Text* TextHint = nullptr;

    void Setup();

    void OnEnable() override { Setup(); }

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Items", Items);
        v.Ref("Area1", Area1);
        v.Ref("Area2", Area2);
        v.Ref("Area3", Area3);
        v.Ref("TextHint", TextHint);
    }
};
