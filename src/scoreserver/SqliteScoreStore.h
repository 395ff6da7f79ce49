#pragma once
#include "scoreserver/ScoreStore.h"

#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

// The scores in one SQLite file, a table scores(device_id, user_name, score, kills) with an
// index per ranking. One connection serves every thread in turn.
class SqliteScoreStore : public ScoreStore {
public:
    // Makes the file and its table when missing; throws std::runtime_error when it cannot.
    explicit SqliteScoreStore(const std::filesystem::path& file);
    ~SqliteScoreStore() override;

    std::vector<ScoreRow> Top(Ranking ranking, int count) override;
    std::optional<ScoreRow> Find(const std::string& deviceId) override;
    int Place(const std::string& deviceId, Ranking ranking) override;
    void Submit(const ScoreRow& row) override;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void Close(); // statements first, then the connection
    [[noreturn]] void Fail(const char* what);
    ScoreRow ReadRow(sqlite3_stmt* statement);

    std::mutex mutex;
    sqlite3* db = nullptr;
    Statement topByScore, topByKills, find, placeByScore, placeByKills, submit;
};
