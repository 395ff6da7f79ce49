/*
 * Opens the score database, replacing a damaged one, and serves it over HTTP on a loopback port.
 * The constructor leaves the server started, so Url can be asked as soon as the object exists. The
 * server's log callback refers to the caller's logger, which therefore has to outlive this object.
 */
#include "app/EmbeddedScoreServer.h"

#include "common/DateTime.h"
#include "engine/core/Logger.h"
#include "engine/core/OwnerOnlyFile.h"
#include "scoreserver/ScoreServer.h"
#include "scoreserver/SqliteConnection.h"
#include "scoreserver/SqliteScoreStore.h"

#include <stdexcept>
#include <system_error>

namespace {

std::unique_ptr<ScoreStore> OpenStore(const std::filesystem::path& file)
{
    // Comes before SQLite opens the file, so the restriction is in place before any score is
    // written.
    OwnerOnlyFile::Restrict(file, OwnerOnlyFile::Missing::Create);
    return std::make_unique<SqliteScoreStore>(file);
}

// Moves the damaged file, with its log and shared memory, to a name of its own beside it.
std::filesystem::path SetAside(const std::filesystem::path& file)
{
    const std::string base = file.string() + ".damaged-" + DateTime::Now().ToCompactString();
    std::string kept = base;
    // Boards set aside under the same stamp get distinct names: the second ends in '-2', the third
    // in '-3'.
    for (int n = 2; std::filesystem::exists(kept); ++n)
        kept = base + "-" + std::to_string(n);
    // SQLite finds the log and shared memory by the database's name, so they take the new name
    // too; left behind, they would sit beside the fresh database. Only these two may be absent.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path part = file.string() + suffix;
        std::error_code error;
        if (suffix[0] != '\0' && !std::filesystem::exists(part))
            continue;
        std::filesystem::rename(part, kept + suffix, error);
        if (error)
            throw std::runtime_error("the score board '" + file.string() +
                                     "' is damaged and cannot be set aside: " + error.message());
    }
    return kept;
}

}

EmbeddedScoreServer::EmbeddedScoreServer(const std::filesystem::path& dataFolder, const std::string& submitKey,
                                         Logger& log)
{
    const std::filesystem::path file = dataFolder / FileName;
    try {
        store = OpenStore(file);
    } catch (const SqliteConnection::Damaged& damage) {
        // It is only this machine's board: the game plays on with a fresh one.
        keptAs = SetAside(file);
        log.Write(Logger::Level::Warning, "[ScoreServer] The score board '" + file.string() + "' is damaged (" +
                                              damage.what() + "); it is kept as '" + keptAs->string() +
                                              "' and a fresh one is started");
        store = OpenStore(file);
    }
    ScoreServerOptions options;
    options.host = "127.0.0.1";
    options.port = 0;
    options.threads = 4;
    options.log = [&log](const std::string& message) { log.Write(Logger::Level::Info, "[ScoreServer] " + message); };
    server = std::make_unique<ScoreServer>(*store, SubmitKey(submitKey), options);
    server->Start();
    log.Write(Logger::Level::Info, "[ScoreServer] serving " + server->Url());
}

// Defined here because unique_ptr needs ScoreStore and ScoreServer complete to delete them.
// Members go in reverse order, so the server ends before the store it was built on.
EmbeddedScoreServer::~EmbeddedScoreServer() = default;

std::string EmbeddedScoreServer::Url() const { return server->Url(); }
