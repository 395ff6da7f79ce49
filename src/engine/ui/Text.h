#pragma once
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <string>

// A label in its rectangle: size in reference units, aligned by alignment, wrapped at the
// rectangle's width unless wrap is off, with <color=#RRGGBB>...</color> and <b> markup when
// richText is on. bestFit shrinks the size (down to bestFitMinSize) until the text fits; with
// ellipsis, a word still wider than the rectangle ends in "…" where it is cut.
// A shadow in shadowColor (none while its alpha is 0) lifts light text off bright panels.
class Text : public Graphic {
public:
    // Labels let the pointer through: a count over the map must not stop a drag on it.
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool bestFit = false;
    float bestFitMinSize = 16.0f;
    bool ellipsis = false;
    float tabStop = 0.0f; // reference units between tab stops; 0: four times the size
    Color shadowColor = Color::Clear();
    glm::vec2 shadowOffset{0.0f, 4.0f};

    // The size the text takes at fontSize, in reference units (wrapped at maxWidth if above 0).
    glm::vec2 PreferredSize(float maxWidth = 0.0f) const;
    void Draw(UIDrawContext& context) const override;

private:
    // unitPixels: device pixels per reference unit.
    TextStyle StyleAt(float pixelSize, float maxWidthPixels, float unitPixels = 1.0f) const;
    float FittingSize(const Rect& r) const;

    mutable std::string fitKey;
    mutable float fitSize = 0.0f;
};
