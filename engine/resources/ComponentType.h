#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/FieldBinding.h"

namespace engine {

class Component;

// A component class as templates know it: its registered name, how to make one,
// and its serialized fields in registration order.
class ComponentType final {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string name, std::type_index type, Factory factory);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const std::string& name() const { return m_name; }
    std::type_index type() const { return m_type; }
    std::unique_ptr<Component> Create() const;

    const FieldBinding* FindField(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldBinding>>& fields() const { return m_fields; }
    // A second field of the same name is refused with a log line.
    bool AddField(std::unique_ptr<FieldBinding> field);

private:
    std::string m_name;
    std::type_index m_type;
    Factory m_factory;
    std::vector<std::unique_ptr<FieldBinding>> m_fields;
};

}  // namespace engine
