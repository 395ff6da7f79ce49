/*
 * Hands a link to the world's UrlOpener; a missing opener is logged and then ends like a refusal,
 * with the notice and false.
 */
#include "services/ExternalLink.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/UrlOpener.h"
#include "services/ShortNotice.h"

namespace ExternalLink {

bool Open(const std::string& url)
{
    UrlOpener* opener = World::Current().Service<UrlOpener>();
    if (!opener)
        Log::Error("[URL] No link opener: '" + url + "' is not opened");
    if (opener && opener->Open(url))
        return true;
    ShortNotice::Show(NotOpenedNotice);
    return false;
}

}
