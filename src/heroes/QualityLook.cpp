/*
 * Gives each quality its colour and builds the frames that show it. Frames makes one inactive
 * frame per named quality and returns them indexed by quality, so that QualityMarks can switch
 * between them. Inside then covers the middle, leaving a coloured border and a strip for the tag.
 */
#include "heroes/QualityLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "ui/Layout.h"

namespace QualityLook {

Color ColorOf(Quality quality)
{
    switch (quality) {
    case Quality::Common:
        return Color::Rgb(150, 160, 176);
    case Quality::Good:
        return Color::Rgb(76, 204, 84);
    case Quality::Rare:
        return Color::Rgb(52, 152, 255);
    case Quality::Epic:
        return Color::Rgb(178, 96, 255);
    case Quality::Legendary:
        return Color::Rgb(255, 184, 28);
    }
    return UIPalette::PanelLight;
}

QualityMarks Frames(GameObject* parent, float tagSize)
{
    QualityMarks marks;
    for (const EnumName<Quality>& entry : EnumNamesOf(Quality{})) {
        const std::string name = "ObjQuality" + std::string(entry.name);
        Image* frame = UIFactory::CreatePanel(parent, name, ColorOf(entry.value));
        frame->rectTransform().Stretch();
        // Frames are decoration and must not catch taps meant for the button they lie on.
        frame->raycastTarget = false;
        if (tagSize > 0) {
            Text* tag = UIFactory::CreateText(frame->gameObject, "TextQuality", std::string(entry.name), tagSize,
                                              UIPalette::TextLight);
            tag->bold = true;
            tag->shadowColor = UIPalette::Shadow;
            // With a tag size of 52 the tag ends 10.4 above the bottom edge and is 67.6 high: 78
            // in all, the 1.5 tag sizes that a portal card leaves free.
            tag->rectTransform().Place({0.5f, 1.0f}, {0, -tagSize * 0.2f}, {400, tagSize * 1.3f}, {0.5f, 1.0f});
        }
        frame->gameObject->SetActive(false);
        marks.Marks[static_cast<std::size_t>(entry.value)] = frame->gameObject;
    }
    return marks;
}

Image* Inside(GameObject* parent, float border, float bottom)
{
    Image* inside = UIFactory::CreatePanel(parent, "Inside", UIPalette::PanelLight);
    inside->rectTransform().Stretch(border, border, border, bottom);
    inside->raycastTarget = false;
    return inside;
}

}
