/*
 * Checks the feedback a player feels and hears: vibration on battle hits and music that follows
 * the sound setting. The battle tests let units arrive at an area by hand and compare the pulse
 * counter with its value just before. The music test needs no battle and builds its two objects in
 * a small world.
 */
#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Haptics.h"
#include "progress/Progress.h"
#include "services/AudioManager.h"
#include "services/Vibrate.h"

#include <gtest/gtest.h>

namespace {

class Feedback : public BattleFixture {
protected:
    void SetUp() override
    {
        areas = BuildLevel({{{0, 0}, 1}, {{4, 0}, 2}});
        world.CreateGameObject("Vibrate")->AddComponent<Vibrate>();
        StartBattle();
        // A garrison large enough that the few single hits below come nowhere near emptying the
        // area.
        areas[1]->UnitsCount = 40;
    }

    std::vector<Area*> areas;
};

TEST_F(Feedback, BattlePulsesAreRateLimited)
{
    Run(0.2f);
    const auto before = Haptics::PulseCount();
    Arrive(areas[1], 1, areas[0]);
    Run(0.04f);
    Arrive(areas[1], 1, areas[0]);
    EXPECT_EQ(Haptics::PulseCount(), before + 1) << "two hits within 0.05 s";
    // 0.04 s after the first pulse was too soon; with this wait 0.16 s have passed, so the next
    // hit pulses again.
    Run(0.12f);
    Arrive(areas[1], 1, areas[0]);
    EXPECT_EQ(Haptics::PulseCount(), before + 2);
}

TEST_F(Feedback, VibrationOffSilencesHitsButNotPresses)
{
    Progress::settings().IsVibration = false;
    Run(0.2f);
    const auto before = Haptics::PulseCount();
    Arrive(areas[1], 1, areas[0]);
    EXPECT_EQ(Haptics::PulseCount(), before);
    // A direct call pulses although the setting is off, so the setting must be checked on the way
    // from a hit and not in VibrateArea.
    Vibrate::Instance()->VibrateArea();
    EXPECT_EQ(Haptics::PulseCount(), before + 1);
}

TEST(Music, FollowsTheSoundSetting)
{
    World world(1);
    world.log.SetEcho(false);
    Progress::settings().IsSound = false;
    GameObject* object = world.CreateGameObject("AudioManager");
    // The object stays inactive until Music is assigned, so that the manager already has its
    // source when it is switched on.
    object->SetActive(false);
    AudioSource* music = world.CreateGameObject("Music", object)->AddComponent<AudioSource>();
    music->clip = "music/theme.ogg";
    AudioManager* audio = object->AddComponent<AudioManager>();
    audio->Music = music;
    object->SetActive(true);
    EXPECT_FALSE(music->isPlaying());
    Progress::settings().IsSound = true;
    audio->ToggleMusic();
    EXPECT_TRUE(music->isPlaying());
}

}
