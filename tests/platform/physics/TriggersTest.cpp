/*
 * Checks when StepTriggers reports that one box has entered another. Tests place boxes in a scene,
 * call StepTriggers after each change, and read the tags that a TagRecorder on either object has
 * noted; one test leaves the stepping to the runner's frame loop. A call depends on the steps
 * before it: a pair that keeps overlapping stays silent, and leaving or being switched off makes
 * the next overlap a new entry. Listeners may also change the scene from inside the call.
 */
#include "platform/physics/Triggers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerListener.h"

namespace pl::test {
namespace {

// Writes down the tag of every collider it is told about.
class TagRecorder : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(BoxCollider& other) override { tags.push_back(other.gameObject()->tag); }
    // Tags in the order they were heard; a second entry by the same object adds its tag again, so
    // the length counts the calls.
    std::vector<std::string> tags;
};

// The collider keeps its default size. The distances in the tests rely on two unscaled boxes
// meeting when their centres are 1 apart.
GameObject* Box(Scene& s, const char* name, const char* tag, Vec3 at, bool trigger) {
    GameObject* o = s.CreateObject(name);
    o->tag = tag;
    o->SetLocalPosition(at);
    o->AddComponent<BoxCollider>()->isTrigger = trigger;
    return o;
}

using Tags = std::vector<std::string>;

TEST(StepTriggers, TellsOnceWhenAColliderWalksIn) {
    Scene s("door", 0);
    GameObject* door = Box(s, "Door", "Finish", {0, 0, 0}, true);
    auto* doorEar = door->AddComponent<TagRecorder>();
    GameObject* player = Box(s, "Player", "Player", {-3, 0, 0}, false);
    auto* playerEar = player->AddComponent<TagRecorder>();

    // The boxes start 3 apart, so this step must report nothing.
    StepTriggers(s);
    EXPECT_EQ(doorEar->tags, Tags{});
    // Centres 0.8 apart are closer than the 1 at which the boxes meet. One entry is told to both
    // sides, each hearing the other's tag.
    player->SetLocalPosition({-0.8f, 0, 0});
    StepTriggers(s);
    StepTriggers(s);  // still inside: nothing new
    EXPECT_EQ(doorEar->tags, Tags{"Player"});
    EXPECT_EQ(playerEar->tags, Tags{"Finish"});

    player->SetLocalPosition({-3, 0, 0});
    // This step has to run while the player is outside; it is what makes the return below a new
    // entry.
    StepTriggers(s);
    player->SetLocalPosition({0, 0.5f, 0});
    StepTriggers(s);
    EXPECT_EQ(doorEar->tags, (Tags{"Player", "Player"}));
}

// Walks right at a steady pace in its frame step.
class Walker : public Component {
public:
    // Scaling by the frame time makes the distance covered depend on elapsed time and not on the
    // number of frames.
    void Update() override {
        Vec3 p = gameObject()->localPosition();
        gameObject()->SetLocalPosition({p.x + 3 * Time::deltaTime(), p.y, p.z});
    }
};

TEST(StepTriggers, TheFrameLoopTellsTheDoorWhenThePlayerArrives) {
    HeadlessRunner runner;
    runner.engine().AddScene("corridor", [](Scene& s) {
        Box(s, "Door", "Finish", {0, 0, 0}, true)->AddComponent<TagRecorder>();
        Box(s, "Player", "Player", {-3, 0, 0}, false)->AddComponent<Walker>();
    });
    runner.Load("corridor");
    auto* door = runner.Find("Door")->GetComponent<TagRecorder>();
    // Contact comes at x = -1, after 2 units of travel. At speed 3 the frame times must add up to
    // 2/3 for that, which has to happen after frame 15 and by frame 40.
    runner.StepFrames(15);  // still short of the door
    EXPECT_EQ(door->tags, Tags{});
    runner.StepFrames(25);  // in, and on through the door
    // A single tag shows that the frames spent inside the door added no further calls.
    EXPECT_EQ(door->tags, Tags{"Player"});
}

TEST(StepTriggers, WhichPairsCount) {
    struct Case { const char* what; bool trigger; Vec3 other; const char* expected; };
    // Touching at exactly 1 counts and 1.01 does not. Depth counts like the other axes: 1.5 apart
    // in z is enough to keep boxes apart that line up in x and y.
    const Case cases[] = {
        {"overlapping from the first step", true, {0.5f, 0, 0}, "Player"},
        {"faces touching", true, {1, 0, 0}, "Player"},
        {"apart", true, {1.01f, 0, 0}, ""},
        {"apart in depth only", true, {0, 0, 1.5f}, ""},
        {"neither is a trigger", false, {0.5f, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s("pairs", 0);
        auto* ear = Box(s, "Zone", "Zone", {0, 0, 0}, c.trigger)->AddComponent<TagRecorder>();
        // The player is never a trigger, so the zone's flag alone decides whether the pair counts.
        Box(s, "Player", "Player", c.other, false);
        StepTriggers(s);
        // The choice is needed because Tags{c.expected} always holds one element, even for a case
        // that expects no call.
        EXPECT_EQ(ear->tags, c.expected[0] ? Tags{c.expected} : Tags{});
    }
}

TEST(StepTriggers, SwitchedOffCollidersAndInactiveObjectsEnterWhenBack) {
    Scene s("switch", 0);
    GameObject* zone = Box(s, "Zone", "Zone", {0, 0, 0}, true);
    auto* ear = zone->AddComponent<TagRecorder>();
    GameObject* player = Box(s, "Player", "Player", {0, 0, 0}, false);
    // All three boxes share one spot, so only the switches decide who enters. Player and Dead are
    // both plain colliders and do not form a pair that counts.
    GameObject* dead = Box(s, "Dead", "DeadZone", {0, 0, 0}, false);
    player->GetComponent<BoxCollider>()->SetEnabled(false);
    dead->SetActive(false);
    StepTriggers(s);
    EXPECT_EQ(ear->tags, Tags{});

    player->GetComponent<BoxCollider>()->SetEnabled(true);
    StepTriggers(s);
    EXPECT_EQ(ear->tags, Tags{"Player"});

    // Off and on again while overlapping is a new entry; so is an object reactivated.
    player->GetComponent<BoxCollider>()->SetEnabled(false);
    StepTriggers(s);
    player->GetComponent<BoxCollider>()->SetEnabled(true);
    dead->SetActive(true);
    // Two entries fall into this one step, and the expected list also fixes their order, Player
    // before DeadZone.
    StepTriggers(s);
    EXPECT_EQ(ear->tags, (Tags{"Player", "Player", "DeadZone"}));

    // Off and on within one frame counts too.
    player->GetComponent<BoxCollider>()->SetEnabled(false);
    player->GetComponent<BoxCollider>()->SetEnabled(true);
    // No step saw the collider off, so the overlap looks the same as at the last step; the
    // switching itself must be what counts as a new entry.
    StepTriggers(s);
    EXPECT_EQ(ear->tags, (Tags{"Player", "Player", "DeadZone", "Player"}));

    // A switched-off listener hears nothing; the volume keeps working.
    ear->SetEnabled(false);
    // Dead leaves and comes back, which would add a fifth tag if the recorder were still
    // listening.
    dead->SetActive(false);
    StepTriggers(s);
    dead->SetActive(true);
    StepTriggers(s);
    EXPECT_EQ(ear->tags.size(), 4u);
}

TEST(StepTriggers, FollowsThePositionAndScaleOfParents) {
    Scene s("parents", 0);
    GameObject* room = s.CreateObject("Room");
    GameObject* zone = s.CreateObject("Zone", room);
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    auto* ear = zone->AddComponent<TagRecorder>();
    Box(s, "Player", "Player", {6.2f, 0, 0}, false);
    room->SetLocalPosition({5, 0, 0});
    StepTriggers(s);
    EXPECT_EQ(ear->tags, Tags{});  // 1.2 apart: the two half-widths add up to 1
    // The zone sits at the room's origin, so scaling widens it without moving it: half-widths of 1
    // and 0.5 now reach 1.5, more than the 1.2 between the centres.
    room->SetLocalScale({2, 2, 2});
    StepTriggers(s);
    EXPECT_EQ(ear->tags, Tags{"Player"});
}

// A door that ends the level tears the whole scene down from inside the call.
class SceneWiper : public Component, public ITriggerListener {
public:
    // The loop reaches the wiper's own object too and goes on using it after Destroy. That works
    // because destruction waits for FlushDestroyed.
    void OnTriggerEnter(BoxCollider&) override {
        ++calls;
        for (GameObject* o : gameObject()->scene()->AllObjects(true)) {
            o->SetActive(false);
            gameObject()->scene()->Destroy(o);
        }
    }
    int calls = 0;
};

TEST(StepTriggers, AListenerMayDeactivateAndDestroyEverything) {
    Scene s("wipe", 0);
    GameObject* door = Box(s, "Door", "Finish", {0, 0, 0}, true);
    auto* wiper = door->AddComponent<SceneWiper>();
    auto* second = door->AddComponent<TagRecorder>();  // deactivated before its turn
    GameObject* player = Box(s, "Player", "Player", {0, 0, 0}, false);
    auto* playerEar = player->AddComponent<TagRecorder>();
    // A second box overlapping the door leaves another entry due in the same step, which must not
    // be delivered after the first call has wiped the scene.
    Box(s, "Other", "Player", {0.2f, 0, 0}, false);
    StepTriggers(s);
    // The first call silences all that was still to come: the Other box's entry, the second
    // listener on the door and the player's own recorder.
    EXPECT_EQ(wiper->calls, 1);
    EXPECT_EQ(second->tags, Tags{});
    EXPECT_EQ(playerEar->tags, Tags{});
    s.FlushDestroyed();
    // Stepping once more shows that the emptied scene is handled after the boxes that met in the
    // last step are gone.
    StepTriggers(s);
    EXPECT_TRUE(s.roots().empty());
}

TEST(StepTriggers, OnlyTheSteppedSceneIsLookedAt) {
    Scene a("a", 0), b("b", 1);
    auto* earA = Box(a, "Zone", "Zone", {0, 0, 0}, true)->AddComponent<TagRecorder>();
    auto* earB = Box(b, "Zone", "Zone", {0, 0, 0}, true)->AddComponent<TagRecorder>();
    // This player lies on the same spot as the zones of both scenes, so position alone cannot keep
    // it out of scene a.
    Box(b, "Player", "Player", {0, 0, 0}, false);
    // Stepping a must neither pair its zone with b's player nor deliver the entry that is waiting
    // in b.
    StepTriggers(a);
    EXPECT_EQ(earA->tags, Tags{});
    EXPECT_EQ(earB->tags, Tags{});
    StepTriggers(b);
    EXPECT_EQ(earB->tags, Tags{"Player"});
}

}  // namespace
}  // namespace pl::test
