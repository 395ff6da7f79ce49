#pragma once
#include <string>

// The outcome of one HTTP request. success means a 2xx answer whose whole body arrived; otherwise
// error says why ("HTTP status 404", "Connection refused", ...) and status is the server's code,
// or 0 when none came.
struct HttpResponse {
    bool success = false;
    long status = 0;
    std::string body;
    std::string error;
};
