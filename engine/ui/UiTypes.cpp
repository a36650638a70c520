/*
 * Maps the names used in scene files onto C++ members of the UI components, one Register chain per
 * type. A Field entry points at a data member, while a Setter entry passes the value through a
 * member function. The strings are the contract with scene files: a C++ member can be renamed
 * freely, but changing its string breaks files that use it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LandscapeColumn.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Adds the two entries shared by Text, Image and RawImage. It takes an rvalue so a Register result
// can be passed straight in, and returns an lvalue so the type's own fields can follow. Keep the
// chain in one statement, as the returned reference may not outlive it.
template <class T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>&& builder) {
    return builder.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Register<Canvas>("Canvas")
        .Setter("referenceResolution", &Canvas::SetReferenceResolution)
        .Setter("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("sortingOrder", &Canvas::sortingOrder);
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    GraphicFields(registry.Register<Text>("Text"))
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment);
    // The fill amount goes through SetFillAmount, unlike the other Image entries, which are bound
    // to members directly.
    GraphicFields(registry.Register<Image>("Image"))
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Setter("fillAmount", &Image::SetFillAmount);
    GraphicFields(registry.Register<RawImage>("RawImage"));
    registry.Register<Button>("Button")
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("highlightedColor", &Button::highlightedColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor);
    // Registered by name alone, with no fields to set from here.
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<SafeArea>("SafeArea");
    registry.Register<LandscapeColumn>("LandscapeColumn")
        .Field("xMin", &LandscapeColumn::xMin)
        .Field("xMax", &LandscapeColumn::xMax);
}

}  // namespace engine
