// Feeds arbitrary text to the save data reader. Whatever it accepts goes through the
// load-time repair and a few of the operations, and must then survive a write and a
// read unchanged: a record that the game writes is always one it can read back.
// Seeds: fuzz/game/save_data/corpus; save_data.dict holds the member names.

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/GameDataJson.h"
#include "game/match/EnumNames.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every rejected input logs; printing millions of lines would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hushvale::GameDataJson::ReadResult read = hushvale::GameDataJson::Read(text);
    if (!read.data) return 0;

    hushvale::GameData& record = *read.data;
    record.Init();
    for (const auto& entry : hushvale::EnumEntries<hushvale::StoryType>()) {
        record.AddLifeStoryRecord(entry.value, static_cast<int>(size));
        (void)record.GetLifeStoryRecord(entry.value);
    }
    record.AddSpecilCoin(-static_cast<int>(size));
    record.AddExp(static_cast<int>(size));
    record.RemoveTeconologyNumber("瞭望台");

    const std::string written = hushvale::GameDataJson::Write(record);
    const hushvale::GameDataJson::ReadResult again = hushvale::GameDataJson::Read(written);
    if (!again.data || !again.problems.empty() || !(*again.data == record)) __builtin_trap();
    return 0;
}
