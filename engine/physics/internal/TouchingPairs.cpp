/*
 * Turns Box2D's begin and end reports into a sorted list of the pairs that have at least one
 * sensor. Both callbacks build the same ordered pair from a contact, so an end finds the entry its
 * begin inserted, whichever fixture Box2D names first.
 */
#include "engine/physics/internal/TouchingPairs.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <optional>

#include "engine/physics/internal/ColliderBody.h"

namespace engine {
namespace {

// Only pairs with a trigger are sent anywhere; the solver handles the solid ones.
std::optional<ContactPair> TriggerPairOf(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    if (!a.IsSensor() && !b.IsSensor())
        return std::nullopt;
    const ColliderBody& x = ColliderBody::Of(a);
    const ColliderBody& y = ColliderBody::Of(b);
    // The lower serial goes first: fixtures with serials 7 and 3 give the key (3, 7) either way
    // round.
    const ColliderBody& first = x.serial() < y.serial() ? x : y;
    const ColliderBody& second = x.serial() < y.serial() ? y : x;
    return ContactPair{first.serial(), second.serial(), &first.collider(), &second.collider()};
}

std::vector<ContactPair>::iterator PlaceOf(std::vector<ContactPair>& pairs, const ContactPair& pair) {
    return std::lower_bound(pairs.begin(), pairs.end(), pair.Key(),
                            [](const ContactPair& p, const auto& key) { return p.Key() < key; });
}

}  // namespace

void TouchingPairs::BeginContact(b2Contact* contact) {
    const std::optional<ContactPair> pair = TriggerPairOf(*contact);
    if (!pair)
        return;
    m_pairs.insert(PlaceOf(m_pairs, *pair), *pair);
}

void TouchingPairs::EndContact(b2Contact* contact) {
    const std::optional<ContactPair> pair = TriggerPairOf(*contact);
    if (!pair)
        return;
    const auto at = PlaceOf(m_pairs, *pair);
    // For an absent pair the search stops at the next larger key, and erasing that would drop an
    // unrelated pair.
    if (at != m_pairs.end() && at->Key() == pair->Key())
        m_pairs.erase(at);
}

}  // namespace engine
