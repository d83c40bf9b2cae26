// Components found by type, as the frame loop and the game find them many times a frame:
// by their own class, a class they derive from, or an interface they implement, and
// never a component of another kind, whatever was looked up before.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {
using namespace pl;

struct Listener {
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};
class Base : public Component {};
class Derived : public Base, public Listener {
public:
    int Heard() const override { return 7; }
};
class Other : public Component {};
class Started : public Component {
public:
    int starts = 0, updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

TEST(ComponentLookup, FindsByClassBaseAndInterfaceAndNeverAnotherKind) {
    HeadlessRunner runner;
    runner.engine().AddScene("s", [](Scene& s) {
        s.CreateObject("other")->AddComponent<Other>();
        auto* both = s.CreateObject("both");
        both->AddComponent<Other>();
        both->AddComponent<Derived>();
    });
    runner.Load("s");
    Scene& scene = runner.scene();
    GameObject* other = scene.FindObject("other");
    GameObject* both = scene.FindObject("both");
    // Twice each: the second answer comes from what the first worked out.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(other->GetComponent<Base>(), nullptr);
        EXPECT_EQ(other->GetComponent<Listener>(), nullptr);
        EXPECT_NE(other->GetComponent<Other>(), nullptr);
        Derived* d = both->GetComponent<Derived>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(both->GetComponent<Base>(), static_cast<Base*>(d));
        ASSERT_EQ(both->GetComponent<Listener>(), static_cast<Listener*>(d));
        EXPECT_EQ(both->GetComponent<Listener>()->Heard(), 7) << "the interface part of the component, not its start";
        EXPECT_EQ(scene.FindObjectOfType<Listener>(), static_cast<Listener*>(d));
        EXPECT_EQ(scene.FindObjectsOfType<Other>().size(), 2u);
        EXPECT_EQ(scene.FindObjectsOfType<Base>().size(), 1u);
    }
}

// A component added on a later frame, or on an object switched on later, still gets its
// start step, although start steps only look again when something changed.
TEST(ComponentLookup, ComponentsAddedOrSwitchedOnLaterStillStart) {
    HeadlessRunner runner;
    runner.engine().AddScene("s", [](Scene& s) {
        auto* off = s.CreateObject("off");
        off->AddComponent<Started>();
        off->SetActive(false);
        s.CreateObject("on");
    });
    runner.Load("s");
    runner.StepFrames(3);
    Scene& scene = runner.scene();
    auto* late = scene.FindObject("on")->AddComponent<Started>();
    runner.StepFrames(2);
    EXPECT_EQ(late->starts, 1);
    EXPECT_GE(late->updates, 1);
    GameObject* off = scene.FindObject("off", true);
    Started* sleeping = off->GetComponent<Started>();
    EXPECT_EQ(sleeping->starts, 0);
    off->SetActive(true);
    runner.StepFrames(2);
    EXPECT_EQ(sleeping->starts, 1);
    sleeping->SetEnabled(false);
    runner.StepFrames(2);
    const int updates = sleeping->updates;
    sleeping->SetEnabled(true);
    runner.StepFrames(2);
    EXPECT_EQ(sleeping->starts, 1) << "a start step comes once";
    EXPECT_GT(sleeping->updates, updates);
}

}  // namespace
