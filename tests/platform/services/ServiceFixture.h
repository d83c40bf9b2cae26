/*
 * Gives service tests an application they can step by hand, with every service reset before and
 * after. Tests advance the runner, then read the draw list through the helpers and the recorded
 * events.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/PlatformServices.h"

// A fresh application with one empty scene that has a camera; the services start clean.
class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture() {
        pl::PlatformServices::ResetAll();
        runner = std::make_unique<pl::HeadlessRunner>();
        runner->engine().AddScene("a", [](pl::Scene& s) { s.CreateObject("Main Camera")->AddComponent<pl::Camera>(); });
        runner->engine().AddScene("b", [](pl::Scene& s) { s.CreateObject("Main Camera")->AddComponent<pl::Camera>(); });
        runner->Load("a");
        // Set after the reset, so that each test starts from the same one-second delay and certain
        // fill.
        pl::AdNetwork::settings().loadDelaySeconds = 1;
        pl::AdNetwork::settings().fillRate = 1;
    }
    ~ServiceFixture() override {
        // The application goes first, while the services its scenes may use are still in place.
        runner.reset();
        pl::PlatformServices::ResetAll();
    }
    bool Drawn(std::string_view object) const { return !runner->drawList().ByObject(object).empty(); }
    // An object that is not drawn gives an empty text, not an error.
    std::string TextOf(std::string_view object) const {
        auto items = runner->drawList().ByObject(object);
        return items.empty() ? std::string() : items.front()->text;
    }

    std::unique_ptr<pl::HeadlessRunner> runner;
    std::vector<std::string> events;  // what the handlers saw, in order
};
