#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Logger;
class ScoreServer;
class ScoreStore;

// The score server that a game with the shipped ScoreServerHost runs for itself: plain HTTP on a
// free loopback port, scores in <dataFolder>/scores.sqlite, the game's own submit key. So a
// fresh machine has a working leaderboard; a configured host replaces it.
class EmbeddedScoreServer {
public:
    static constexpr const char* FileName = "scores.sqlite";

    // A damaged database is set aside (KeptAs) and a fresh one made. Throws std::runtime_error
    // when the database cannot be opened or set aside, or no port bound.
    EmbeddedScoreServer(const std::filesystem::path& dataFolder, const std::string& submitKey, Logger& log);
    ~EmbeddedScoreServer();

    std::string Url() const;
    // Where the damaged board found at start is kept, if one was.
    const std::optional<std::filesystem::path>& KeptAs() const { return keptAs; }

private:
    std::optional<std::filesystem::path> keptAs;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<ScoreServer> server;
};
