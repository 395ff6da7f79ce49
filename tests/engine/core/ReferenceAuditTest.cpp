/*
 * Checks how references that were never filled are reported. Panel lists its pointers to a
 * visitor, and ReferenceAudit walks a world's components and collects the empty ones with their
 * path. The second test covers the moment of use, where a null element must leave a line in the
 * world's log.
 */
#include "engine/core/ReferenceAudit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ButtonListeners.h"

#include <gtest/gtest.h>

namespace {

class Panel : public Component {
public:
    GameObject* ButtonClose = nullptr;
    GameObject* ButtonVideo = nullptr;
    GameObject* Badge = nullptr;
    std::vector<GameObject*> Items;
    std::vector<GameObject*> Tabs;

    // The strings given here are the names that appear in the audit after "Panel."; Optional still
    // lists the field but doesn't report it when empty.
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
    // One filled and one null entry: only the null one is reported, by its index. Tabs stays empty
    // and is reported as a whole, without an index.
    panel->Items = {canvas, nullptr};

    const ReferenceAudit audit(world);
    EXPECT_EQ(audit.unfilled,
              (std::vector<std::string>{"Canvas/PanelShop: Panel.ButtonClose", "Canvas/PanelShop: Panel.Items[1]",
                                        "Canvas/PanelShop: Panel.Tabs"}));
    EXPECT_EQ(audit.fields, (std::set<std::string>{"Panel.ButtonClose", "Panel.ButtonVideo", "Panel.Badge",
                                                   "Panel.Items", "Panel.Tabs"}));
    // Six against five names, as Items holds two entries but its name is kept once in the set.
    EXPECT_EQ(audit.listed, 6);
}

// An element that was never built is reported where it is used, not passed over.
TEST(ReferenceAuditTest, ShowingOrListeningToNothingLogsWhoAskedForIt)
{
    World world;
    world.log.SetEcho(false);
    auto* panel = world.CreateGameObject("PanelShop", world.CreateGameObject("Canvas"))->AddComponent<Panel>();
    // The panel is handed over as the owner, which lets the message name its path and type.
    ButtonListeners listeners{panel};
    listeners.Add(nullptr, [] {});
    panel->SetShown(panel->Badge, true);
    EXPECT_TRUE(world.log.Contains("[Scene] Canvas/PanelShop (Panel): a button to listen to was never made"));
    EXPECT_TRUE(world.log.Contains("[Scene] Canvas/PanelShop (Panel): an element to show was never made"));
}

}
