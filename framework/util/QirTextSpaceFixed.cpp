/*
 * Replaces ordinary spaces in the label's text during late update, after the frame's regular
 * updates have had their chance to change it.
 */
#include "framework/util/QirTextSpaceFixed.h"

#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace framework {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

void QirTextSpaceFixed::Awake() {
    m_Text = GetComponent<engine::Text>();
}

void QirTextSpaceFixed::LateUpdate() {
    engine::Text* label = m_Text.Get();
    // Replaced text holds no ordinary space, so later frames stop here until new text brings one.
    if (!label || label->text().find(' ') == std::string::npos) return;
    std::string fixed;
    fixed.reserve(label->text().size() + label->text().size() / 2);
    for (const char c : label->text()) {
        if (c == ' ') {
            fixed += kNoBreakSpace;
        } else {
            fixed += c;
        }
    }
    label->SetText(std::move(fixed));
}

}  // namespace framework
