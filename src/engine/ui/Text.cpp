#include "engine/ui/Text.h"

#include "engine/render/RichText.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

TextStyle Text::StyleAt(float pixelSize, float maxWidthPixels, float unitPixels) const
{
    TextStyle style;
    style.pixelSize = std::max(1, int(std::lround(pixelSize)));
    style.bold = bold;
    style.richText = richText;
    style.align = AnchorAlign(alignment);
    style.lineSpacing = lineSpacing;
    style.maxWidth = wrap && maxWidthPixels > 0 ? std::max(1, int(maxWidthPixels)) : 0;
    style.ellipsis = ellipsis;
    style.tabStop = int(std::lround(tabStop * unitPixels));
    style.color = Color(color.r, color.g, color.b, 1.0f);
    return style;
}

glm::vec2 Text::PreferredSize(float maxWidth) const
{
    return glm::vec2(TextRasterizer::Measure(StyleAt(fontSize, maxWidth), text));
}

float Text::FittingSize(const Rect& r) const
{
    const std::string key =
        text + "|" + std::to_string(r.width) + "x" + std::to_string(r.height) + "@" + std::to_string(fontSize);
    if (key == fitKey)
        return fitSize;
    // Words are never cut to fit: the longest one must fit on a line of its own.
    std::vector<std::string> words;
    const std::string plain = richText ? RichText::Strip(text) : text;
    for (std::size_t start = 0; start < plain.size();) {
        const std::size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
        if (end > start)
            words.push_back(plain.substr(start, end - start));
        start = end + 1;
    }
    float size = fontSize;
    while (size > bestFitMinSize) {
        const glm::vec2 need = TextRasterizer::Measure(StyleAt(size, r.width), text);
        float widestWord = 0.0f;
        for (const std::string& word : words)
            widestWord = std::max(widestWord, float(TextRasterizer::Measure(StyleAt(size, 0), word).x));
        if (need.x <= r.width + 0.5f && need.y <= r.height + 0.5f && widestWord <= r.width + 0.5f)
            break;
        size = std::max(bestFitMinSize, size - std::max(1.0f, size * 0.08f));
    }
    fitKey = key;
    fitSize = size;
    return size;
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
    if (unitPixels <= 0.0f)
        return;
    const float size = bestFit ? FittingSize(r) : fontSize;
    const TextStyle style = StyleAt(size * unitPixels, r.width * unitPixels, unitPixels);
    const Painter::TextImage image = context.painter.Text(text, style);
    if (!image.texture)
        return;
    const glm::vec2 localSize = image.size / unitPixels;
    const glm::vec2 at = r.min() + (r.size() - localSize) * AnchorFraction(alignment);
    const Color alphaOnly(1, 1, 1, tint.a);
    if (shadowColor.a > 0.0f) {
        TextStyle shadowStyle = style;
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
