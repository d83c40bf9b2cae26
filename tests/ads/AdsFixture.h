#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/Admobs.h"
#include "game/GameManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace adstest {

// A button on the scene's canvas (created on first use) that calls onClick.
inline pl::Button* AddButton(pl::Scene& s, const std::string& name, pl::Vec2 pos, std::function<void()> onClick) {
    pl::GameObject* canvas = s.FindObject("Canvas");
    if (!canvas) {
        canvas = s.CreateObject("Canvas");
        canvas->SetLocalScale({0.01f, 0.01f, 1});
        canvas->AddComponent<pl::Canvas>();
    }
    pl::GameObject* o = s.CreateObject(name, canvas);
    o->SetLocalPosition(pos);
    o->AddComponent<pl::Image>()->size = {300, 120};
    auto* b = o->AddComponent<pl::Button>();
    b->AddListener(std::move(onClick));
    return b;
}

// A fresh application whose scene "play" holds a game controller for ClassicEasy with
// two hints, the scene's Admobs, and a watch-video button bound to RewardShow.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        pl::PlatformServices::ResetAll();
        runner = std::make_unique<pl::HeadlessRunner>();
        runner->engine().AddScene("play", [](pl::Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<pl::Camera>();
            auto* gm = s.CreateObject("GameManager")->AddComponent<pairlink::GameManager>();
            gm->GameMode = "ClassicEasy";
            gm->HintLeft = 2;
            auto* admobs = s.CreateObject("Admobs")->AddComponent<pairlink::Admobs>();
            AddButton(s, "WatchVideo", {0, -300}, [ref = pl::Ref<pairlink::Admobs>(admobs)] {
                if (ref) ref->RewardShow();
            });
        });
    }
    ~AdsFixture() override {
        runner.reset();
        pl::PlatformServices::ResetAll();
    }
    void LoadPlay() {
        runner->Load("play");
        // The settings file decides how the service behaves; the tests decide here.
        pl::AdNetwork::settings().loadDelaySeconds = 1;
        pl::AdNetwork::settings().fillRate = 1;
        pl::AdNetwork::settings().rewardedVideoSeconds = 5;
    }
    pairlink::GameManager& gm() { return *pairlink::GameManager::Instance.get(); }
    pairlink::Admobs& admobs() { return *runner->Find("Admobs")->GetComponent<pairlink::Admobs>(); }
    bool Drawn(std::string_view object) const { return !runner->drawList().ByObject(object).empty(); }

    std::unique_ptr<pl::HeadlessRunner> runner;
};

}  // namespace adstest
