#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/scenarios/TriggerField.h"

namespace engine {
namespace {

constexpr int kSteps = 150;
constexpr uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ull;

struct FieldRecord {
    int enters = 0;
    int stays = 0;
    int exits = 0;
    int exitsWhileWalking = 0;  // before the scene was torn down
    int faults = 0;             // an enter of an open contact, or a stay or exit of one that is not open
    int stepsMissingStays = 0;  // steps whose stays did not match the open contacts
    uint64_t hash = 0;

    void Note(int kind, const std::string& receiver, const std::string& other) {
        const size_t event = std::hash<std::string>{}(receiver + "<" + std::to_string(kind) + "<" + other);
        hash = hash * kHashMultiplier + event;
    }
};

// Keeps its object's open contacts and counts every call that does not fit them.
class ContactBook final : public Component {
public:
    explicit ContactBook(FieldRecord& record) : m_record(record) {}

    size_t openCount() const { return m_open.size(); }

    void OnTriggerEnter2D(Collider2D& other) override {
        ++m_record.enters;
        if (!m_open.insert(NameOf(other)).second)
            ++m_record.faults;
        m_record.Note(0, gameObject().name(), NameOf(other));
    }
    void OnTriggerStay2D(Collider2D& other) override {
        ++m_record.stays;
        if (!m_open.contains(NameOf(other)))
            ++m_record.faults;
        m_record.Note(1, gameObject().name(), NameOf(other));
    }
    void OnTriggerExit2D(Collider2D& other) override {
        ++m_record.exits;
        if (m_open.erase(NameOf(other)) == 0)
            ++m_record.faults;
        m_record.Note(2, gameObject().name(), NameOf(other));
    }

private:
    static std::string NameOf(const Collider2D& collider) { return collider.gameObject().name(); }

    FieldRecord& m_record;
    std::set<std::string> m_open;
};

// Runs a field of walking areas and checks, step by step, that every open contact got its stay.
FieldRecord RunField() {
    FieldRecord record;
    {
        Engine engine;
        const TriggerField field = BuildTriggerField(engine, {.areaCount = 150});
        std::vector<ContactBook*> books;
        for (GameObject* area : field.areas) books.push_back(area->AddComponent<ContactBook>(record));
        for (int step = 0; step < kSteps; ++step) {
            const int staysBefore = record.stays;
            engine.Step(Time::kDefaultFixedStep);
            size_t open = 0;
            for (const ContactBook* book : books) open += book->openCount();
            if (static_cast<size_t>(record.stays - staysBefore) != open)
                ++record.stepsMissingStays;
        }
        record.exitsWhileWalking = record.exits;
    }  // tearing the scene down closes what is still open
    return record;
}

TEST(TriggerFieldTest, WalkingAreasKeepEveryContactInOrderAndRunTheSameTwice) {
    const FieldRecord first = RunField();
    EXPECT_EQ(first.faults, 0);
    EXPECT_EQ(first.stepsMissingStays, 0);
    EXPECT_GT(first.exitsWhileWalking, 0);
    EXPECT_EQ(first.exits, first.enters);

    const FieldRecord second = RunField();
    EXPECT_EQ(second.hash, first.hash);
    EXPECT_EQ(second.stays, first.stays);
}

}  // namespace
}  // namespace engine
