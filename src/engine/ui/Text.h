#pragma once
#include "engine/core/RunValue.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <string>

// A label in its rectangle: size in reference units, aligned by alignment, wrapped at the
// rectangle's width unless wrap is off, with <color=#RRGGBB>...</color> and <b> markup when
// richText is on. bestFit (on unless a text opts out) shrinks the size, down to bestFitMinSize,
// until the text fits: a counter or a name that grows stays whole in its box, on one line when
// wrap is off, and no word is broken across lines. With ellipsis, a word still wider than the
// rectangle at the smallest size ends in "…" where it is cut.
// A shadow in shadowColor (none while its alpha is 0) lifts light text off bright panels.
// Every label is drawn at fontSize times Scale, the player's text size; where its box cannot take
// that, best fit shrinks it back, but never below what it would be at the plain size.
class Text : public Graphic {
public:
    static inline const RunValue<float> Scale{1.0f};

    // Labels let the pointer through: a count over the map must not stop a drag on it.
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool bestFit = true;
    float bestFitMinSize = 16.0f;
    bool ellipsis = false;
    bool hyphenate = false; // a word of letters too long for a line breaks with a "-" rather than shrinking
    float tabStop = 0.0f; // reference units between tab stops; 0: four times the size
    Color shadowColor = Color::Clear();
    glm::vec2 shadowOffset{0.0f, 4.0f};

    // fontSize at the run's text scale: the size the label is drawn at where it fits.
    float ScaledSize() const { return fontSize * Scale; }
    // The size the text takes at ScaledSize(), in reference units (wrapped at maxWidth if above 0).
    glm::vec2 PreferredSize(float maxWidth = 0.0f) const;
    // The size it is drawn at on its canvas by a painter of that pixel scale (2 off screen):
    // ScaledSize(), or smaller where best fit shrinks it.
    float DrawnSize(float pixelScale = 1.0f) const;
    // As drawn so, the text lies whole in its rectangle: no line wider, none below it, no word
    // broken or cut.
    bool Fits(float pixelScale = 1.0f) const;
    void Draw(UIDrawContext& context) const override;

private:
    // unitPixels: device pixels per reference unit.
    TextStyle StyleAt(float pixelSize, float maxWidthPixels, float unitPixels = 1.0f) const;
    // Fitting is measured in device pixels, as the painter rasterises: glyphs do not shrink in
    // proportion at small sizes. unitPixels: screen pixels per reference unit.
    float UnitPixels() const;
    float SizeAt(const Rect& r, float unitPixels, float pixelScale) const;
    float FittingSize(const Rect& r, float unitPixels, float pixelScale) const;
    float ShrunkToFit(float from, const Rect& r, float unitPixels, float pixelScale) const;
    bool FitsAt(float size, const Rect& r, float unitPixels, float pixelScale) const;

    mutable std::string fitKey;
    mutable float fitSize = 0.0f;
};
