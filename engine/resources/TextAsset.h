#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"

namespace engine {

// A file's contents as they are: a text (".txt", ".json") or bytes (".bytes").
class TextAsset : public Asset {
public:
    TextAsset(std::string_view path, std::string contents);

    const std::string& text() const { return m_contents; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(m_contents.data()), m_contents.size()};
    }

    static const AssetKind& Kind();

private:
    std::string m_contents;
};

}  // namespace engine
