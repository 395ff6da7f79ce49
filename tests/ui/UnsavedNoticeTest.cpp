/*
 * Checks that a bar with a fixed message is on screen exactly while progress is held unsaved,
 * including when it was held before the notice began to follow.
 */
#include "ui/UnsavedNotice.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "progress/UnsavedProgress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UnsavedNoticeTest, TheBarComesAndGoesWithUnsavedProgressFromTheStart)
{
    World world;
    const std::string text = std::string(UnsavedNotice::ObjectName) + "/Bar/Text";
    UnsavedProgress::Of(world).SetHeld(true); // held while the store was read, before the UI follows
    UnsavedNotice::Follow(world);
    ASSERT_NE(world.Find(text), nullptr);
    EXPECT_EQ(world.Find(text)->GetComponent<Text>()->text, UnsavedNotice::Message);

    UnsavedProgress::Of(world).SetHeld(false);
    EXPECT_EQ(world.Find(UnsavedNotice::ObjectName), nullptr) << "gone at once, not at the end of the frame";
    UnsavedProgress::Of(world).SetHeld(true);
    // Reporting the same state twice must leave the bar up, also after a frame has passed.
    UnsavedProgress::Of(world).SetHeld(true);
    world.Step(0.02f);
    EXPECT_NE(world.Find(text), nullptr) << "shown again, once";
}

}
