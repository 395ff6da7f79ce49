#include "app/EmbeddedScoreServer.h"

#include "engine/core/Logger.h"
#include "engine/core/OwnerOnlyFile.h"
#include "scoreserver/ScoreServer.h"
#include "scoreserver/SqliteScoreStore.h"

namespace {

std::unique_ptr<ScoreStore> OpenStore(const std::filesystem::path& file)
{
    OwnerOnlyFile::Restrict(file, OwnerOnlyFile::Missing::Create);
    return std::make_unique<SqliteScoreStore>(file);
}

}

EmbeddedScoreServer::EmbeddedScoreServer(const std::filesystem::path& dataFolder, const std::string& submitKey,
                                         Logger& log)
    : store(OpenStore(dataFolder / FileName))
{
    ScoreServerOptions options;
    options.host = "127.0.0.1";
    options.port = 0;
    options.log = [&log](const std::string& message) { log.Write(Logger::Level::Info, "[ScoreServer] " + message); };
    server = std::make_unique<ScoreServer>(*store, SubmitKey(submitKey), options);
    server->Start();
    log.Write(Logger::Level::Info, "[ScoreServer] serving " + server->Url());
}

EmbeddedScoreServer::~EmbeddedScoreServer() = default;

std::string EmbeddedScoreServer::Url() const { return server->Url(); }
