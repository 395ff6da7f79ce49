#include "battle/PoolForLevel.h"

#include "battle/Tower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"

#include <string>

void PoolForLevel::Start() { StartRoutine(WarmUp()); }

template <typename T>
T* PoolForLevel::Borrow(std::vector<T*>& pool, const char* resource)
{
    for (T* item : pool)
        if (!item->gameObject->activeSelf())
            return item;
    GameObject* object = world().Instantiate(resource, gameObject);
    T* item = object ? object->GetComponent<T>() : nullptr;
    if (!item) {
        Log::Error(std::string("[POOL] Missing level resource -> ") + resource);
        return nullptr;
    }
    pool.push_back(item);
    object->SetParent(gameObject);
    object->SetActive(true);
    return item;
}

Tower* PoolForLevel::GetTower() { return Borrow(Towers, TowerResource); }

TextLabel* PoolForLevel::GetAreaText() { return Borrow(Texts, TextResource); }

Routine PoolForLevel::WarmUp()
{
    co_await NextFrame{};
    // Each new one comes back active, so every call makes another. Only these are put away:
    // an area that borrowed one before the warm-up keeps it.
    std::vector<GameObject*> made;
    for (int i = 0; i < WarmUpCount; ++i)
        if (Tower* tower = GetTower()) {
            tower->gameObject->name = "t" + std::to_string(i);
            made.push_back(tower->gameObject);
        }
    for (int i = 0; i < WarmUpCount; ++i)
        if (TextLabel* text = GetAreaText()) {
            text->gameObject->name = "txt" + std::to_string(i);
            made.push_back(text->gameObject);
        }
    for (GameObject* object : made)
        object->SetActive(false);
}
