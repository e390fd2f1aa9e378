/*
 * Registers the toolkit's types and hooks the toolkit into the frame. Input and canvas fitting
 * join the device events phase, fades and the BeforeCanvases signal the layout phase. The handler
 * connected to that signal fits the roots and rebuilds marked graphics, and the two quad handlers
 * then paint the canvases for a camera or for the screen.
 */
#include "engine/toolkit/registration.h"

#include "android/touch/native_touch.h"
#include "engine/graphics/rendering.h"
#include "engine/scene/frame_loop.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/canvas_renderer.h"
#include "engine/toolkit/canvas/canvas_scaler.h"
#include "engine/toolkit/canvas/graphic_painter.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/canvas/soft_mask.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/input/event_system.h"
#include "engine/toolkit/input/input_device.h"
#include "engine/toolkit/text/outline.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/button.h"
#include "engine/toolkit/widgets/input_field.h"
#include "engine/toolkit/widgets/toggle.h"

namespace Engine {

void RegisterToolkitTypes() {
    RegisterType<RectTransform, Canvas, CanvasScaler, CanvasGroup, CanvasRenderer, SoftMask>();
    RegisterType<Graphic, UIImage, RawImage, TextGraphic, Text, RichText, Outline>();
    RegisterType<EventSystem, Raycaster, GraphicRaycaster>();
    RegisterType<Widget, Button, Toggle, BarWidget, Slider, ScrollBar, TextInput, InputField,
                 RichInputField>();
}

void AddToolkitSteps() {
    FrameLoop::AddStep(FramePhase::DeviceEvents, Canvas::FitRoots);
    FrameLoop::AddStep(FramePhase::DeviceEvents, InputDevice::Deliver);
    FrameLoop::AddStep(FramePhase::Layout, CanvasRenderer::AdvanceFades);
    FrameLoop::AddStep(FramePhase::Layout, [] { Canvas::BeforeCanvases().Emit(); });

    // Fitting comes first, since a rebuild may read the rectangles that fitting changes, as the
    // layout of a text does.
    Canvas::BeforeCanvases().Connect([] {
        Canvas::FitRoots();
        Graphic::RebuildMarked();
    });
    // The signal goes out again for each camera, so what was marked after the layout phase is
    // rebuilt before its quads are collected.
    Rendering::OnCollectCameraQuads().Connect([](Camera& camera, QuadList& quads) {
        Canvas::BeforeCanvases().Emit();
        GraphicPainter::PaintCanvases(&camera, quads);
    });
    // The null camera stands for the screen. No signal goes out here, so this paints what the last
    // rebuild left.
    Rendering::OnCollectScreenQuads().Connect(
        [](QuadList& quads) { GraphicPainter::PaintCanvases(nullptr, quads); });
}

void ShutDownToolkit() {
    Android::NativeTouch::Shutdown();
}

} // namespace Engine
