#include "engine/core/ReferenceAudit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

class Panel : public Component {
public:
    GameObject* ButtonClose = nullptr;
    GameObject* ButtonVideo = nullptr;
    GameObject* Badge = nullptr;
    std::vector<GameObject*> Items;
    std::vector<GameObject*> Tabs;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ButtonVideo", ButtonVideo);
        v.Optional("Badge", Badge);
        v.Refs("Items", Items);
        v.Refs("Tabs", Tabs);
    }
};

TEST(ReferenceAuditTest, NamesEveryEmptyReferenceButTheOptionalOnes)
{
    World world;
    GameObject* canvas = world.CreateGameObject("Canvas");
    GameObject* object = world.CreateGameObject("PanelShop", canvas);
    object->SetActive(false); // hidden screens are checked too
    auto* panel = object->AddComponent<Panel>();
    panel->ButtonVideo = canvas;
    panel->Items = {canvas, nullptr};

    const ReferenceAudit audit(world);
    EXPECT_EQ(audit.unfilled,
              (std::vector<std::string>{"Canvas/PanelShop: Panel.ButtonClose", "Canvas/PanelShop: Panel.Items[1]",
                                        "Canvas/PanelShop: Panel.Tabs"}));
    EXPECT_EQ(audit.classes, std::set<std::string>{"Panel"});
    EXPECT_EQ(audit.listed, 6);
}

}
