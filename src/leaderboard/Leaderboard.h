#pragma once
#include "engine/core/RunValue.h"
#include "engine/core/Singletone.h"
#include "leaderboard/LeaderboardData.h"
#include "leaderboard/LeaderboardReplies.h"
#include "leaderboard/ScoreServerAddress.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The score server's client. Every read is a routine that a caller starts on one of its own
// objects; it waits for the internet without a time limit, sends one GET and lands its answer in
// UsersData or PlayerData, which the screens poll. Errors are logged and leave both as they were.
class Leaderboard : public Singletone<Leaderboard> {
public:
    using Data = LeaderboardData;
    using NameLoaded = std::function<void(const std::string& name)>;

    static constexpr const char* EmptyNickName = "{empty}";
    // The name last loaded from the server or typed in; EmptyNickName until either happens.
    static inline const RunValue<std::string> LoadedNickName{EmptyNickName};

    std::vector<Data> UsersData; // the last top list read
    std::optional<Data> PlayerData; // the last player row read
    // Counts the top lists read, so that a screen can tell an empty list that arrived from one
    // still on its way.
    int TopListsRead = 0;

    void Awake() override;
    void Start() override;

    Routine GetTopScores_Score();
    Routine GetTopScores_Kills();
    Routine GetPlayerScoreAndPlace_Score(std::string device);
    Routine GetPlayerScoreAndPlace_Kills(std::string device);
    Routine GetPlayerScore(std::string device);
    Routine LoadNickCoroutine(std::string device, NameLoaded onNameLoaded);
    // Nothing is sent for a score of 0 or less.
    Routine SaveScore(std::string deviceID, std::string userName, int score, int kills);

    // After every battle result and every nickname edit: submits this device's name, score and
    // kills from the progress.
    void SaveUserScore();
    // Loads this device's name from the server into the progress and LoadedNickName.
    void LoadNickName(NameLoaded onNameLoaded);
    void InitName();
    // This device's key on the server.
    std::string ThisDevice() const;

private:
    enum class Logging { Full, ErrorsOnly };

    using Fields = std::span<const LeaderboardReplies::Field>;

    // The common request routine: waits for the internet, sends the GET and hands a successful
    // body to onBody. A non-empty logged is the address as the log may show it (secret left out).
    Routine Request(std::string operation, std::string url, std::string logged, Logging logging,
                    std::function<void(const std::string& body)> onBody);
    Routine ReadTopList(std::string operation, std::string_view script, Fields fields);
    Routine ReadPlayer(std::string operation, std::string_view script, std::string device, Fields fields,
                       Logging logging, std::function<void(const Data& row)> onRow);
    // The configured server, or nothing (the reason logged as the operation's error) when its
    // address may not be used.
    std::optional<ScoreServerAddress> Server(const std::string& operation) const;
};
