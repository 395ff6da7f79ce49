#pragma once
#include "engine/core/Component.h"

#include <string>

class GameObject;
class Text;
class UnitData;
enum class Perk;

// The perks of the viewed hero: one row per perk it has, with its value at the hero's level and,
// below the top level, the increment the next level brings in green.
class UIPanelCharacterPerks : public Component {
public:
    GameObject* PerkMoveSpeed = nullptr;
    GameObject* PerkDoubleUnits = nullptr;
    GameObject* PerkShield = nullptr;
    GameObject* PerkMoney = nullptr;
    GameObject* PerkStartingUnits = nullptr; // the MaxUnits perk
    Text* TextPerkMoveSpeed = nullptr;
    Text* TextPerkDoubleUnits = nullptr;
    Text* TextPerkShield = nullptr;
    Text* TextPerkMoney = nullptr;
    Text* TextPerkStartingUnits = nullptr;

    void Setup(const UnitData& data);

    // A row's text: "+value%" and, below level 25, the green increment after a tab.
    static std::string RowText(const UnitData& data, Perk perk, int level);
    // Floats as the labels write them: the shortest form that reads back the same ("1.5", "62").
    static std::string FormatNumber(float value);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("PerkMoveSpeed", PerkMoveSpeed);
        v.Ref("PerkDoubleUnits", PerkDoubleUnits);
        v.Ref("PerkShield", PerkShield);
        v.Ref("PerkMoney", PerkMoney);
        v.Ref("PerkStartingUnits", PerkStartingUnits);
        v.Ref("TextPerkMoveSpeed", TextPerkMoveSpeed);
        v.Ref("TextPerkDoubleUnits", TextPerkDoubleUnits);
        v.Ref("TextPerkShield", TextPerkShield);
        v.Ref("TextPerkMoney", TextPerkMoney);
        v.Ref("TextPerkStartingUnits", TextPerkStartingUnits);
    }
};
