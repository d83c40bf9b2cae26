/*
 * Checks the order in which components get their lifecycle calls, the moment references to
 * destroyed objects go dead, and how lookups and transforms follow the object tree. Probe
 * components append "id.Call" entries to one shared list, which the ordering tests compare whole,
 * so an extra or missing call fails as surely as a misplaced one. Every test begins in an empty
 * scene on its own headless runner, creates its objects directly and moves time on with Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace {
using namespace pl;

// Outlives each test, so SetUp has to empty it or entries from one test would show up in the next.
std::vector<std::string> calls;

class Probe : public Component {
public:
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

struct Lifecycle : ::testing::Test {
    HeadlessRunner runner;
    void SetUp() override {
        calls.clear();
        runner.engine().AddScene("empty", [](Scene&) {});
        runner.Load("empty");
    }
};

TEST_F(Lifecycle, StepsComeInEngineOrder) {
    auto* o = runner.scene().CreateObject("a");
    o->AddComponent<Probe>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // The first step brings Start and then Update, the second Update alone.
    runner.Step();
    runner.Step();
    // Both switches take effect inside the calls, with no step between them, and bring neither a
    // second Awake nor a second Start.
    o->SetActive(false);
    o->SetActive(true);
    // Destroy is deferred: the next step still gives the object an Update before OnDisable and
    // OnDestroy.
    runner.scene().Destroy(o);
    runner.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                               "a.OnDisable", "a.OnEnable", "a.Update", "a.OnDisable",
                                               "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveParentHoldsBackAwakeUntilActivated) {
    auto* parent = runner.scene().CreateObject("parent");
    parent->SetActive(false);
    auto* child = runner.scene().CreateObject("child", parent);
    child->AddComponent<Probe>("c");
    runner.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child was active itself and held back only by its parent, so this call wakes it at once,
    // without a step.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, ReferencesReadAsNoneFromTheFrameAfterDestroy) {
    auto* o = runner.scene().CreateObject("gone");
    auto* p = o->AddComponent<Probe>();
    Ref<GameObject> obj(o);
    Ref<Probe> comp(p);
    runner.scene().Destroy(o);
    EXPECT_TRUE(obj);  // still there within the frame of the call
    EXPECT_TRUE(comp);
    runner.Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_EQ(runner.Find("gone"), nullptr);
}

TEST_F(Lifecycle, TemplateWakesOnlyOnceTheWholeTreeIsBuilt) {
    Template tile("Tile", [](GameObject& root) {
        root.AddComponent<Probe>("root");
        auto* child = root.scene()->CreateObject("face", &root);
        child->AddComponent<Probe>("face");
        // Pushed last in the builder, so "built" at the head of the list shows that neither probe
        // woke while the tree was incomplete.
        calls.push_back("built");
    });
    auto* holder = runner.scene().CreateObject("holder");
    holder->SetLocalPosition({1, 2, 0});
    // The position is given in world space: with the holder at (1, 2, 0), world (3, 4, 0) becomes
    // local (2, 2, 0).
    GameObject* copy = tile.Instantiate(holder, {3, 4, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "face.Awake", "face.OnEnable"}));
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(copy->localPosition(), (Vec3{2, 2, 0}));
}

TEST_F(Lifecycle, ComponentsAreFoundByTypeAndInterfaceInSceneOrder) {
    // Not derived from Component, so the lookups below have to match an interface that the
    // component merely implements.
    struct IListen { virtual ~IListen() = default; virtual int Id() = 0; };
    struct A : Component, IListen { int v; explicit A(int x) : v(x) {} int Id() override { return v; } };
    auto* root = runner.scene().CreateObject("root");
    root->AddComponent<A>(1);
    auto* kid = runner.scene().CreateObject("kid", root);
    kid->AddComponent<A>(2);
    auto* off = runner.scene().CreateObject("off", root);
    off->AddComponent<A>(3);
    off->SetActive(false);
    runner.scene().CreateObject("other")->AddComponent<A>(4);

    std::vector<int> found;
    for (auto* l : runner.scene().FindObjectsOfType<IListen>()) found.push_back(l->Id());
    EXPECT_EQ(found, (std::vector<int>{1, 2, 4}));
    // The search includes the root's own component, giving 1 and 2; passing true adds the inactive
    // 3.
    EXPECT_EQ(root->GetComponentsInChildren<IListen>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<IListen>(true).size(), 3u);
    // The search upwards starts at the object itself, so it finds the kid's 2 before the root's 1.
    EXPECT_EQ(kid->GetComponentInParent<A>()->v, 2);
    EXPECT_EQ(root->Find("kid"), kid);
}

TEST_F(Lifecycle, WorldTransformFollowsParentsScaleAndRotation) {
    auto* canvas = runner.scene().CreateObject("canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    auto* w = runner.scene().CreateObject("w", canvas);
    w->SetLocalPosition({100, -250, 0});
    EXPECT_NEAR(w->position().x, 1.0f, 1e-5);
    EXPECT_NEAR(w->position().y, -2.5f, 1e-5);
    // Setting a world position divides by the parent's scale: 3 / 0.01 = 300.
    w->SetPosition({3, 3, 0});
    EXPECT_NEAR(w->localPosition().x, 300, 1e-3);
    // The local position stays put while the parent turns, so world (3, 3) swings to (-3, 3).
    canvas->SetLocalRotation(90);
    EXPECT_NEAR(w->position().x, -3, 1e-4);
    EXPECT_NEAR(w->position().y, 3, 1e-4);
}

}  // namespace
