#pragma once

class ScoreStore;
namespace httplib {
class Server;
}

// The public side of the score server: the rankings as a web page at /, /board/score and
// /board/kills (?name= finds a player), and as JSON at /api/v1/top?board=score&limit=50.
class BoardRoutes {
public:
    static constexpr int PageRows = 50;
    static constexpr int MaxApiRows = 100;
    static constexpr int MaxFound = 10; // rows shown for one searched name
    // Boards change with every submission; a short cache still spares a busy server.
    static constexpr const char* CacheControl = "public, max-age=30";

    static void Add(httplib::Server& http, ScoreStore& store);
};
