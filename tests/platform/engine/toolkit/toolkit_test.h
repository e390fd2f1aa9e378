#pragma once

#include "engine/scene/content/inline_content.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/input/event_system.h"
#include "engine/toolkit/input/input_device.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Engine;

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.01F) {
    EXPECT_LE(Distance(actual, expected), tolerance)
        << actual.ToString() << " is not " << expected.ToString();
}

/// Has an overlay canvas, one unit to a pixel, and an event system.
class ToolkitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = ReadObject(R"({"components": {"Engine.GraphicRaycaster": {}, "Engine.EventSystem": {}}})");
    }

    /// A graphic at that place, measured from its parent's lower left.
    template <class T = UIImage>
    static T& Add(Ref<SceneObject> parent, std::string name, Rect place) {
        T& graphic = SceneObject::CreateChild(*parent, std::move(name)).AddComponent<T>();
        graphic.GetRectTransform().Place({}, {}, place.Min(), place.Max());
        return graphic;
    }

    /// The names of what is hit there, front-most first.
    static std::string Hits(Vector2 point) {
        std::vector<RaycastResult> results;
        Raycaster::RaycastAll(point, results);
        std::string names;
        for (const RaycastResult& result : results) {
            names += (names.empty() ? "" : " ") + result.object->Name();
        }
        return names;
    }

    static void Touch(int finger, Vector2 position, TouchPhase phase) {
        InputDevice::SendTouch(finger, position, phase);
        Step();
    }

    static void Tap(Vector2 position) {
        InputDevice::Tap(position);
        Step(2);
    }

    Ref<SceneObject> root;
};

} // namespace Testing
