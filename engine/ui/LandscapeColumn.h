#pragma once
// LandscapeColumn: on a landscape screen, lays the children of its object's rectangle that are
// anchored to a point inside it across (not to its left or right edge, and not stretched) as if
// the rectangle spanned only [xMin, xMax] of its width. A panel's centred content so moves into
// a column beside what else a wide screen shows (an ad on the left), while the children
// anchored to the edges keep to them. On a portrait screen the children have the anchors the
// scene gave them. Checked when enabled and every frame, so a turned screen re-lays them.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LandscapeColumn : public Component {
  public:
    float xMin = 0.0f;  // fractions of the rectangle's width
    float xMax = 1.0f;

    void Awake() override;
    void OnEnable() override { Lay(); }
    void Update() override { Lay(); }

  private:
    void Lay();

    // The children that move, with the anchor across the scene gave them.
    std::vector<std::pair<Ref<RectTransform>, float>> centred_;
};

}  // namespace engine
