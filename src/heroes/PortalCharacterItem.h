#pragma once
#include "engine/core/Component.h"
#include "heroes/HeroFigure.h"
#include "heroes/QualityMarks.h"

#include <optional>
#include <string>

#include <glm/vec2.hpp>

class GameObject;
class Image;
class Text;
class UIPanelPortal;

// One card of a summon: the hero drawn, in its quality frame, with the duplicate badge when the
// player owned it already.
class PortalCharacterItem : public Component {
public:
    UIPanelPortal* Portal = nullptr;
    Image* Avatar = nullptr; // shows the drawn hero's figure
    Text* TextName = nullptr;
    QualityMarks Marks;
    GameObject* ObjDuplicate = nullptr;

    ::Quality Quality = ::Quality::Common;
    std::string ID;
    const HeroFigure* CurrentCharacter = nullptr;

    void Setup(::Quality quality, const std::string& id);
    void SetDuplicate(bool duplicate);
    // Where the card rests once revealed (its place in the layout), in canvas units.
    glm::vec2 HomePosition();

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Portal", Portal);
        v.Ref("Avatar", Avatar);
        v.Ref("TextName", TextName);
        v.Ref("ObjDuplicate", ObjDuplicate);
    }

private:
    std::optional<glm::vec2> home;
};
