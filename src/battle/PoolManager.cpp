#include "battle/PoolManager.h"

#include "common/DebugVORN.h"
#include "engine/core/Log.h"

PoolManager::SerializableDictionary::DictionaryItem* PoolManager::SerializableDictionary::Find(const std::string& key)
{
    for (DictionaryItem& item : Items)
        if (item.Key == key)
            return &item;
    return nullptr;
}

void PoolManager::OnEnable() { Init(); }

void PoolManager::Init()
{
    DestroyPool();
    Add("Unit", UnitsPrepared);
}

void PoolManager::Add(const std::string& type, int count)
{
    if (!Objects.Find(type))
        Objects.Items.push_back({type, {}});
    GameObject* container = world().CreateGameObject(StoragePrefix + type, gameObject);
    for (int i = 0; i < count; ++i) {
        GameObject* object = LoadObject(type, container);
        if (!object)
            return;
        // Looked up again: loading runs the template's own code, which may use the pool.
        Objects.Find(type)->Value.push_back(object);
    }
}

GameObject* PoolManager::LoadObject(const std::string& type, GameObject* container)
{
    GameObject* object = world().Instantiate(type, container);
    if (!object) {
        Log::Error("[POOL] No template for type -> " + type);
        return nullptr;
    }
    object->SetParent(container);
    object->SetActive(false);
    return object;
}

GameObject* PoolManager::GetObject(const std::string& type)
{
    SerializableDictionary::DictionaryItem* item = Objects.Find(type);
    if (item) {
        for (GameObject* object : item->Value)
            if (!object->activeSelf())
                return object;
    } else {
        DebugVORN::LogError("[POOL] No Such Type -> " + type + "\n" + "no pooled objects of this type" + " " +
                            "at PoolManager::GetObject");
    }
    GameObject* made = LoadObject(type, FindStorage(type));
    // Exhausted: the new object joins the list, so that once returned it is handed out again
    // instead of a further one being made for every later request.
    if (made && item)
        item->Value.push_back(made);
    return made;
}

void PoolManager::ReturnToPool(GameObject* obj, const std::string& type)
{
    obj->SetActive(false);
    if (GameObject* storage = FindStorage(type)) {
        obj->SetParent(storage);
        return;
    }
    DebugVORN::LogError("[POOL] No Such Storage Type  -> " + type + "\n" + "no storage object of this type" + " " +
                        "at PoolManager::ReturnToPool");
}

void PoolManager::DestroyPool()
{
    for (SerializableDictionary::DictionaryItem& item : Objects.Items)
        for (GameObject* object : item.Value)
            world().Destroy(object);
    // Outside a frame a destroy is immediate and shifts the children, so list them first.
    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i)
        children.push_back(gameObject->Child(i));
    for (GameObject* child : children)
        world().Destroy(child);
    Objects = SerializableDictionary{};
}

GameObject* PoolManager::FindStorage(const std::string& type) const
{
    const std::string name = StoragePrefix + type;
    // A container being destroyed at the end of this frame no longer counts.
    for (std::size_t i = gameObject->ChildCount(); i-- > 0;) {
        GameObject* child = gameObject->Child(i);
        if (child->name == name && !child->IsDestroyed())
            return child;
    }
    GameObject* found = world().Find(name);
    return found && !found->IsDestroyed() ? found : nullptr;
}
