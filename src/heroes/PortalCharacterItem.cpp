/*
 * Fills a summon card with the hero drawn, looking up its figure through the portal and clearing
 * any earlier duplicate badge.
 */
#include "heroes/PortalCharacterItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/UIPanelCharacters.h"
#include "heroes/UIPanelPortal.h"

void PortalCharacterItem::Setup(::Quality quality, const std::string& id)
{
    ID = id;
    Quality = quality;
    CurrentCharacter = Portal ? Portal->FindFigure(HeroFigure{quality, id}.Name()) : nullptr;
    if (Avatar)
        Avatar->sprite = CurrentCharacter ? CurrentCharacter->Figure : nullptr;
    if (TextName)
        TextName->text = UIPanelCharacters::GerHeroName(id);
    Marks.Show(quality);
    SetDuplicate(false);
}

void PortalCharacterItem::SetDuplicate(bool duplicate) { SetShown(ObjDuplicate, duplicate); }

// The position is read once and then kept, so the first call must come while the card still rests
// in its layout place, before anything moves it.
glm::vec2 PortalCharacterItem::HomePosition()
{
    if (!home)
        home = gameObject->GetComponent<RectTransform>()->canvasPosition();
    return *home;
}
