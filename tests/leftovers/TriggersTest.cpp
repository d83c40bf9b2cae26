/*
 * Moves a tagged box into a trigger volume and checks what the component on that volume does. A
 * scene starts with the two apart, and a step after each move lets the physics notice the change.
 * The reaction depends on the tag of the box that enters.
 */
#include "LeftoversFixture.h"

#include "leftovers/Collide.h"
#include "leftovers/DoorWin.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

namespace {
using namespace pl;
using leftoverstest::LeftoversFixture;
using namespace pairlink;

class TriggersTest : public LeftoversFixture {
protected:
    // A 1×1×1 trigger at the origin and a box with the given tag 3 units to its left.
    GameObject* Mover(Scene& s, const char* tag) {
        auto* mover = s.CreateObject("Mover");
        mover->tag = tag;
        mover->SetLocalPosition({-3, 0, 0});
        mover->AddComponent<BoxCollider>();
        return mover;
    }
    static void WalkIn(GameObject* mover) { mover->SetLocalPosition({0, 0, 0}); }
    // Builds the trigger at the origin, where WalkIn puts the mover, with the component under test
    // on the same object.
    template <class T>
    static T* Volume(Scene& s) {
        auto* o = s.CreateObject("Volume");
        o->AddComponent<BoxCollider>()->isTrigger = true;
        return o->AddComponent<T>();
    }
};

TEST_F(TriggersTest, OnlyThePlayerThroughTheDoorWinsTheLevel) {
    for (const char* tag : {"Enemy", "Player"}) {
        Ref<GameObject> mover;
        Stage([&](Scene& s) {
            Volume<DoorWin>(s);
            mover = Mover(s, tag);
        });
        runner->Step();
        WalkIn(mover.get());
        // One frame for the trigger to fire and one for the requested scene to take over.
        runner->StepFrames(2);
        EXPECT_EQ(sceneName(), std::string(tag) == "Player" ? "Win" : "stage") << tag;
    }
}

TEST_F(TriggersTest, ADeadZoneOpensTheGameOverPanel) {
    Ref<GameObject> mover, panel;
    Ref<Text> label;
    Stage([&](Scene& s) {
        auto* collide = Volume<Collide>(s);
        panel = s.CreateObject("GameoverPanel");
        panel->SetActive(false);
        label = s.CreateObject("GameoverText")->AddComponent<Text>();
        collide->GameoverPanel = panel.get();
        collide->gameover = label.get();
        mover = Mover(s, "Untagged");
    });
    runner->Step();
    WalkIn(mover.get());
    runner->Step();
    EXPECT_FALSE(panel->activeSelf());
    // The box leaves and a frame passes before it returns, so that the second visit counts as a
    // new entry. Changing the tag while it stood inside would not make one.
    mover->SetLocalPosition({-3, 0, 0});
    mover->tag = "DeadZone";
    runner->Step();
    WalkIn(mover.get());
    runner->Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "Try Again");
    // Once in total, so the untagged visit logged nothing.
    EXPECT_EQ(Log::Count("Chetroi"), 1);
}

}  // namespace
