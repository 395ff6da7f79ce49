// Load on the score server as it ships: its default options and stores, 64 clients each on its
// own kept-alive loopback connection, over a board of --rows players filled before measuring.
// One case per request kind and a mixed one, each for --seconds, on SQLite and on a redis-server
// of its own; the place_store case asks the store for places directly, without HTTP.
// Prints requests a second, p50 and p99 of the request time, the server's CPU per request (the
// process's CPU less the clients' own, plus redis-server's) and the SQLite log's size.
#include "engine/platform/TempFolder.h"
#include "scoreserver/RedisScoreStore.h"
#include "scoreserver/ScoreServer.h"
#include "scoreserver/SqliteScoreStore.h"
#include "support/RedisProcess.h"

#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The server is built with this key and the submit requests carry it, so both sides have to use
// the same constant.
constexpr const char* Key = "quirn";
constexpr const char* Usage = R"(usage: ScoreServerBench [--rows N] [--seconds S] [--backend sqlite|redis|both]
                        [--kinds K,K,...] [--clients N] [--interval S]

  --rows N       players on the board before measuring (default 10000)
  --seconds S    length of each case (default 30)
  --backend B    sqlite, redis or both (default both)
  --kinds K,...  cases to run (default all): submit, top_score, top_kills, place_score,
                 place_kills, player, mixed, place_store
  --clients N    concurrent clients of the HTTP cases (default 64)
  --interval S   also print the rate and the log's size every S seconds of a case (default off)
)";

// The order here is the order the cases run in by default. Parse checks --kinds against this list,
// and a new kind also needs a branch in Target or RunBoard.
const std::vector<std::string> AllKinds = {"submit",      "top_score", "top_kills", "place_score",
                                           "place_kills", "player",    "mixed",     "place_store"};

struct Options {
    int rows = 10000;
    double seconds = 30;
    std::vector<std::string> backends = {"sqlite", "redis"};
    std::vector<std::string> kinds = AllKinds;
    int clients = 64;
    double interval = 0;
};

double Number(const std::string& option, const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12x" is refused because parsing stops at the x, and "-1"
    // because of its sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(option + ": expected a number, got '" + text + "'");
    return value;
}

std::vector<std::string> List(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream stream(text);
    // An empty item between commas is kept, as in "submit,,player", and Parse then refuses it as
    // an unknown kind.
    for (std::string item; std::getline(stream, item, ',');)
        items.push_back(item);
    return items;
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Every option takes a value, so the check comes before the index moves on to read it. A
        // repeated option overrides its earlier value.
        if (i + 1 >= argc)
            throw std::invalid_argument(option + ": a value is missing");
        const std::string value = argv[++i];
        if (option == "--rows")
            options.rows = static_cast<int>(Number(option, value));
        else if (option == "--seconds")
            options.seconds = Number(option, value);
        else if (option == "--backend" && value == "both")
            options.backends = {"sqlite", "redis"};
        else if (option == "--backend" && (value == "sqlite" || value == "redis"))
            options.backends = {value};
        else if (option == "--kinds")
            options.kinds = List(value);
        else if (option == "--clients")
            options.clients = std::max(1, static_cast<int>(Number(option, value)));
        else if (option == "--interval")
            options.interval = Number(option, value);
        else
            throw std::invalid_argument("unknown option or value: " + option + " " + value);
    }
    // Checked before any board is built, so a misspelt kind fails at once and not after a long
    // fill.
    for (const std::string& kind : options.kinds)
        if (std::find(AllKinds.begin(), AllKinds.end(), kind) == AllKinds.end())
            throw std::invalid_argument("unknown kind '" + kind + "'");
    return options;
}

// Filling and requesting share this naming; that is how a request for index i finds row i of the
// board.
std::string Device(int index) { return "device-" + std::to_string(index); }

// Most players score little and a few a lot, so low values carry long runs of ties.
ScoreRow RandomRow(int index, std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    // Braced initialisers run left to right, so the score draw comes before the kills draw and a
    // seed gives the same rows each time. A draw of 0.5 becomes a score of 12500 (0.125 * 100000)
    // or 500 kills (0.25 * 2000). Names repeat after 1000 players, ids do not.
    return {Device(index), "Player" + std::to_string(index % 1000),
            static_cast<std::int32_t>(std::pow(unit(random), 3) * 100000),
            static_cast<std::int32_t>(std::pow(unit(random), 2) * 2000)};
}

// The clock id decides whose time is read: that of the whole process or that of the calling
// thread.
double CpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// CPU seconds of another process, or 0 when there is none.
double ProcessCpu(pid_t pid)
{
    if (pid <= 0)
        return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in parentheses may itself hold spaces or brackets, so splitting starts
    // after the last bracket. Skipping the bracket and one space lands on field 3, which is why
    // the loop counts from there.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::stod(field); // utime, stime
    // Ticks become seconds through the system's rate: at 100 ticks a second, 250 ticks are 2.5 s.
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

double FileMegabytes(const std::filesystem::path& file)
{
    // The overload with an error code does not throw, so a log that does not exist counts as 0 MB.
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : double(size) / (1024 * 1024);
}

// One backend with its board: the store, what it runs on, and what the cases report about it.
struct Board {
    // Members are destroyed in reverse order, so the store goes before the redis process or the
    // folder it runs on. Keep the store declared after both.
    std::string backend;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ScoreStore> store;
    std::filesystem::path log; // SQLite's write-ahead log

    // The 0 for a board without redis is what ProcessCpu answers with 0 seconds, so RunCase needs
    // no separate path for SQLite.
    pid_t RedisPid() const { return redis ? redis->Pid() : 0; }
    double LogMegabytes() const { return log.empty() ? 0 : FileMegabytes(log); }
};

void Check(int result, sqlite3* db, const char* what)
{
    // A finished insert step reports SQLITE_DONE and the other calls SQLITE_OK, so both count as
    // success.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// Straight into the file in one transaction, as an operator's import would: a million
// submissions one by one would take minutes. The store then opens the file as at a restart.
void FillSqlite(const std::filesystem::path& file, int rows)
{
    // The temporary store is destroyed at the end of this statement, before the file is opened
    // directly below. Its one row is removed by the DELETE that follows.
    SqliteScoreStore(file).Submit({"schema", "made", 0, 0}); // the store makes its own table
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db), db, "open");
    Check(sqlite3_exec(db, "DELETE FROM scores; BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO scores(device_id, user_name, score, kills) VALUES(?1, ?2, ?3, ?4)", -1,
                             &insert, nullptr),
          db, "prepare");
    // The same seed as in FillRedis, so both backends hold the same players with the same values.
    std::mt19937_64 random(1);
    for (int i = 0; i < rows; ++i) {
        const ScoreRow row = RandomRow(i, random);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not
        // depend on the row's lifetime.
        sqlite3_bind_text(insert, 1, row.deviceId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, row.userName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, row.score);
        sqlite3_bind_int(insert, 4, row.kills);
        Check(sqlite3_step(insert), db, "insert");
        // A statement has to be reset before it can take new bindings and run again.
        sqlite3_reset(insert);
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

void FillRedis(ScoreStore& store, int rows)
{
    std::vector<std::thread> threads;
    constexpr int Threads = 16;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&store, rows, t] {
            // Row i depends on all draws before it, so each thread walks the full sequence from
            // seed 1. Thread 3 submits rows 3, 19, 35 and so on, and together the 16 threads
            // submit each row once. Submit is called from all of them at the same time.
            std::mt19937_64 random(1);
            for (int i = 0; i < rows; ++i) {
                const ScoreRow row = RandomRow(i, random); // every thread draws alike, keeps its share
                if (i % Threads == t)
                    store.Submit(row);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
}

Board MakeBoard(const std::string& backend, int rows)
{
    Board board;
    board.backend = backend;
    const auto start = std::chrono::steady_clock::now();
    double opened = 0;
    if (backend == "sqlite") {
        board.folder = std::make_unique<TempFolder>("territories-bench-scores");
        const std::filesystem::path file = *board.folder / "scores.sqlite";
        FillSqlite(file, rows);
        const auto open = std::chrono::steady_clock::now();
        // Opened on the filled file and timed separately, since the time of opening with a full
        // board is reported too.
        board.store = std::make_unique<SqliteScoreStore>(file);
        opened = std::chrono::duration<double>(std::chrono::steady_clock::now() - open).count();
        // SQLite names its write-ahead log after the database file with this suffix.
        board.log = file.string() + "-wal";
    } else {
        board.redis = std::make_unique<RedisProcess>();
        board.store = std::make_unique<RedisScoreStore>("127.0.0.1", board.redis->Port(), "bench:");
        FillRedis(*board.store, rows);
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("# %s: %d rows filled in %.1f s", backend.c_str(), rows, took);
    if (backend == "sqlite")
        std::printf(", store opened in %.2f s, file %.0f MB", opened, FileMegabytes(*board.folder / "scores.sqlite"));
    std::printf(", bench resident %.0f MB\n", ResidentMegabytes());
    return board;
}

// The request of one kind for a random player of the board; a submission improves a player's
// score now and then, and a tenth of them come from new players.
std::string Target(const std::string& kind, int rows, std::mt19937_64& random)
{
    static const std::vector<std::string> Mixed = {"submit",      "top_score",   "top_kills",
                                                   "place_score", "place_kills", "player"};
    // Picks one of the six HTTP kinds with equal chance and calls itself once with it; "mixed" is
    // not in the list, so it goes no deeper.
    if (kind == "mixed")
        return Target(Mixed[random() % Mixed.size()], rows, random);
    // With 10000 rows the index runs from 0 to 11000, so about one in eleven names a player not in
    // the initial fill. The wider type keeps the product from overflowing an int, and the + 1
    // keeps the divisor above zero for an empty board.
    const std::string device = Device(static_cast<int>(random() % (static_cast<std::uint64_t>(rows) * 11 / 10 + 1)));
    if (kind == "submit")
        return "/scripts/karvo_setvalue_update.php?key=" + std::string(Key) + "&deviceid=" + device +
               "&username=Player&score=" + std::to_string(random() % 100000) +
               "&kills=" + std::to_string(random() % 2000);
    if (kind == "top_score")
        return "/scripts/karvo_getvalues_50_score.php";
    if (kind == "top_kills")
        return "/scripts/karvo_getvalues_50_kills.php";
    if (kind == "place_score")
        return "/scripts/karvo_get_score_and_position_score.php?device=" + device;
    if (kind == "place_kills")
        return "/scripts/karvo_get_score_and_position_kills.php?device=" + device;
    // What is left is "player". "place_store" does not get here, because RunBoard handles it
    // without a request.
    return "/scripts/karvo_getvalue.php?device=" + device;
}

// Each client thread writes only its own tally, and the tallies are read after the threads are
// joined, so no lock is needed.
struct ClientTally {
    std::vector<float> milliseconds;
    int failures = 0;
    double cpu = 0;
};

// Runs `send` on `clients` threads for the given time; each thread makes its own sender.
void RunCase(const Board& board, const Options& options, const std::string& kind, int clients,
             const std::function<std::function<bool()>(int client)>& makeSender)
{
    // Sized before the threads start, because they hold references to their elements and growing
    // the vector would move them.
    std::vector<ClientTally> tallies(clients);
    std::atomic<bool> stop = false;
    std::atomic<long> done = 0;
    // Both CPU baselines are taken before the clients start and subtracted at the end, so the
    // board's filling and earlier cases do not count.
    const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double redisCpu = ProcessCpu(board.RedisPid());
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            // Runs inside the client's thread, so makeSender may be called by several threads at
            // once. The thread's CPU baseline is taken after it, leaving the set-up out of the
            // client's share.
            const std::function<bool()> send = makeSender(c);
            ClientTally& tally = tallies[c];
            tally.milliseconds.reserve(1 << 16);
            const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            while (!stop) {
                const auto sent = std::chrono::steady_clock::now();
                // A failed request adds one here, and its time still goes into the percentiles.
                tally.failures += !send();
                tally.milliseconds.push_back(
                    std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - sent).count());
                // Relaxed order is enough: the count only feeds the interval reports, while the
                // final figures come from the tallies.
                done.fetch_add(1, std::memory_order_relaxed);
            }
            tally.cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
        });

    double logMax = 0;
    long doneBefore = 0;
    auto lastReport = start;
    const auto end = start + std::chrono::duration<double>(options.seconds);
    while (std::chrono::steady_clock::now() < end) {
        // The log is sampled ten times a second, so a peak between two samples can be missed. The
        // case may overrun its time by about one sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        logMax = std::max(logMax, board.LogMegabytes());
        const auto now = std::chrono::steady_clock::now();
        if (options.interval > 0 && now - lastReport >= std::chrono::duration<double>(options.interval)) {
            const long total = done.load();
            const double span = std::chrono::duration<double>(now - lastReport).count();
            // The rate covers only the time since the last report: going from 5000 to 8000
            // requests in 2 s prints 1500.
            std::printf("#   %s %s at %5.0f s: %8.0f req/s, log %.1f MB\n", board.backend.c_str(), kind.c_str(),
                        std::chrono::duration<double>(now - start).count(), double(total - doneBefore) / span,
                        board.LogMegabytes());
            std::fflush(stdout);
            doneBefore = total;
            lastReport = now;
        }
    }
    // Clients see the flag between requests, so each finishes the one it is on. The wall time is
    // taken after the joins and so includes those last requests.
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<float> all;
    int failures = 0;
    double clientCpu = 0;
    for (const ClientTally& tally : tallies) {
        all.insert(all.end(), tally.milliseconds.begin(), tally.milliseconds.end());
        failures += tally.failures;
        clientCpu += tally.cpu;
    }
    // Without a single request there is nothing to index or divide by, so no row is printed.
    if (all.empty())
        return;
    std::sort(all.begin(), all.end());
    // The server runs in this same process, so the clients' threads are subtracted from its total.
    // With 30 s for the process, 12 s for the clients and 5 s for redis-server, 23 s remain. The
    // small cost of the reporting loop stays in.
    const double serverCpu =
        (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu - clientCpu) + (ProcessCpu(board.RedisPid()) - redisCpu);
    // The store case runs in the clients' threads: their CPU is what it costs.
    const double cpu = kind == "place_store" ? clientCpu + ProcessCpu(board.RedisPid()) - redisCpu : serverCpu;
    // The percentiles are read from the sorted times by index: with 200 requests, p50 is element
    // 100 and p99 element 198. CPU is in microseconds per request, so 2 s over 100000 requests
    // prints 20.
    std::printf("%-7s %8d  %-12s %9zu %9.0f %8.3f %8.3f %10.1f %8d %8.1f %8.1f\n", board.backend.c_str(), options.rows,
                kind.c_str(), all.size(), double(all.size()) / wall, all[all.size() / 2], all[all.size() * 99 / 100],
                cpu / double(all.size()) * 1e6, failures, board.LogMegabytes(), std::max(logMax, board.LogMegabytes()));
    std::fflush(stdout);
}

void RunBoard(const std::string& backend, const Options& options)
{
    // Declared before the server, which uses the store by reference, so the server is destroyed
    // first. The cases share this board one after another, and rows submitted in one are there for
    // the next.
    Board board = MakeBoard(backend, options.rows);
    const ScoreServerOptions defaults;
    ScoreServerOptions serverOptions;
    // Port 0 lets the system choose a free port; the clients ask the started server which one it
    // got.
    serverOptions.port = 0; // everything else as shipped
    ScoreServer server(*board.store, SubmitKey(Key), serverOptions);
    server.Start();
    std::printf("# server threads %d (the shipped default)\n", defaults.threads);
    for (const std::string& kind : options.kinds) {
        if (kind == "place_store") {
            // One thread calls the store directly. The generator lives in the lambda, so it
            // advances from call to call, and a place above 0 counts as success.
            RunCase(board, options, kind, 1, [&](int) {
                return [&board, rows = options.rows, random = std::mt19937_64(7)]() mutable {
                    return board.store->Place(Device(static_cast<int>(random() % rows)), Ranking::Score) > 0;
                };
            });
            continue;
        }
        RunCase(board, options, kind, options.clients, [&](int client) {
            // Shared ownership, because std::function needs a copyable callable and the HTTP
            // client cannot be copied.
            auto connection = std::make_shared<httplib::Client>("127.0.0.1", server.Port());
            connection->set_keep_alive(true);
            // Seeding by client number gives clients different request streams that are the same
            // on every run.
            return [connection, &kind, rows = options.rows, random = std::mt19937_64(client + 1)]() mutable {
                const httplib::Result result = connection->Get(Target(kind, rows, random).c_str());
                // The result is false when no response came at all, so it is tested before its
                // status is read.
                return result && result->status == 200;
            };
        });
    }
    server.Stop();
}

}

int main(int argc, char** argv)
{
    // Handled ahead of Parse, which would complain that the option lacks a value.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << Usage;
        return 0;
    }
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "ScoreServerBench: " << e.what() << "\n\n" << Usage;
        // Exit code 2 means the command line was refused, 1 that a run failed.
        return 2;
    }
    // The column widths match the row format in RunCase; change both together.
    std::printf("%-7s %8s  %-12s %9s %9s %8s %8s %10s %8s %8s %8s\n", "backend", "rows", "kind", "requests", "req/s",
                "p50_ms", "p99_ms", "cpu_us/req", "failures", "log_MB", "log_max");
    try {
        for (const std::string& backend : options.backends)
            RunBoard(backend, options);
    } catch (const std::exception& e) {
        std::cerr << "ScoreServerBench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
