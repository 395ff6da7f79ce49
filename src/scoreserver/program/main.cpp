// territories-scores: the score server of the Territories leaderboard.
#include "basics/StopSignalWaiter.h"
#include "scoreserver/RedisScoreStore.h"
#include "scoreserver/ScoreServer.h"
#include "scoreserver/ScoresCommandLine.h"
#include "scoreserver/SqliteScoreStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {
// The game's development default; a real deployment gives --key-file.
constexpr const char* DevelopmentKey = "quirn";

SubmitKey ReadKey(const ScoresCommandLine& line)
{
    if (!line.keyFile.empty())
        return SubmitKey::FromFile(line.keyFile);
    if (const char* fromEnvironment = std::getenv("TERRITORIES_SCORESUBMITKEY"))
        return SubmitKey(fromEnvironment);
    std::cerr << "territories-scores: warning: no --key-file, using the development submit key\n";
    return SubmitKey(DevelopmentKey);
}

std::unique_ptr<ScoreStore> OpenStore(const ScoresCommandLine& line)
{
    if (!line.redisHost.empty())
        return std::make_unique<RedisScoreStore>(line.redisHost, line.redisPort, line.redisPrefix);
    // The board lists every player's device id, so a new one is for the server's user alone;
    // SQLite gives its journal and write-ahead log the mode of the database.
    if (const int made = open(line.database.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0)
        close(made);
    return std::make_unique<SqliteScoreStore>(line.database);
}

// Request threads log at once: each line goes out in one write, whole.
void Log(const std::string& message)
{
    const std::string line = "territories-scores: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}
}

int main(int argc, char** argv)
{
    ScoresCommandLine line;
    try {
        line = ScoresCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "territories-scores: " << e.what() << "\n\n" << ScoresCommandLine::Usage;
        return 2;
    }
    if (line.help) {
        std::cout << ScoresCommandLine::Usage;
        return 0;
    }

    // Every thread made from here on inherits the blocked stop signals.
    StopSignalWaiter stopSignals;
    try {
        const std::unique_ptr<ScoreStore> store = OpenStore(line);
        line.server.log = Log;
        ScoreServer server(*store, ReadKey(line), line.server);
        std::cout << "territories-scores: serving " << server.Url() << std::endl;
        stopSignals.Run([&] { server.Run(); }, [&] { server.Stop(); });
        std::cout << "territories-scores: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "territories-scores: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
