#pragma once
#include <stdexcept>

// Stored text that is not a readable record: malformed XML, the wrong root, or a value that does
// not fit its member.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
