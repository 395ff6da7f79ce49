/*
 * Gives the wording for each ad format, falling back to a plain "advert" for a value outside the
 * enumeration.
 */
#include "engine/ads/AdFormat.h"

std::string_view AdFormatName(AdFormat format)
{
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded video";
    case AdFormat::AppOpen:
        return "app-open advert";
    }
    return "advert";
}
