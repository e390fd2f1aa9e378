#pragma once

#include "ui/manager/auto_sort.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Quarlow {

/// Sorts the renderers below the holder of one piece of content, keeping their authored order among
/// themselves.
class RendererAutoSort : public IAutoSort {
public:
    static Description<RendererAutoSort> Describe();

    /// Collects the renderers, inactive ones included. Only those that are new have their present order taken
    /// as the authored one, since sorting overwrites it.
    void Init();
    void ClearAllEvents() override {}

protected:
    int Sort(int sortingLayerID, int sortingOrder) override;

private:
    std::vector<Ref<Engine::Renderer>> renderers_;
    /// By renderer, its distance above the canvas. Content may give these without the renderers.
    std::vector<int> initSortOrder_;
};

class UIEffectAutoSort final : public RendererAutoSort {
public:
    static Description<UIEffectAutoSort> Describe();
};

class UIModelAutoSort final : public RendererAutoSort {
public:
    static Description<UIModelAutoSort> Describe();
};

/// Also collects its renderers by itself, when it wakes.
class UIMeshAutoSort final : public RendererAutoSort {
public:
    static Description<UIMeshAutoSort> Describe();

private:
    void OnWake() override { Init(); }
};

} // namespace Quarlow
