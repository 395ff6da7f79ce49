#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "leaderboard/Leaderboard.h"
#include "scoreserver/ScoreServer.h"
#include "scoreserver/SqliteScoreStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Starts the routines of a test, as a screen would on its own object.
class RoutineCaller : public Component { };

// A real score server on 127.0.0.1 (SQLite in a scratch folder) and a fresh world whose
// platform services point the leaderboard client at it.
class LeaderboardFixture : public ::testing::Test {
protected:
    static constexpr const char* Key = "s3cre";

    LeaderboardFixture();
    ~LeaderboardFixture() override;

    // Builds the world with these settings on top of the server's address and key; the
    // leaderboard and the caller exist afterwards. Every test calls it once.
    void StartGame(const std::function<void(Settings&)>& adjust = {});
    // Steps frames (sleeping a little between them, for the HTTP thread) until done holds;
    // false when it still does not after a few seconds.
    bool RunUntil(const std::function<bool()>& done);
    void RunFrames(int frames);
    const std::string& ThisDevice() const;

    TempFolder folder{"territories-leaderboard"};
    SqliteScoreStore store{folder / "scores.sqlite"};
    std::unique_ptr<ScoreServer> server;
    std::unique_ptr<World> world;
    Leaderboard* leaderboard = nullptr;
    RoutineCaller* caller = nullptr;
};
