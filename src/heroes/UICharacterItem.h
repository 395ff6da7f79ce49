#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ButtonListeners.h"
#include "heroes/QualityMarks.h"

#include <string>

class Button;
class GameObject;
class Image;
class Text;
class UIPanelCharacters;

// One hero of the heroes list: its figure in its quality frame, name, level badge, duplicate
// count and chosen mark. Tapping it views the hero in the panel.
class UICharacterItem : public Component {
public:
    std::string ID;
    ::Quality Quality = ::Quality::Common;
    UIPanelCharacters* PanelCharacters = nullptr;
    Button* ButtonSelect = nullptr; // views the hero
    Text* TextName = nullptr;
    Text* TextLevel = nullptr; // its parent is the level badge
    Text* TextDuplicates = nullptr;
    GameObject* ObjDuplicates = nullptr;
    GameObject* ObjSelected = nullptr;
    GameObject* ObjLocked = nullptr;
    GameObject* ObjChosen = nullptr; // the hero that plays the battles, apart from the one viewed
    QualityMarks Marks;
    Image* MeshRenderer = nullptr; // the figure, white when owned and dark grey otherwise
    int Index = 0;

    void Setup(int index, bool selected);
    void SetIsSelected(bool set);

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("PanelCharacters", PanelCharacters);
        v.Ref("ButtonSelect", ButtonSelect);
        v.Ref("TextName", TextName);
        v.Ref("TextLevel", TextLevel);
        v.Ref("TextDuplicates", TextDuplicates);
        v.Ref("ObjDuplicates", ObjDuplicates);
        v.Ref("ObjSelected", ObjSelected);
        v.Ref("ObjLocked", ObjLocked);
        v.Ref("ObjChosen", ObjChosen);
        v.Ref("MeshRenderer", MeshRenderer);
    }

private:
    ButtonListeners listeners{this};
};
