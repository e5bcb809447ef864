#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace framework {

// One text for a label and its stacked shadow or outline copies: every label on this
// object and below it, inactive ones included, collected when created.
class DunplicateText final : public engine::Component {
public:
    void SetText(const std::string& content);

protected:
    void Awake() override { Collect(); }

private:
    void Collect();

    std::vector<engine::Handle<engine::Text>> m_labels;
    bool m_collected = false;
};

}  // namespace framework
