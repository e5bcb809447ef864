/*
 * Describes the engine's components to a ComponentRegistry so that templates can fill their fields
 * by name. Each helper registers a class and wraps the result in PropertyFields, which makes a
 * field binding from a getter and setter: the setter writes the template's value, and the pair
 * together copies it when a live component is cloned. Sprites go another way, because a template
 * writes names while the renderer holds a picture, so ResolveSprite passes the names to one
 * process-wide resolver. That resolver is looked up when a field is written, so it may be set
 * after registration but must be there before templates with sprites are built.
 */
#include "framework/templates/EngineComponentTypes.h"

#include "engine/anim/AnimComponentTypes.h"

#include <array>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/EnumTable.h"
#include "framework/templates/PropertyFields.h"

namespace framework {
namespace {

using engine::BoxCollider2D;
using engine::Camera;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::NavMeshAgent;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::SortingGroup;
using engine::SpriteRenderer;
using engine::TextAlignment;
using engine::TextRenderer;

// The strings are the spellings a template uses. The array size is written out, so a new member
// needs the count raised with it.
constexpr std::array<engine::EnumMember<RigidbodyType2D>, 2> kBodyTypes{{
    {"Dynamic", RigidbodyType2D::Dynamic},
    {"Kinematic", RigidbodyType2D::Kinematic},
}};

constexpr std::array<engine::EnumMember<TextAlignment>, 3> kTextAlignments{{
    {"Left", TextAlignment::Left},
    {"Center", TextAlignment::Center},
    {"Right", TextAlignment::Right},
}};

// Being local to the function, the resolver is constructed at first use, whatever the order of
// static initialization elsewhere. It starts empty, and the reference lets SetSpriteResolver
// assign to it.
EngineComponentTypes::SpriteResolver& Resolver() {
    static EngineComponentTypes::SpriteResolver resolver;
    return resolver;
}

void RegisterSpriteRenderer(engine::ComponentRegistry& registry) {
    // The sprite needs Custom because the template's type (SpriteRef) differs from the one the
    // renderer holds. Cloning copies the picture already found, so it neither needs the resolver
    // nor repeats its error lines.
    PropertyFields(registry.Register<SpriteRenderer>("SpriteRenderer"))
        .Custom<engine::SpriteRef>(
            "sprite",
            [](SpriteRenderer& renderer, const engine::SpriteRef& sprite) {
                // A null result is passed on too: a name that cannot be resolved sets no picture
                // instead of stopping the template.
                renderer.SetSprite(EngineComponentTypes::ResolveSprite(sprite));
            },
            [](const SpriteRenderer& from, SpriteRenderer& to) { to.SetSprite(from.sprite()); })
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
        .Property("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::SetSortingOrder);
    PropertyFields(registry.Register<SortingGroup>("SortingGroup"))
        .Property("sortingOrder", &SortingGroup::sortingOrder, &SortingGroup::SetSortingOrder);
}

void RegisterTextRenderer(engine::ComponentRegistry& registry) {
    // Property demands a getter and setter that share exactly one type V. The text goes through
    // Custom, whose lambdas only need to accept and deliver something that converts.
    PropertyFields(registry.Register<TextRenderer>("TextRenderer"))
        .Custom<std::string>(
            "text", [](TextRenderer& target, const std::string& value) { target.SetText(value); },
            [](const TextRenderer& from, TextRenderer& to) { to.SetText(from.text()); })
        .Property("fontSize", &TextRenderer::fontSize, &TextRenderer::SetFontSize)
        .Property("color", &TextRenderer::color, &TextRenderer::SetColor)
        .Property("sortingOrder", &TextRenderer::sortingOrder, &TextRenderer::SetSortingOrder)
        .Property("alignment", &TextRenderer::alignment, &TextRenderer::SetAlignment,
                  engine::EnumTable::From(kTextAlignments))
        .Property("bold", &TextRenderer::bold, &TextRenderer::SetBold);
}

void RegisterPhysics(engine::ComponentRegistry& registry) {
    // The first two accessors are declared in Collider2D. Property deduces that class as the owner
    // and checks at compile time that it is a base of the registered one. Both colliders list
    // these shared fields themselves, so a new Collider2D field has to be added in both places.
    PropertyFields(registry.Register<BoxCollider2D>("BoxCollider2D"))
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
    PropertyFields(registry.Register<CircleCollider2D>("CircleCollider2D"))
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    PropertyFields(registry.Register<Rigidbody2D>("Rigidbody2D"))
        .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType,
                  engine::EnumTable::From(kBodyTypes));
}

void RegisterCameraAndAgent(engine::ComponentRegistry& registry) {
    PropertyFields(registry.Register<Camera>("Camera"))
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);
    PropertyFields(registry.Register<NavMeshAgent>("NavMeshAgent"))
        .Property("speed", &NavMeshAgent::speed, &NavMeshAgent::SetSpeed)
        .Property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::SetAcceleration)
        .Property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::SetStoppingDistance)
        .Property("radius", &NavMeshAgent::radius, &NavMeshAgent::SetRadius);
}

}  // namespace

void EngineComponentTypes::RegisterShared() {
    static std::once_flag registered;
    // Concurrent first callers wait here until registration has finished. Should Register throw,
    // the flag stays unset and the next call tries again.
    std::call_once(registered, [] { Register(engine::ComponentRegistry::Shared()); });
}

// There is no once-guard here, unlike in RegisterShared. Registering into the same registry twice
// meets duplicate names, and PropertyFields then adds no fields for them.
void EngineComponentTypes::Register(engine::ComponentRegistry& registry) {
    RegisterSpriteRenderer(registry);
    RegisterTextRenderer(registry);
    RegisterPhysics(registry);
    RegisterCameraAndAgent(registry);
    engine::AnimComponentTypes::Register(registry);
}

// There is one slot: a new resolver replaces the last one, and an empty function takes it away
// again.
void EngineComponentTypes::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

engine::SpritePtr EngineComponentTypes::ResolveSprite(const engine::SpriteRef& sprite) {
    // An empty reference means "no picture" and is no error. Testing it first lets templates
    // without sprites work before a resolver is set, with no log line.
    if (sprite.IsEmpty()) return nullptr;
    if (!Resolver()) {
        engine::Log::Error("template sprite '" + sprite.sprite + "': no sprite resolver is set");
        return nullptr;
    }
    return Resolver()(sprite);
}

}  // namespace framework
