/*
 * Copies the coin or crystal balance into the label each frame while CanUpdate holds.
 */
#include "shop/TextCurrency.h"

#include "engine/ui/Text.h"
#include "progress/Progress.h"

#include <string>

void TextCurrency::Update()
{
    if (!CanUpdate || !Text)
        return;
    const Progress::Game& game = Progress::game();
    Text->text = std::to_string(IsPremium ? game.Crystals() : game.Coins());
}
