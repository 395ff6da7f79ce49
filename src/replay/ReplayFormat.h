#pragma once
#include "replay/Replay.h"

#include <optional>
#include <string>

// The text of a replay file, one record a line (see the README's "Replays"):
//   territories-replay 1         (2 with person lines)
//   program 0.9.0
//   battle campaign 4            or: battle pvp 2 league 3
//   seed 123456
//   step 0.0166667
//   player Miner 3 colour 0 upgrades 2 1 0
//   opponent Viking 5 colour 3   (PvP, one line each)
//   active 222                   (PvP: the step the countdown ended)
//   person 2 left 1800           (version 2, online: a side a person played, and from which step
//                                the computer did)
//   order 180 0 3                (step, source area, target area; in step order)
//   end won 5400 0123456789abcdef (result, steps, hash of the end state)
// Reading checks every line and stops at the first bad one, naming it.
class ReplayFormat {
public:
    struct Error {
        int line; // 0: the file as a whole
        std::string message;
    };

    static std::string Write(const Replay& replay);
    // The replay, or the first line that is not what it should be.
    static std::optional<Error> Read(const std::string& text, Replay& out);
};
