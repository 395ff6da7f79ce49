#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/UIDrawContext.h"

class RectTransform;

// A visible UI element over its RectTransform. raycastTarget: it takes the pointer (and so
// keeps it from what lies under it, the world included).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour the element is drawn in: color times the tint a button's state puts on it.
    Color DrawColor(float alpha) const;
    void SetStateTint(const Color& tint) { stateTint = tint; }
    const Color& StateTint() const { return stateTint; }

    RectTransform& rectTransform() const;
    virtual void Draw(UIDrawContext& context) const = 0;

private:
    Color stateTint = Color::White();
};
