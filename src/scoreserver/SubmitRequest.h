#pragma once
#include "scoreserver/ScoreRow.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Reads the fields of a score submission and refuses what would corrupt the records every reader
// gets or does not fit them: a missing or empty device id or name, a name longer than
// MaxNameLength characters, text that is not UTF-8 or that carries a record, field or ban marker
// (only the operator bans), text that other players' screens cannot show as it is (PrintableText),
// and numbers that are not decimal 32-bit integers. The key is checked apart (SubmitKey).
class SubmitRequest {
public:
    static constexpr std::size_t MaxNameLength = 32;
    static constexpr std::size_t MaxDeviceIdLength = 128;

    // The query value of a name, or nothing when the request lacks it.
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    // The row to store, or the reason for refusing it.
    static std::variant<ScoreRow, std::string> Read(const Lookup& query);
};
