/*
 * Creates the shop and the not-enough-money pop-up on one canvas and links them, filling the
 * shop's two addresses from the settings on the way. The shop has to be built first, because the
 * pop-up keeps a pointer to it.
 */
#include "scenes/ShopScreens.h"

#include "common/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/Menu.h"
#include "shop/NotEnoughMoneyLayout.h"
#include "shop/ShopLayout.h"
#include "shop/UIPanelNotEnoughMoney.h"
#include "shop/UIPanelShop.h"
#include "ui/ConfiguredLink.h"

namespace ShopScreens {

void Build(Menu& menu)
{
    GameObject* canvas = menu.CanvasMenu->gameObject;
    UIPanelShop* shop = ShopLayout::Build(canvas);
    shop->DiscordUrl = ConfiguredLink(canvas->world(), GameSettings::CommunityInviteLink);
    shop->RateUrl = ConfiguredLink(canvas->world(), GameSettings::StoreLinkGame);
    menu.Screens.PanelShop = shop;
    NotEnoughMoneyLayout::Build(canvas)->ObjShop = shop;
}

}
