/*
 * Draws a label by turning its world size into font pixels, asking the Painter for an image of the
 * text and placing it by its anchor. The image is made opaque and the label's alpha goes into the
 * tint, so a fading label keeps asking for the same text and style. The rim is a second image in
 * the outline colour, drawn four times around the spot before the text covers it.
 */
#include "engine/render/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LookHash.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"

#include <algorithm>
#include <array>
#include <cmath>

void TextLabel::AddShape(LookHash& hash) const
{
    // A new field of this class that changes what Draw shows belongs in this list.
    hash.Add(text);
    hash.Add(size);
    hash.Add(bold);
    hash.Add(anchor);
    hash.Add(outlineColor);
}

void TextLabel::Draw(Painter& painter, const Camera& camera) const
{
    if (text.empty())
        return;
    const glm::vec3 scale = transform().lossyScale();
    // The absolute value keeps the size positive under a mirrored scale. Size 0.5 at 64 pixels per
    // unit gives 32 pixels, and a font size of 26 below.
    const float pixels = size * std::abs(scale.y) * camera.PixelsPerUnit();
    if (pixels < 2.0f)
        return;
    TextStyle style;
    style.pixelSize = std::max(1, int(std::lround(pixels * 0.82f)));
    style.bold = bold;
    style.align = AnchorAlign(anchor);
    style.color = Color(color.r, color.g, color.b, 1.0f);
    const Painter::TextImage image = painter.Text(text, style);
    if (!image.texture)
        return;
    const glm::vec2 at = glm::vec2(camera.WorldToScreenPoint(transform().position()));
    // Rounded to whole pixels so that the text is not resampled between them. MiddleCenter moves
    // it back by half the image.
    const glm::vec2 topLeft = glm::round(at - AnchorFraction(anchor) * image.size);
    const Color tint(1, 1, 1, color.a);
    if (outlineColor.a > 0.0f) {
        TextStyle rimStyle = style;
        // The tags are stripped and markup is off, or colours in the text would show up in the
        // rim.
        rimStyle.richText = false;
        rimStyle.color = Color(outlineColor.r, outlineColor.g, outlineColor.b, 1.0f);
        const Painter::TextImage rim = painter.Text(RichText::Strip(text), rimStyle);
        // 6 percent of the font size, at least a pixel: size 26 gives 1.56, so 2.
        const float d = std::max(1.0f, std::round(style.pixelSize * 0.06f));
        for (const glm::vec2 offset : std::array<glm::vec2, 4>{{{-d, 0}, {d, 0}, {0, -d}, {0, d}}})
            painter.DrawText(rim,
                             Painter::RectQuad({topLeft.x + offset.x, topLeft.y + offset.y, rim.size.x, rim.size.y}),
                             Color(1, 1, 1, outlineColor.a * color.a));
    }
    painter.DrawText(image, Painter::RectQuad({topLeft.x, topLeft.y, image.size.x, image.size.y}), tint);
}
