#include "services/AdsPreloader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// The overlay of this run is kept in the world's singleton slot, so a new world starts without one.
World::SingletonSlot& Slot() { return World::Current().Singleton(World::SingletonNumber<AdsPreloader>()); }
}

AdsPreloader* AdsPreloader::Instance()
{
    World::SingletonSlot& slot = Slot();
    if (slot.instance)
        return static_cast<AdsPreloader*>(slot.instance);
    World& world = World::Current();
    GameObject* made = world.HasTemplate(ResourceName) ? world.Instantiate(ResourceName) : nullptr;
    auto* preloader = made ? made->GetComponentInChildren<AdsPreloader>(true) : nullptr;
    if (!preloader) {
        Log::Error(std::string("[AdsPreloader] no resource '") + ResourceName + "' with a loading overlay");
        return nullptr;
    }
    world.DontDestroyOnLoad(made);
    slot.instance = preloader;
    return preloader;
}

void AdsPreloader::Show()
{
    // The game waits under the overlay, as it will under the advert.
    Time::Hold(this);
    SetShown(Root, true);
}

void AdsPreloader::Close()
{
    Time::Release(this);
    SetShown(Root, false);
}

void AdsPreloader::OnDestroy()
{
    Time::Release(this);
    World::SingletonSlot& slot = Slot();
    if (slot.instance == this)
        slot.instance = nullptr;
}
