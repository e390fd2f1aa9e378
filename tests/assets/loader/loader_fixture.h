#pragma once

#include "assets/loader/resource_loader.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow::Assets {

using Engine::TextAsset;
using testing::ElementsAre;

/// Refers to a text, which shows whether that text's bundle is loaded.
struct Sign : Component {
    static Description<Sign> Describe() {
        return Engine::Declare<Sign, Component>("Test.Sign").Field("text", &Sign::text);
    }

    AssetRef<TextAsset> text;
};

class LoaderTest : public Testing::ClientTest {
protected:
    /// Enough for any queue of these tests to drain: the loader's pace is counted in frames.
    static constexpr int kAmpleFrames = 20;

    void SetUp() override {
        ClientTest::SetUp();
        Engine::RegisterType<Sign>();
        const std::string sign =
            R"({"name": "Sign", "components": {"Test.Sign": {"text": "@shared:hello"}}})";
        const std::string scene = R"({"objects": [)" + sign + "]}";
        StartLoader({
            {"shared", {{"hello.txt", "Hello"}}},
            {"door", {{"door.template.json", sign}, {"asleep.template.json", R"({"active": false})"}}},
            {"gate", {{"gate.template.json", sign}}},
            {"en_door", {{"door.template.json", R"({"name": "English"})"}}},
            {"kr/door", {{"door.template.json", R"({"name": "Korean"})"}}},
            {"icons",
             {{"a/coin.sprite.json", "{}"}, {"b/coin.sprite.json", "{}"}, {"gem.sprite.json", "{}"}}},
            {"town", {{"town.scene.json", scene}, {"ruin.scene.json", R"({"objects": [{"oops": 1}]})"}}},
            {"cave", {{"cave.scene.json", scene}}},
            {"live2d/hero", {{"hero.txt", "Hero"}}},
            {"overseas_live2d/hero", {{"hero.txt", "Overseas hero"}}},
        });
    }

    /// -1 for a bundle that the loader has no record of.
    static int CountOf(std::string_view bundle) {
        for (const AssetBundleDebugInfo& info : ResourceLoader::GetDebugInfo().assetBundleInfo) {
            if (info.assetBundleName == bundle) {
                return info.refCount;
            }
        }
        return -1;
    }
};

} // namespace Quarlow::Assets
