/*
 * The shared fixture for the UI tests: an engine with a scene, a UI system with a fake rasterizer,
 * and a root canvas under which tests build their elements. The helpers create a game object, give
 * it a rectangle and return a reference, so a test can go on adding components to it. Layout and
 * drawing are left for the tests to start.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "UiFakes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/scenarios/FixedMetricsRasterizer.h"

namespace ui_test {

using namespace engine;

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        // GoogleTest accepts just letters, digits and underscores in these names, so a space
        // becomes an underscore. Two names in one table that differ only in such characters would
        // collide. The cast matters because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};

// A run with a root canvas over a reference-sized screen, so that a canvas unit is
// one pixel unless a test adds a scaler.
class UiTest : public ::testing::Test {
protected:
    static constexpr Vector2 kScreen = CanvasScaler::kPortraitReference;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // The initialisers already use the engine, directly and through scene(), so engine has to stay
    // declared before ui and canvasObject: members are built in the order of declaration.
    UiTest() : ui(UiSystem::Of(engine)), canvasObject(scene().CreateGameObject("Canvas")) {
        ui.SetScreenSize(kScreen);
        ui.SetTextRasterizer(&rasterizer);
        canvas = canvasObject.AddComponent<Canvas>();
    }

    Scene& scene() { return engine.scene(); }
    RectTransform& canvasRect() { return *canvasObject.GetComponent<RectTransform>(); }

    // A child rectangle anchored at its parent's centre.
    RectTransform& Element(const std::string& name, RectTransform& parent, Vector2 size,
                           Vector2 anchoredPosition = Vector2::Zero()) {
        GameObject& object = scene().CreateGameObject(name, &parent.transform());
        RectTransform& rect = RectTransform::Ensure(object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    RectTransform& Element(const std::string& name, Vector2 size,
                           Vector2 anchoredPosition = Vector2::Zero()) {
        return Element(name, canvasRect(), size, anchoredPosition);
    }
    // A nested canvas, optionally sorting itself.
    Canvas& NestedCanvas(const std::string& name, RectTransform& parent, int sortingOrder,
                         bool overrideSorting) {
        RectTransform& rect = Element(name, parent, kScreen);
        Canvas* nested = rect.gameObject().AddComponent<Canvas>();
        nested->SetSortingOrder(sortingOrder);
        nested->SetOverrideSorting(overrideSorting);
        return *nested;
    }
    void Step() { engine.Step(kFrameSeconds); }

    Engine engine;
    FixedMetricsRasterizer rasterizer;
    UiSystem& ui;
    GameObject& canvasObject;
    Canvas* canvas = nullptr;
};

}  // namespace ui_test
