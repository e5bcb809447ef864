#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/TextAsset.h"

namespace engine {

// A ".json" text that parsed; the parsed document comes with it. Include
// <nlohmann/json.hpp> in the .cpp that reads the document.
class JsonAsset final : public TextAsset {
public:
    JsonAsset(std::string_view path, std::string text, std::unique_ptr<nlohmann::json> document);
    ~JsonAsset() override;

    const nlohmann::json& document() const { return *m_document; }

    static const AssetKind& Kind();

private:
    std::unique_ptr<nlohmann::json> m_document;
};

}  // namespace engine
