#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "territories online-bot": one headless bot player of an online battle, for the delayed-link
// run and for trying a relay. Prints one JSON line: the result, the board's hash as the battle
// ended or was left, and how smoothly the turns came.
class OnlineBotCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);
    static std::string Usage();
};
