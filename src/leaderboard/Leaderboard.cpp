/*
 * Reads rankings and player rows from the score server and submits scores, all as routines. The
 * public calls go through ReadTopList, ReadPlayer or SaveScore, which get the address from Server
 * and leave the exchange to Request. Replies are parsed by LeaderboardReplies and land in
 * UsersData, PlayerData or LoadedNickName. A failed request is logged and leaves those fields as
 * they were, so callers see the old data rather than an error.
 */
#include "leaderboard/Leaderboard.h"

#include "common/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "progress/Progress.h"
#include "scoreserver/ScoreProtocol.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace LeaderboardReplies;

namespace {
void LogError(const std::string& operation, const std::string& error)
{
    Log::Info("[Server] ERROR " + operation + ": '" + error + "'");
}

// Converting a double outside int's range is undefined, so the value is clamped before the cast.
// 12.9 becomes 12, -3 becomes 0 and 3e9 becomes 2147483647. NaN and infinity are caught first and
// count as 0.
int WholeKills(double kills)
{
    if (!std::isfinite(kills))
        return 0;
    return static_cast<int>(std::clamp(kills, 0.0, double(std::numeric_limits<int>::max())));
}
}

// The object outlives scene changes, and with it the data already read.
void Leaderboard::Awake() { world().DontDestroyOnLoad(gameObject); }

void Leaderboard::Start() { InitName(); }

// Loads the name at start with an empty callback; the result is still stored in the progress and
// in LoadedNickName.
void Leaderboard::InitName() { LoadNickName({}); }

std::string Leaderboard::ThisDevice() const
{
    const ::DeviceId* id = world().Service<::DeviceId>();
    // Without the service the device is an empty string, and callers pass it on as it is.
    return id ? id->Value() : "";
}

// Both ways to fail, no settings and an unusable host, are logged here under the caller's
// operation name. Callers only need to stop on an empty result.
std::optional<ScoreServerAddress> Leaderboard::Server(const std::string& operation) const
{
    const Settings* settings = world().Service<Settings>();
    if (!settings) {
        LogError(operation, "no settings");
        return std::nullopt;
    }
    std::string problem;
    std::optional<ScoreServerAddress> address =
        ScoreServerAddress::From(settings->String(GameSettings::ScoreServerHost), &problem);
    if (!address)
        LogError(operation, problem);
    return address;
}

// The arguments are taken by value because the routine suspends and may run on after the caller's
// own strings are gone. onBody runs only for a successful response; on a failure the routine logs
// and ends without calling it.
Routine Leaderboard::Request(std::string operation, std::string url, std::string logged, Logging logging,
                             std::function<void(const std::string& body)> onBody)
{
    const bool full = logging == Logging::Full;
    if (full)
        Log::Info("Check Server Call " + operation);
    const Reachability* reachability = world().Service<Reachability>();
    HttpClient* http = world().Service<HttpClient>();
    const Settings* settings = world().Service<Settings>();
    // Checked before the first wait, since the code below uses these pointers without further
    // checks.
    if (!reachability || !http || !settings) {
        LogError(operation, "no HTTP client");
        co_return;
    }
    // While the device is offline the request waits here, with no time limit of its own, and goes
    // out once there is a connection.
    co_await Until{[reachability] { return reachability->IsReachable(); }};
    if (full)
        Log::Info("Check Server Start _ Internet OK " + operation);
    // Only a caller that passes a text for the log gets this line; the address really used is not
    // written here.
    if (!logged.empty())
        Log::Info("[Server] Request " + operation + ": '" + logged + "'");

    // The answer outlives this routine if it is stopped first; the wait holds only a plain
    // pointer to it.
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    const std::optional<HttpResponse>* answer = reply.get();
    http->Get(url, settings->String(GameSettings::ScoreServerCertificate),
              [reply](const HttpResponse& response) { *reply = response; });
    co_await Until{[answer] { return answer->has_value(); }};
    // The reference stays valid because this routine still holds its share of reply.
    const HttpResponse& response = **answer;
    if (!response.success) {
        LogError(operation, response.error);
        co_return;
    }
    if (full)
        Log::Info("[Server] Response " + operation + ": '" + response.body + "'");
    onBody(response.body);
}

Routine Leaderboard::ReadTopList(std::string operation, std::string_view script, Fields fields)
{
    const std::optional<ScoreServerAddress> server = Server(operation);
    if (!server)
        co_return;
    // Made apart from the co_await: GCC 12 destroys the temporaries of a call inside one twice.
    Routine request =
        Request(operation, server->Script(script), "", Logging::Full, [this, fields](const std::string& body) {
            UsersData = LeaderboardReplies::TopList(body, fields);
            // Goes up with each successful response, even if the list is the same as before, so a
            // change in the count marks a new answer.
            ++TopListsRead;
        });
    co_await std::move(request);
}

Routine Leaderboard::ReadPlayer(std::string operation, std::string_view script, std::string device, Fields fields,
                                Logging logging, std::function<void(const Data& row)> onRow)
{
    const std::optional<ScoreServerAddress> server = Server(operation);
    if (!server)
        co_return;
    const std::string url = server->Script(script, {{std::string_view("device"), device}});
    // A body without a player row skips onRow, so nothing is stored and no callback is told.
    Routine request = Request(operation, url, "", logging, [fields, onRow = std::move(onRow)](const std::string& body) {
        if (const std::optional<Data> row = LeaderboardReplies::Player(body, fields))
            onRow(*row);
    });
    co_await std::move(request);
}

// Not a coroutine itself: it hands back the routine of ReadTopList, which the caller has to run.
// The kills version differs in script and field layout but fills the same UsersData, so the later
// answer replaces the earlier one.
Routine Leaderboard::GetTopScores_Score()
{
    return ReadTopList("GetTopScores_Score", ScoreProtocol::TopByScore, TopByScore);
}

Routine Leaderboard::GetTopScores_Kills()
{
    return ReadTopList("GetTopScores_Kills", ScoreProtocol::TopByKills, TopByKills);
}

// This and the two readers below all overwrite PlayerData, so with several under way the last
// answer stays.
Routine Leaderboard::GetPlayerScoreAndPlace_Score(std::string device)
{
    return ReadPlayer("GetPlayerScoreAndPlace_Score", ScoreProtocol::PlaceByScore, std::move(device), PlayerByScore,
                      Logging::Full, [this](const Data& row) { PlayerData = row; });
}

Routine Leaderboard::GetPlayerScoreAndPlace_Kills(std::string device)
{
    return ReadPlayer("GetPlayerScoreAndPlace_Kills", ScoreProtocol::PlaceByKills, std::move(device), PlayerByKills,
                      Logging::Full, [this](const Data& row) { PlayerData = row; });
}

Routine Leaderboard::GetPlayerScore(std::string device)
{
    return ReadPlayer("GetPlayerScore", ScoreProtocol::PlayerScore, std::move(device), PlayerScore, Logging::Full,
                      [this](const Data& row) { PlayerData = row; });
}

// Runs the callback only when a row arrives, so a caller must cope with never hearing back. Logs
// errors only, unlike the other reads.
Routine Leaderboard::LoadNickCoroutine(std::string device, NameLoaded onNameLoaded)
{
    return ReadPlayer("LoadNickCoroutine", ScoreProtocol::PlayerWithKills, std::move(device), PlayerWithKills,
                      Logging::ErrorsOnly, [this, onNameLoaded = std::move(onNameLoaded)](const Data& row) {
                          // A row with a place is what a screen is waiting for; the name load
                          // brings none and must not take its spot.
                          if (!PlayerData || PlayerData->Place == -1)
                              PlayerData = row;
                          // The server's name replaces the local one even when PlayerData is left
                          // alone above.
                          Progress::game().UserName = row.UserName;
                          LoadedNickName = row.UserName;
                          if (onNameLoaded)
                              onNameLoaded(LoadedNickName);
                      });
}

// A score of zero or less is not sent, and nothing is logged about it.
Routine Leaderboard::SaveScore(std::string deviceID, std::string userName, int score, int kills)
{
    if (score <= 0)
        co_return;
    const std::string operation = "SaveScore";
    const std::optional<ScoreServerAddress> server = Server(operation);
    const Settings* settings = world().Service<Settings>();
    if (!server || !settings)
        co_return;
    const std::string scoreText = std::to_string(score), killsText = std::to_string(kills);
    // Called twice below with the same player values and a different key: one address is sent, the
    // other is for the log. Keep the two arguments in that order, or the submit key from the
    // settings ends up in the log.
    const auto address = [&](std::string_view key) {
        return server->Script(
            ScoreProtocol::Submit,
            {{"key", key}, {"deviceid", deviceID}, {"username", userName}, {"score", scoreText}, {"kills", killsText}});
    };
    // The reply body needs no handling, so the handler is empty; Request still logs the response
    // or the error.
    Routine request = Request(operation, address(settings->String(GameSettings::ScoreSubmitKey)), address(""),
                              Logging::Full, [](const std::string&) {});
    co_await std::move(request);
}

void Leaderboard::SaveUserScore()
{
    const Progress::Game& game = Progress::game();
    // The values are taken from the progress now and copied into the routine, so later changes to
    // the progress do not alter this submission.
    StartRoutine(SaveScore(ThisDevice(), game.UserName, game.UserScore(), WholeKills(game.KilledEnemyUnits)));
}

// Returns at once; the name arrives later through the callback, which is moved along into the
// routine.
void Leaderboard::LoadNickName(NameLoaded onNameLoaded)
{
    StartRoutine(LoadNickCoroutine(ThisDevice(), std::move(onNameLoaded)));
}
