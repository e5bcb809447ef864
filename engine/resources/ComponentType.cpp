/*
 * Makes components through the stored factory and keeps field names unique, since AddField looks a
 * name up before it takes the binding.
 */
#include "engine/resources/ComponentType.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

ComponentType::ComponentType(std::string name, std::type_index type, Factory factory)
    : m_name(std::move(name)), m_type(type), m_factory(factory) {}

std::unique_ptr<Component> ComponentType::Create() const {
    return m_factory();
}

// A linear search by exact name. The result stays valid as fields are added, because the vector
// moves only the owning pointers.
const FieldBinding* ComponentType::FindField(std::string_view name) const {
    for (const auto& field : m_fields) {
        if (field->name() == name) return field.get();
    }
    return nullptr;
}

bool ComponentType::AddField(std::unique_ptr<FieldBinding> field) {
    if (FindField(field->name())) {
        Log::Error("ComponentRegistry: '" + m_name + "' already has a field '" + field->name() + "'");
        return false;
    }
    m_fields.push_back(std::move(field));
    return true;
}

}  // namespace engine
