#pragma once
#include <string>

// Why the ad network could not load or show an advert. The message is written for a person
// reading the log and always says why.
struct AdError {
    enum class Code { Internal = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3, NotReady = 4 };

    Code code = Code::Internal;
    std::string message;

    const std::string& GetMessage() const { return message; }
    int GetCode() const { return static_cast<int>(code); }
};
