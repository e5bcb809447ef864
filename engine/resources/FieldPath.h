#pragma once

#include <string>

namespace engine {

// The places named in template problem lines: "root/children[1]", "root.layer".
class FieldPath final {
public:
    FieldPath() = delete;

    static std::string Indexed(const std::string& where, size_t index) {
        return where + "[" + std::to_string(index) + "]";
    }
    static std::string Member(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "." + key;
    }
};

}  // namespace engine
