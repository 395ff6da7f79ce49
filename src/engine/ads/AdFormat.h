#pragma once
#include <string_view>

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// As the log and the adverts themselves name it ("rewarded video").
std::string_view AdFormatName(AdFormat format);
