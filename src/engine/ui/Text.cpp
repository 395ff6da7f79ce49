/*
 * Chooses a font size for the label's box, has the painter rasterise the text at that size and
 * draws the image aligned in the rectangle. Draw(), DrawnSize() and Fits() share SizeAt(), so what
 * is reported follows the same choice as what is drawn. Font sizes and boxes are in reference
 * units; unitPixels takes them to screen pixels and pixelScale on to device pixels. The last
 * fitted size is kept in fitKey and fitSize, which const methods rewrite.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <glm/glm.hpp>

namespace {

bool IsWordOfLetters(std::string_view word)
{
    // Decoding first lets a letter of several bytes count as one character. A single digit or
    // punctuation mark makes the word fail.
    const std::u32string letters = Utf8::Decode(word);
    return std::ranges::all_of(letters, [](char32_t c) { return std::iswalpha(static_cast<wint_t>(c)) != 0; });
}

}

TextStyle Text::StyleAt(float pixelSize, float maxWidthPixels, float unitPixels) const
{
    TextStyle style;
    style.pixelSize = std::max(1, int(std::lround(pixelSize)));
    style.bold = bold;
    style.richText = richText;
    style.align = AnchorAlign(alignment);
    style.lineSpacing = lineSpacing;
    // 0 means no wrapping, so a box narrower than one pixel is raised to 1 instead of turning the
    // limit off.
    style.maxWidth = wrap && maxWidthPixels > 0 ? std::max(1, int(maxWidthPixels)) : 0;
    style.ellipsis = ellipsis;
    style.hyphenate = hyphenate;
    style.tabStop = int(std::lround(tabStop * unitPixels));
    // Alpha stays out of the raster and is applied when the image is drawn.
    style.color = Color(color.r, color.g, color.b, 1.0f);
    return style;
}

glm::vec2 Text::PreferredSize(float maxWidth) const
{
    return glm::vec2(TextRasterizer::Measure(StyleAt(ScaledSize(), maxWidth), text));
}

bool Text::FitsAt(float size, const Rect& r, float unitPixels, float pixelScale) const
{
    const TextStyle style =
        Painter::DeviceStyle(StyleAt(size * unitPixels, r.width * unitPixels, unitPixels), pixelScale);
    // The box in whole device pixels, as a wrapped text's lines are cut.
    const int width = std::max(1, int(std::lround(std::max(1, int(r.width * unitPixels)) * pixelScale)));
    const glm::ivec2 need = TextRasterizer::Measure(style, text);
    // With wrap off a long line fails by width; with wrap on the extra lines fail by height. Half
    // a pixel is allowed for rounding.
    if (need.x > width || float(need.y) > r.height * unitPixels * pixelScale + 0.5f)
        return false;
    // Wrapping breaks a word longer than a line inside it ("11/1" over "0"): each must fit whole,
    // unless it is one of letters that breaks with a hyphen.
    TextStyle oneLine = style;
    // Without a wrap limit the measure returns the word's whole width instead of that of its
    // broken pieces.
    oneLine.maxWidth = 0;
    const std::string plain = richText ? RichText::Strip(text) : text;
    for (std::size_t start = 0; start < plain.size();) {
        // After the last word the search returns npos; capping it at the size lets start pass the
        // end and the loop stop. Doubled spaces give empty words, skipped below.
        const std::size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
        const std::string_view word = std::string_view(plain).substr(start, end - start);
        if (!word.empty() && !(hyphenate && IsWordOfLetters(word)) && TextRasterizer::Measure(oneLine, word).x > width)
            return false;
        start = end + 1;
    }
    return true;
}

float Text::ShrunkToFit(float from, const Rect& r, float unitPixels, float pixelScale) const
{
    float size = from;
    // Each step takes off 8%, but at least 1 unit: 40, 36.8, 33.9. The smallest size is returned
    // without being tested, so the result may still not fit. A start at or below bestFitMinSize
    // comes back unchanged.
    while (size > bestFitMinSize && !FitsAt(size, r, unitPixels, pixelScale))
        size = std::max(bestFitMinSize, size - std::max(1.0f, size * 0.08f));
    return size;
}

float Text::FittingSize(const Rect& r, float unitPixels, float pixelScale) const
{
    const float scaled = ScaledSize();
    const std::string key = text + "|" + std::to_string(r.width) + "x" + std::to_string(r.height) + "@" +
                            std::to_string(fontSize) + "^" + std::to_string(scaled) + "*" +
                            std::to_string(unitPixels * pixelScale);
    // Measuring is repeated only when the key differs. One result is held, so asking at another
    // pixel scale replaces it.
    if (key == fitKey)
        return fitSize;
    // From 52 the steps are 47.8, 44.0, 40.5 and 37.3. If 40 is the largest size that fits, this
    // gives 37.3, and the second run, from a fontSize of 40, brings it back to 40.
    float size = ShrunkToFit(scaled, r, unitPixels, pixelScale);
    // The shrinking steps from a larger start can pass over the plain size's fit: a larger text
    // setting must never leave a label smaller than it was.
    if (scaled > fontSize && size < fontSize)
        size = std::max(size, ShrunkToFit(fontSize, r, unitPixels, pixelScale));
    fitKey = key;
    fitSize = size;
    return size;
}

float Text::SizeAt(const Rect& r, float unitPixels, float pixelScale) const
{
    // A box of no size is laid out by its parent around the text: nothing to shrink into.
    return bestFit && r.width > 0.0f && r.height > 0.0f ? FittingSize(r, unitPixels, pixelScale) : ScaledSize();
}

float Text::UnitPixels() const
{
    const Canvas* canvas = gameObject->GetComponentInParent<Canvas>();
    // The length of the x axis holds every scale up the chain and ignores turning, so a rotated
    // label keeps its font size.
    return (canvas ? canvas->scaleFactor() : 1.0f) * glm::length(glm::vec2(rectTransform().CanvasMatrix()[0]));
}

float Text::DrawnSize(float pixelScale) const { return SizeAt(rectTransform().rect(), UnitPixels(), pixelScale); }

bool Text::Fits(float pixelScale) const
{
    const Rect r = rectTransform().rect();
    const float unitPixels = UnitPixels();
    // Measures again even after best fit, which may have stopped at its smallest size with the
    // text still too big.
    return text.empty() || FitsAt(SizeAt(r, unitPixels, pixelScale), r, unitPixels, pixelScale);
}

void Text::Draw(UIDrawContext& context) const
{
    if (text.empty())
        return;
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f)
        return;
    const RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    const glm::mat3 m = rt.CanvasMatrix();
    const float unitPixels = context.scale * glm::length(glm::vec2(m[0]));
    // unitPixels is a divisor further down, and a label scaled to nothing has nothing to show.
    if (unitPixels <= 0.0f)
        return;
    const float size = SizeAt(r, unitPixels, context.painter.pixelScale());
    const TextStyle style = StyleAt(size * unitPixels, r.width * unitPixels, unitPixels);
    const Painter::TextImage image = context.painter.Text(text, style);
    if (!image.texture)
        return;
    // Back to reference units, because ToScreen() applies the scale again: 200 pixels at 2 per
    // unit are 100 units.
    const glm::vec2 localSize = image.size / unitPixels;
    // Shares out the free space: an image 100 wide in a box of 300 at fraction 0.5 starts 100 from
    // the left. An image larger than the box makes the space negative and overhangs.
    const glm::vec2 at = r.min() + (r.size() - localSize) * AnchorFraction(alignment);
    const Color alphaOnly(1, 1, 1, tint.a);
    if (shadowColor.a > 0.0f) {
        TextStyle shadowStyle = style;
        // Tags are stripped and markup turned off so that colour tags cannot tint the shadow. It
        // is drawn first, so the text covers it.
        shadowStyle.richText = false;
        shadowStyle.color = Color(shadowColor.r, shadowColor.g, shadowColor.b, 1.0f);
        const Painter::TextImage shadow = context.painter.Text(richText ? RichText::Strip(text) : text, shadowStyle);
        context.painter.DrawText(
            shadow, context.ToScreen(m, {at.x + shadowOffset.x, at.y + shadowOffset.y, localSize.x, localSize.y}),
            Color(1, 1, 1, tint.a * shadowColor.a));
    }
    // Colour tags and the base colour are baked into the raster; the state tint and alpha are not.
    const Color stateTint = StateTint();
    context.painter.DrawText(image, context.ToScreen(m, {at.x, at.y, localSize.x, localSize.y}),
                             Color(stateTint.r, stateTint.g, stateTint.b, alphaOnly.a));
}
