#include "battle/PoolForLevel.h"

#include "battle/Tower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"

#include <string>

namespace {
// Built by appending: g++ 12 warns falsely about a literal added to a temporary string here.
std::string Numbered(const char* prefix, int index)
{
    std::string name = prefix;
    name += std::to_string(index);
    return name;
}
}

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
            tower->gameObject->name = Numbered("t", i);
            made.push_back(tower->gameObject);
        }
    for (int i = 0; i < WarmUpCount; ++i)
        if (TextLabel* text = GetAreaText()) {
            text->gameObject->name = Numbered("txt", i);
            made.push_back(text->gameObject);
        }
    for (GameObject* object : made)
        object->SetActive(false);
}
