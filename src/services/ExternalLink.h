#pragma once
#include <string>

// Opens a link of a screen (store pages, the community invite) through the world's link opener.
namespace ExternalLink {

// False, with a logged error, when the link is refused or nothing can open it.
bool Open(const std::string& url);

}
