#pragma once
#include <string>

// Opens a link of a screen (store pages, the community invite) through the world's link opener.
namespace ExternalLink {

inline constexpr const char* NotOpenedNotice = "The link could not be opened";

// False, with a logged error and NotOpenedNotice shown to the player, when the link is refused
// or nothing can open it.
bool Open(const std::string& url);

}
