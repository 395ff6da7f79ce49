/*
 * Carries the settings for one run: the server's own options, nested as a ScoreServerOptions, and
 * beside them where the scores and the submit key come from. Parse begins with a
 * default-constructed object and overwrites only what the arguments name, so the member
 * initialisers are the defaults.
 */
#pragma once
#include "scoreserver/ScoreServerOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of territories-scores.
struct ScoresCommandLine {
    // The defaults quoted in this text are written by hand: a changed initialiser here or in
    // ScoreServerOptions needs the same change in the text.
    static constexpr const char* Usage =
        R"(usage: territories-scores [--listen HOST:PORT] [--db FILE | --redis HOST:PORT [--redis-prefix P]]
                          [--cert FILE --key FILE] [--key-file FILE] [--threads N] [--per-address N]
                          [--confirm-videos on|off]
       territories-scores --help

Serves the Territories leaderboard scripts under /scripts/ and the video-confirmation switch
/getvalue.php.

  --listen HOST:PORT    address to listen on (default 127.0.0.1:8080; port 0 picks a free one)
  --db FILE             SQLite database of the scores, made when missing (default scores.sqlite)
  --redis HOST:PORT     keep the scores in Redis instead; several servers may share one Redis
  --redis-prefix P      prefix of the Redis keys (default territories:)
  --cert FILE           PEM certificate chain: serve HTTPS (with --key)
  --key FILE            PEM private key of the certificate
  --key-file FILE       file whose first line is the score-submit key; without it the key comes
                        from TERRITORIES_SCORESUBMITKEY, else the game's development default
  --threads N           most connections served at once, each on a request thread of its own;
                        the ones above are refused (default 512)
  --per-address N       most connections from one client address (default 128)
  --confirm-videos V    the answer of /getvalue.php: on (value=1, default) or off (value=0)

Plain HTTP is served only on a loopback address; any other address needs --cert and --key.
)";

    ScoreServerOptions server;
    std::filesystem::path database = "scores.sqlite";
    // Empty unless --redis was given: the parser refuses a text that starts with its only colon,
    // so it does not store an empty host.
    std::string redisHost;
    int redisPort = 0;
    std::string redisPrefix = "territories:";
    std::filesystem::path keyFile;
    // Parsing goes on after the help flag, so a wrong argument behind it still throws.
    bool help = false;

    // The options, or throws std::invalid_argument naming the argument at fault.
    static ScoresCommandLine Parse(const std::vector<std::string>& arguments);
};
