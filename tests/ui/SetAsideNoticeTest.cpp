/*
 * Follows the notice that tells the player which unreadable records were kept and where. Records
 * go into the world's SetAsideRecords, before and after the notice starts to follow it, and the
 * test reads back the text on the panel.
 */
#include "ui/SetAsideNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/SetAsideRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Panel = std::string(SetAsideNotice::ObjectName) + "/Panel/Card/";

// Gives an empty string when the panel is not there, so a closed notice can be checked like any
// other text.
std::string Shown(World& world)
{
    GameObject* text = world.Find(Panel + "TextDetails");
    return text ? text->GetComponent<Text>()->text : "";
}

TEST(SetAsideNoticeTest, NamesEveryKeptRecordAndWhereUntilThePlayerPressesOk)
{
    World world;
    // Kept while the store was read, before the UI follows.
    SetAsideRecords::Of(world).Add({"Progress+Game+_game", "Progress+Game+_game+unreadable-20270103T170000",
                                    "/home/player/.local/share/territories/prefs.sqlite"});
    SetAsideNotice::Follow(world);
    EXPECT_NE(Shown(world).find("\"Progress+Game+_game\" is kept as \"Progress+Game+_game+unreadable-20270103T170000\" "
                                "in /home/player/.local/share/territories/prefs.sqlite"),
              std::string::npos)
        << Shown(world);

    // Added while the panel is still up, so the text has to grow and not be replaced.
    SetAsideRecords::Of(world).Add({"Progress+Settings+_settings", "Progress+Settings+_settings+unreadable-1", "s"});
    EXPECT_NE(Shown(world).find("Progress+Game+_game+unreadable-"), std::string::npos) << "one panel for both";
    EXPECT_NE(Shown(world).find("Progress+Settings+_settings+unreadable-1"), std::string::npos);

    world.Find(Panel + "ButtonOk")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Shown(world), "");
    // Lets a frame pass after the panel was closed, before the next record calls for it again.
    world.Step(0.02f);
    SetAsideRecords::Of(world).Add({"Progress+Game+_game", "Progress+Game+_game+unreadable-2", "s"});
    EXPECT_NE(Shown(world).find("unreadable-2"), std::string::npos) << "a later one shows it again";
}

}
