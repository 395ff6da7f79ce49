/*
 * Draws the drag's arrow from parts that may each be missing, hence the null checks. Enable(true)
 * shows just shaft and head; the ring and the forecast appear through SetPositions and
 * ShowForecast, while Enable(false) hides all of them. ShowForecast has to follow SetPositions,
 * because it places the label at the head's current position.
 */
#include "battle/Arrow.h"

#include "battle/Area.h"
#include "battle/BattleForecast.h"
#include "battle/GameplayManager.h"
#include "battle/PaletteColor.h"
#include "common/GroupIds.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/UIPalette.h"
#include "progress/Progress.h"
#include "world/ColorSettingsGlobal.h"

#include <cmath>

void Arrow::Enable(bool enable)
{
    if (newLine)
        newLine->gameObject.SetActive(enable);
    if (ArrowHead)
        ArrowHead->SetActive(enable);
    if (!enable && ObjCircleTower)
        ObjCircleTower->SetActive(false);
    if (!enable && TextForecast)
        TextForecast->gameObject->SetActive(false);
}

void Arrow::SetPositions(glm::vec3 from, glm::vec3 to, bool isTower, const Area* area)
{
    const glm::vec3 head{to.x, to.y, 0.0f};
    const float length = glm::distance(head, from) - Offset.y;
    const glm::vec3 direction = head - from;
    // Degrees counted from the x axis. Straight up is 90, which leaves the head at 0 and turns the
    // shaft to -180, so the two parts are set half a turn apart.
    const float angle = std::atan2(direction.y, direction.x) * DegreesPerRadian;
    if (newLine) {
        newLine->SetPosition(from);
        // Held at 0, as a negative scale would flip the shaft when the pointer is closer than
        // Offset.y.
        newLine->localScale.y = length > 0.0f ? length : 0.0f;
        newLine->localEulerAngles = {0.0f, 0.0f, angle - 270.0f};
    }
    if (ArrowHead) {
        ArrowHead->transform.SetPosition(head);
        ArrowHead->transform.localEulerAngles = {0.0f, 0.0f, angle - 90.0f};
    }
    // The player's chosen colour.
    const Color tint = ToColor(ColorSettingsGlobal::Instance()->GetColor(GroupIds::Player).colorArea);
    if (spriteLine)
        spriteLine->color = tint;
    if (spriteArrow)
        spriteArrow->color = tint;
    if (ObjCircleTower) {
        ObjCircleTower->SetActive(isTower);
        if (isTower && area)
            ObjCircleTower->transform.SetPosition(area->transform().position());
    }
    if (TextForecast && !isTower)
        TextForecast->gameObject->SetActive(false);
}

void Arrow::ShowForecast(const Area* from, const Area* to)
{
    if (!TextForecast)
        return;
    const bool shown = Progress::settings().IsForecast && from && to;
    TextForecast->gameObject->SetActive(shown);
    if (!shown)
        return;
    const GameplayManager* gameplay = GameplayManager::Instance();
    BattleForecast forecast(gameplay->Areas, gameplay->Units.List(), to);
    // AddSend gives the moment at which the outlook is read, with the units already on the map
    // part of the same forecast.
    const float last = forecast.AddSend(from, to, from->UnitsCount, from->GroupID);
    const BattleForecast::Outlook outlook = forecast.At(to, last);
    Describe(outlook.owner, outlook.count, TextForecast->text, TextForecast->color);
    if (ArrowHead)
        TextForecast->transform().SetPosition(ArrowHead->transform.position() + ForecastOffset);
}

void Arrow::Describe(int owner, int count, std::string& text, Color& color)
{
    // Tested before the owner, so a target that ends empty reads "=" whoever holds it.
    if (count <= 0) {
        text = "=";
        color = UIPalette::TextMuted;
    } else if (owner == GroupIds::Player) {
        text = "+" + std::to_string(count);
        color = UIPalette::Green;
    } else {
        text = "-" + std::to_string(count);
        color = UIPalette::Red;
    }
}
