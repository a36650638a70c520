// The image keeps its fill within 0..1, refuses a non-finite fill, and draws the filled part.
#include "engine/ui/Image.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "UiFixture.h"

using engine::Image;
using testing_support::UiFixture;

namespace {
// Sets fill amounts on image widgets and checks the stored value, the logged refusals and the
// rectangle drawn. The fill narrows the drawn rectangle only once the type is Filled.
class ImageTest : public UiFixture {};
}  // namespace

TEST_F(ImageTest, FillIsClampedAndNonFiniteFillsAreRefused) {
    Image& image = *Widget("Bar", {0, 0}, {100, 10}).GetComponent<Image>();
    EXPECT_EQ(image.fillAmount(), 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float set;
        float expected;
    };
    // The cases share one image, so order matters: 0.5 is the value that the three refused fills
    // after it must leave in place.
    const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.0f, 1.0f}, {7.0f, 1.0f},
                          {0.5f, 0.5f},   {NAN, 0.5f},   {inf, 0.5f},  {-inf, 0.5f}};
    for (const Case& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_EQ(image.fillAmount(), c.expected) << "after setting " << c.set;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bar/Image: fill amount"), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Canvas/Bar/Image: fill amount NaN refused; it stays 0.5"));
}

TEST_F(ImageTest, FilledImageDrawsItsFractionFromTheOrigin) {
    Image& image = *Widget("Bar", {0, 0}, {200, 10}).GetComponent<Image>();
    image.SetFillAmount(0.25f);
    EXPECT_EQ(image.drawnRect().width, 200.0f);  // a simple image ignores the fill
    image.type = engine::ImageType::Filled;
    // The bar spans x 440 to 640. A quarter of 200 is 50, so filling from the left starts at 440
    // and from the right at 640 - 50 = 590.
    EXPECT_EQ(image.drawnRect(), (engine::Rect{440, 955, 50, 10}));
    image.fillOrigin = engine::FillOrigin::Right;
    EXPECT_EQ(image.drawnRect(), (engine::Rect{590, 955, 50, 10}));
}
