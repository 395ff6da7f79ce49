#pragma once
#include "engine/core/Singletone.h"

#include <string>
#include <vector>

class GameObject;

// Keeps pooled scene objects by type name so that a battle never creates or destroys them while
// it runs. An object is free while inactive; whoever deactivates it gives it back.
class PoolManager : public Singletone<PoolManager> {
public:
    // An ordered list of keyed object lists; lookups are linear, first exact match.
    struct SerializableDictionary {
        struct DictionaryItem {
            std::string Key; // type name, also the template's resource path
            std::vector<GameObject*> Value;
        };
        std::vector<DictionaryItem> Items;

        DictionaryItem* Find(const std::string& key);
    };

    static constexpr const char* StoragePrefix = "Storage_";
    static constexpr int UnitsPrepared = 300;

    SerializableDictionary Objects;

    void Init();
    void Add(const std::string& type, int count);
    GameObject* LoadObject(const std::string& type, GameObject* container);
    // The first free object of the type, still inactive; a new one when all are in use.
    GameObject* GetObject(const std::string& type);
    void ReturnToPool(GameObject* obj, const std::string& type);
    void DestroyPool();

    void OnEnable() override;

private:
    GameObject* FindStorage(const std::string& type) const;
};
