#pragma once
// A fresh process's SDK state, a headless world stepped frame by frame and the log capture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"

class SdkFixture : public ::testing::Test {
  protected:
    SdkFixture() { engine::ProcessState::ResetAll(); }

    static PublisherSdk::SdkBackend& Backend() { return PublisherSdk::SdkBackend::Instance(); }

    // The settings as `--sdk` overrides on an empty document.
    static void Configure(const std::vector<std::string>& overrides) {
        Backend().Configure(PublisherSdk::LoadSdkConfig("", overrides));
    }

    // Steps whole frames until at least `seconds` of frame time have passed.
    void RunSeconds(float seconds) {
        world.RunFrames(static_cast<int>(std::ceil(seconds / world.frameTime() - 1e-4f)));
    }

    engine::LogCapture log;
    engine::World world;
};
