/*
 * Gives each test its own headless application and clears the platform services before and after
 * it, so no state passes between tests. Stage stores a function that fills the scene and then
 * loads it.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/services/PlatformServices.h"

namespace leftoverstest {

// A fresh application with a scene "stage" that a test fills, and the two end scenes.
class LeftoversFixture : public ::testing::Test {
protected:
    LeftoversFixture() {
        pl::PlatformServices::ResetAll();
        runner = std::make_unique<pl::HeadlessRunner>();
        runner->engine().AddScene("stage", [this](pl::Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<pl::Camera>();
            // Empty until Stage is called; loading the scene again runs the same function again.
            if (fill) fill(s);
        });
        // Registered after the stage, these take build positions 1 and 2, which leaves 3 for the
        // first scene of a derived fixture.
        for (const char* end : {"Win", "GameOver"})
            runner->engine().AddScene(end, [](pl::Scene& s) { s.CreateObject("Main Camera")->AddComponent<pl::Camera>(); });
    }
    ~LeftoversFixture() override {
        runner.reset();
        pl::PlatformServices::ResetAll();
    }
    void Stage(std::function<void(pl::Scene&)> f) {
        fill = std::move(f);
        runner->Load("stage");
    }
    const std::string& sceneName() { return runner->scene().name(); }

    std::unique_ptr<pl::HeadlessRunner> runner;
    std::function<void(pl::Scene&)> fill;
};

}  // namespace leftoverstest
