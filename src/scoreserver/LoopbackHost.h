#pragma once
#include <string_view>

namespace LoopbackHost {

// Whether a host name or address stays on this machine: "localhost", 127.0.0.0/8 or ::1
// (bracketed or not). Plain HTTP is accepted only for these.
bool Is(std::string_view host);

}
