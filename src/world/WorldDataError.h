#pragma once
#include <stdexcept>

// Bad world data: the message starts with the file and, where there is one, the line.
class WorldDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
