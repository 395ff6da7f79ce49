/*
 * Connects the public addresses to the store: the handlers registered by Add check the query, ask
 * the store for rows and let BoardPage turn them into a page or JSON. Input that fails a check is
 * answered with status 400 before the store is asked for anything. The handlers keep nothing
 * between requests; what they share is the store, held by reference.
 */
#include "scoreserver/BoardRoutes.h"

#include "scoreserver/BoardPage.h"
#include "scoreserver/ScoreStore.h"

#include <httplib.h>

#include <charconv>

namespace {

// No script runs and nothing loads from elsewhere, whatever a name holds.
constexpr const char* PagePolicy = "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'";
// 32 characters at four bytes, the longest UTF-8 form, make 128; the limit is in bytes because
// that is what size() counts.
constexpr std::size_t MaxNameBytes = 32 * 4;

void Headers(httplib::Response& response)
{
    response.set_header("Cache-Control", BoardRoutes::CacheControl);
    response.set_header("X-Content-Type-Options", "nosniff");
}

void ServePage(ScoreStore& store, Ranking ranking, const httplib::Request& request, httplib::Response& response)
{
    BoardPage::Content content;
    content.ranking = ranking;
    content.searched = request.get_param_value("name");
    if (content.searched.size() > MaxNameBytes) {
        response.status = 400;
        response.set_content("the name is longer than a player's name can be", "text/plain; charset=utf-8");
        return;
    }
    content.top = store.Top(ranking, BoardRoutes::PageRows);
    // Place is called before the row is moved from, because the elements of a braced list are
    // evaluated left to right; with the two swapped, it could read an emptied device id.
    if (!content.searched.empty())
        for (ScoreRow& row : store.Named(content.searched, BoardRoutes::MaxFound))
            content.found.push_back({store.Place(row.deviceId, ranking), std::move(row)});
    Headers(response);
    response.set_header("Content-Security-Policy", PagePolicy);
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_content(BoardPage::Html(content), "text/html; charset=utf-8");
}

void Refuse(httplib::Response& response, const std::string& reason)
{
    response.status = 400;
    response.set_content("{\"error\":\"" + BoardPage::EscapeJson(reason) + "\"}", "application/json");
}

void ServeTop(ScoreStore& store, const httplib::Request& request, httplib::Response& response)
{
    const std::string board = request.has_param("board") ? request.get_param_value("board") : "score";
    if (board != "score" && board != "kills")
        return Refuse(response, "board is score or kills");
    int limit = BoardRoutes::PageRows;
    if (request.has_param("limit")) {
        const std::string text = request.get_param_value("limit");
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
        // from_chars is content with a numeric prefix, so the end is compared as well: 50x stops
        // at the x and is refused, as are an empty text, 0, 101 and a number too large for int.
        if (error != std::errc() || end != text.data() + text.size() || limit < 1 || limit > BoardRoutes::MaxApiRows)
            return Refuse(response, "limit is a whole number from 1 to " + std::to_string(BoardRoutes::MaxApiRows));
    }
    const Ranking ranking = board == "score" ? Ranking::Score : Ranking::Kills;
    Headers(response);
    // Open to pages elsewhere: the rankings are public.
    response.set_header("Access-Control-Allow-Origin", "*");
    response.set_content(BoardPage::Json(ranking, store.Top(ranking, limit)), "application/json");
}

}

void BoardRoutes::Add(httplib::Server& http, ScoreStore& store)
{
    // The returned handler keeps a reference to the store, which must therefore outlive the
    // server's use of these routes; the ranking is copied, since the parameter ends with this
    // call.
    auto page = [&store](Ranking ranking) {
        return [&store, ranking](const httplib::Request& request, httplib::Response& response) {
            ServePage(store, ranking, request, response);
        };
    };
    http.Get("/", page(Ranking::Score));
    http.Get("/board/score", page(Ranking::Score));
    http.Get("/board/kills", page(Ranking::Kills));
    http.Get("/api/v1/top", [&store](const httplib::Request& request, httplib::Response& response) {
        ServeTop(store, request, response);
    });
}
