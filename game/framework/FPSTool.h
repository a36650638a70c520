#pragma once
// FPSTool: measures the frame rate on real time (unaffected by the time scale) over windows of
// `updateInterval` seconds and draws it at the top left of the screen as a large red label.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class FPSTool : public engine::Component {
  public:
    float updateInterval = 0.5f;  // seconds a measuring window lasts at least
    double lastInterval = 0.0;    // real time at which the current window began
    std::int32_t frames = 0;      // frames counted in the current window
    float fps = 0.0f;             // the last measured rate; 0 until the first window closes

    void Start() override;
    // Counts the frame, then closes the window once more than updateInterval has passed; the
    // closing frame belongs to the window it closes.
    void Update() override;
    // Draws Label() in the overlay's automatic layout (top left), size 50, pure red; the style
    // is made afresh at every draw.
    void OnGUI() override;

    // The label: a space, then the rate with two decimals (" 59.94").
    std::string Label() const;
};

void RegisterFPSTool(engine::TypeRegistry& registry);
