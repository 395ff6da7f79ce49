/*
 * Passes a link to the world's UrlOpener and returns its answer; with no opener registered it logs
 * the link and returns false.
 */
#include "services/ExternalLink.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/UrlOpener.h"

namespace ExternalLink {

bool Open(const std::string& url)
{
    UrlOpener* opener = World::Current().Service<UrlOpener>();
    if (!opener) {
        Log::Error("[URL] No link opener: '" + url + "' is not opened");
        return false;
    }
    return opener->Open(url);
}

}
