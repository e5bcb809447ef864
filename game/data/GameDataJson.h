#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameData.h"

namespace hushvale {

// The stored form of GameData: one compact JSON object whose members are the
// record's fields in declaration order. Integers and booleans are JSON numbers and
// literals, maps are objects, lists are arrays; life-story counts are decimal texts.
class GameDataJson final {
public:
    GameDataJson() = delete;

    struct ReadResult {
        // Nothing when the text is not a JSON object; `error` then says why.
        std::optional<GameData> data;
        std::string error;
        // Members (or entries) of the wrong type, as "member: expected ...". They keep
        // their defaults; the rest of the record is read.
        std::vector<std::string> problems;
    };

    // Starts from a freshly constructed record, so absent members keep its defaults;
    // members the record does not have are ignored.
    static ReadResult Read(std::string_view text);
    // Bytes that are not UTF-8 are written as U+FFFD. Empty, with the error logged,
    // when the text cannot be made.
    static std::string Write(const GameData& data);
};

}  // namespace hushvale
