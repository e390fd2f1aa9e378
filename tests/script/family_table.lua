-- Every family with all of its members, and what each does about a missing target.
--
-- A row is {"Member Member ...", arguments after the target, missing, bare}:
--   missing  the outcome for nil and for a destroyed target
--   bare     the outcome for an object with only a plain transform; left out where that lacks nothing
--   on       the target's component type, where it is not a scene object
-- An outcome is RAISES, a list of results, or adds("Type"). A row with only names has no target.

local RAISES, NOTHING, NIL = "raises", {}, { n = 1 }
local FALSE, ZERO, ONE, EMPTY = { false }, { 0 }, { 1 }, { "" }
local ZEROS2, ZEROS3, ZEROS4, WHITE = { 0, 0 }, { 0, 0, 0 }, { 0, 0, 0, 0 }, { 1, 1, 1, 1 }
local XY, XYZ, XYZW, FLAG, TEXT, ASSET = { 1, 2 }, { 1, 2, 3 }, { 1, 2, 3, 4 }, { true }, { "a" }, { "b", "a" }

local function adds(type) return { adds = type } end

local other = Engine.SceneObject("other")

local families = {
    ["Lua.TransformStaticFunctions"] = {
        { "SetName", TEXT, NOTHING },
        { "GetName", {}, EMPTY },
        { "GetChild", TEXT, NIL, NIL },
        { "GetChild", TEXT, NIL, on = "Transform" },
        { "SetParent", { other.transform, true }, NOTHING, on = "Transform" },
        { "GetPosition GetLocalPosition GetLocalEuler GetWorldEuler", {}, ZEROS3 },
        { "GetPosition", {}, ZEROS3, on = "Transform" },
        { "GetLossyScale GetLocalScale", {}, { 1, 1, 1 } },
        { "SetPosition SetLocalPosition SetLocalScale SetLocalEuler SetWorldEuler", XYZ, NOTHING },
        { "IsChildOf", { other }, FALSE },
        { "MoveTo", XY, RAISES, RAISES },
        { "MoveToWorldPos", XYZ, RAISES, RAISES },
        { "SetSpeed", ONE, RAISES, RAISES },
        { "IsMoving", {}, RAISES, RAISES },
        { "IsAciveInHierarchy GetFirstOrderChildren", {}, RAISES },
        { "IsActive", {}, FALSE },
        { "SetActive", FLAG, NOTHING },
        { "TranslateRelativeToSelf TranslateRelativeToWorld", XYZ, RAISES, on = "Transform" },
        { "SetLayer", ONE, NOTHING },
        { "GetLayer", {}, { -1 } },
        { "GetSameNameChildren", TEXT, RAISES },
    },
    ["Lua.RectTransformStaticFunctions"] = {
        { "SetParent", { other }, RAISES, NOTHING },
        { "GetRectSize GetDeltaSize GetAnchoredPosition GetPivotPosition", {}, RAISES, ZEROS2 },
        { "GetXPosition GetYPosition GetWidth GetHeight", {}, RAISES, ZEROS2 },
        { "SetDeltaSize SetAnchoredPosition SetPivotPosition TranslatePixels", XY, RAISES, NOTHING },
        { "SetXPosition SetYPosition SetWidth SetHeight", XY, RAISES, NOTHING },
        { "GetAnchor GetOffset GetPosition GetSize", {}, RAISES, ZEROS4 },
        { "SetAnchor SetOffset SetPosition SetSize SetZRotation", XYZW, RAISES, NOTHING },
        { "GetAnchorAndOffset", {}, RAISES, { 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "SetAnchorAndOffset", { 0, 0, 1, 1, 0, 0, 0, 0 }, RAISES, NOTHING },
        { "GetPosition GetScreenPosition", {}, RAISES, on = "RectTransform" },
        { "SetPosition", XYZW, RAISES, on = "RectTransform" },
        { "TranslatePixels", XY, RAISES, on = "RectTransform" },
    },

    ["Lua.PhysicsStaticFunctions"] = {
        { "new raycastHitComparer CreateRaycastHits RaycastNonAlloc RaycastNonAllocSort" },
        { "GetRay", XYZ, RAISES, on = "Camera" },
    },
    ["Lua.BoxColiderStaticFunctions"] = {
        { "GetCenter GetSize GetBoundsCenter", {}, ZEROS3, RAISES },
        { "SetSize", XYZ, NOTHING, RAISES },
        { "GetBoundsMin GetBoundsMax GetBoundsSize", {}, { Engine.Vector3.zero }, RAISES },
    },
    ["Lua.RigidbodyStaticFunctions"] = {
        { "SetIsKinematic", FLAG, NOTHING, RAISES },
        { "GetIsKinematic", {}, FALSE, RAISES },
        { "SetVelocity MoveDeltaPosition", XYZ, NOTHING, RAISES },
        { "SetMovePositionSpeed", XYZ, RAISES, adds("CollisionDetectionBehaviour") },
    },

    ["Lua.AnimatorStaticFunctions"] = { { "Get", {}, NIL, NIL } },
    ["Lua.PlayableDirectorStaticFunctions"] = { { "Get", {}, NIL, NIL } },
    ["Lua.CameraStaticFunctions"] = {
        { "Get", {}, NIL, NIL },
        { "CloseCameraLayer OpenCameraLayer", ONE, NOTHING, NOTHING },
    },
    ["Lua.LightStaticFunctions"] = {
        { "GetLight", {}, NIL, NIL },
        { "SetColor", XYZ, RAISES, on = "Light" },
        { "SetRange SetIntensity", ONE, RAISES, on = "Light" },
    },
    ["Lua.MaterialStaticFunctions"] = {
        { "Get", {}, RAISES, RAISES },
        { "GetMaterialsInChildren", FLAG, RAISES },
        { "CopyAndUseMaterialsInChildren CopyAndUseMeshRendererMaterialsInChildren", FLAG, RAISES, NIL },
        { "CopyAndUseParticleSystemRendererMaterialsInChildren", FLAG, RAISES, NIL },
        { "SetDissolveAmount", ONE, RAISES, on = "Material" },
        { "SetClipRect", { true, true, 1, 2, 3, 4 }, RAISES, on = "Material" },
    },
    ["Lua.ParticleSystemStaticFunctions"] = {
        { "GetParticleSystem GetParticleSystemsInChildren", {}, RAISES, on = "Transform" },
        { "Pause Resume", {}, RAISES, on = "ParticleSystem[]" },
    },
    ["Lua.SpriteRendererStaticFunctions"] = {
        { "GetSortingOrder", {}, RAISES, ZERO },
        { "SetSortingOrder", ONE, RAISES, ZERO },
        { "SetSortingOrderRecursive", { 1, true }, RAISES, NOTHING },
        { "SetXFlip", FLAG, RAISES, NOTHING },
    },
    ["Lua.SoftMaskStaticFunctions"] = { { "SetSoftMaskActive", FLAG, RAISES, NOTHING } },
    ["Lua.CanvasGroupStaticFunction"] = {
        { "SetBlocksRaycasts", FLAG, RAISES, adds("CanvasGroup") },
        { "GetBlocksRaycasts", {}, RAISES, { true } },
        { "SetObjectAlpha", { 0.5, true }, NOTHING, adds("CanvasGroup") },
        { "SetObjectAlpha", { 1, true }, NOTHING, NOTHING },
        { "GetObjectAlpha", {}, ONE, ONE },
    },
    ["Lua.TimeSkillStaticFunctions"] = {
        { "EnableTimeSkill DisableTimeSkill RemoveTimeSkill", {}, RAISES, NOTHING, on = "Camera" },
        { "SetTimeSkillPropertyValue AddTimeSkillPropertyValue", { "contrast", 1 }, RAISES, NOTHING, on = "Camera" },
    },
    ["Lua.Rig.RigMixingCameraStaticFunctions"] = { { "SetChildWeight", XY, NOTHING, RAISES } },
    ["Lua.Rig.RigStateDrivenCameraStaticFunctions"] = {
        { "Get", {}, NIL, NIL },
        { "SetPriority SetBlendDuration", ONE, NOTHING, RAISES },
    },
    ["Lua.Rig.RigVirtualCameraStaticFunctions"] = {
        { "Get", {}, NIL, NIL },
        { "SetPriority SetFOV", ONE, NOTHING, RAISES },
        { "GetFOV", {}, ZERO, RAISES },
    },

    ["Lua.UI.ButtonStaticFunctions"] = {
        { "SetInteractable", FLAG, NOTHING, NOTHING },
        { "IsInteractable", {}, FALSE, FALSE },
    },
    ["Lua.UI.MirvButtonStaticFunctions"] = {
        { "SetInteractable", FLAG, NOTHING, NOTHING },
        { "GetInteractable", {}, FALSE, FALSE },
    },
    ["Lua.UI.ToggleStaticFunctions"] = {
        { "GetIsOnType", {}, RAISES, FALSE },
        { "SetIsOnType", FLAG, RAISES, NOTHING },
        { "SetInteractable", FLAG, NOTHING, NOTHING },
        { "IsInteractable", {}, FALSE, FALSE },
    },
    ["Lua.UI.GroupButtonStaticFunctions"] = {
        { "IsSelected", {}, FALSE, FALSE },
        { "SetSelected", FLAG, NOTHING, NOTHING },
        { "SetTextImgSelected SetTextImgNormal", ASSET, NOTHING, NOTHING },
    },
    ["Lua.UI.CanvasStaticFunctions"] = {
        { "GetCanvas", {}, RAISES, NIL },
        { "AddCanvas", {}, RAISES, adds("Canvas") },
        { "AddCanvasWithGraphicRaycaster", {}, RAISES, adds("GraphicRaycaster") },
        { "SetCanvasPixelPerfect", FLAG, RAISES, NOTHING },
        { "GetCanvasSortingOrder", {}, { -1 }, { -1 } },
        { "SetCanvasSortingOrder", ONE, NOTHING, NOTHING },
    },
    ["Lua.UI.ImageStaticFunctions"] = {
        { "SetColor", { "gray" }, RAISES, NOTHING },
        { "SetColor", XYZW, RAISES, NOTHING },
        { "GetColor", {}, RAISES, WHITE },
        { "SetFillAmount SetAlpha", ONE, RAISES, NOTHING },
        { "GetFillAmount", {}, RAISES, ZERO },
        { "SetEnable SetRaycastTarget", FLAG, RAISES, NOTHING },
        { "GetRaycastTarget", {}, RAISES, FALSE },
    },
    ["Lua.UI.RawImageStaticFunctions"] = {
        { "Get", {}, RAISES, NIL },
        { "SetImage GetColor GetRaycastTarget", {}, RAISES, on = "RawImage" },
        { "SetUVRect SetColor", XYZW, RAISES, on = "RawImage" },
        { "SetEnable SetRaycastTarget", FLAG, RAISES, on = "RawImage" },
        { "SetAlpha", ONE, RAISES, on = "RawImage" },
    },
    ["Lua.UI.TextStaticFunctions"] = {
        { "SetText", TEXT, NOTHING, NOTHING },
        { "GetText", {}, RAISES, EMPTY },
        { "GetPreferredSize", {}, ZEROS2, ZEROS2 },
        { "GetFontSize", {}, RAISES, ZERO },
        { "SetColor", { "red" }, RAISES, NOTHING },
        { "GetColor", {}, RAISES, WHITE },
    },
    ["Lua.UI.RichTextStaticFunctions"] = {
        { "SetText", { '<link="a">b</link>' }, NOTHING, NOTHING },
        { "GetText", {}, RAISES, EMPTY },
        { "GetPreferredValues", {}, RAISES, { Engine.Vector2.zero } },
    },
    ["Lua.UI.CurrencyTextStaticFunctions"] = {
        { "SetText", TEXT, NOTHING, NOTHING },
        { "GetShowType", {}, ZERO, ZERO },
    },
    ["Lua.UI.CurrencyRichTextStaticFunctions"] = {
        { "SetText", TEXT, NOTHING, NOTHING },
        { "GetShowType", {}, ZERO, ZERO },
    },
    ["Lua.UI.InputFieldStaticFunctions"] = {
        { "GetText", {}, RAISES, EMPTY },
        { "SetText", TEXT, RAISES, NOTHING },
        { "GetFontSize GetCharacterLimit", {}, RAISES, ZERO },
        { "GetPreferredSize", {}, RAISES, ZEROS2 },
        { "IsFocused", {}, RAISES, FALSE },
        { "ActivateInputField", {}, RAISES, NOTHING },
        { "MoveTextEnd SetGenerateOutOfBounds SetInteractable", FLAG, RAISES, NOTHING },
        { "SetLineType SetCharacterLimit", ONE, RAISES, NOTHING },
    },
    ["Lua.UI.ScrollBarStaticFunctions"] = {
        { "SetDirection SetValue SetSize", ONE, RAISES, NOTHING },
        { "GetValue", {}, RAISES, ZERO },
    },
    ["Lua.UI.TwoValueProgressBarStaticFunctions"] = {
        { "GetFirstValue GetSecondValue", {}, ZERO, ZERO },
        { "SetFirstValue SetSecondValue", ONE, NOTHING, NOTHING },
    },
    ["Lua.UI.FrameStaticFunctions"] = {
        { "GetMargin", {}, ZEROS4, ZEROS4 },
        { "GetFrameChildCount", {}, RAISES, ZERO },
        { "AddFrameChild", { other }, RAISES, adds("FrameDataBehaviour") },
        { "RemoveFrameChild", { other }, RAISES, NOTHING },
    },
    ["Lua.UI.VideoStaticFunctions"] = {
        { "PlayVideo StopVideo PauseVideo Prepare", {}, NOTHING, NOTHING },
        { "ChangeMoviePath", TEXT, NOTHING, NOTHING },
        { "SetFile", { "a", 16, 9 }, NOTHING, NOTHING },
        { "SetLoop", FLAG, NOTHING, NOTHING },
        { "SetSpeed", ONE, NOTHING, NOTHING },
    },
    ["Lua.UI.EffectStaticFunctions"] = {
        { "AddEffectSync AddEffectAsync", ASSET, ZERO, ZERO },
        { "Release", ONE, NOTHING, NOTHING },
        { "GetEffectObject GetEffectAnimatorObject", ONE, NIL, NIL },
    },
    ["Lua.UI.UIMeshStaticFunctions"] = {
        { "AddMesh", { "b", "a", true }, ZERO, adds("UIMeshLoaderBehaviour") },
        { "Release", ONE, NOTHING, NOTHING },
    },
    ["Lua.UI.UIModelStaticFunctions"] = {
        { "AddModelSync", ASSET, ZERO, ZERO },
        { "Release", ONE, NOTHING, NOTHING },
    },
    ["Lua.UI.Live2DStaticFunctions"] = {
        { "AddLive2D", { "b", "a", 1, true }, ZERO, adds("Live2DLoaderBehaviour") },
        { "Release", ONE, NOTHING, NOTHING },
        { "GetLive2DSceneObject", ONE, RAISES, NIL },
        { "SetOpacity", XY, NOTHING, NOTHING },
        { "GetOpacity", ONE, ONE, ONE },
        { "SetColorTint", { 1, 1, 2, 3, 4 }, NOTHING, NOTHING },
        { "GetColotTint", ONE, WHITE, WHITE },
        { "PlayLive2DAnimation SetLive2DAnimatorTrigger", { 1, "a" }, NOTHING, NOTHING },
        { "SetLive2DAnimatorBool", { 1, "a", true }, NOTHING, NOTHING },
        { "SetLive2DAnimatorFloat SetLive2DAnimatorInteger", { 1, "a", 2 }, NOTHING, NOTHING },
        { "EnableLookAtMouse DisableLookAtMouse", ONE, RAISES, NOTHING },
        { "AddPointerDownListener", { 1, print, {}, 1 }, RAISES, ZERO },
        { "RemovePointerDownListener SetRaycastHitsLength", XY, RAISES, NOTHING },
    },

    ["Lua.ClipBoardStaticFunctions"] = { { "CopyToClipBoard" } },
    ["Lua.SchedulingPushStaticFunctions"] = {
        { "SetPushNotification CancelSchedulingWorkerByType CancelSchedulingWorkerByMessageId" },
        { "AreNotificationsEnabled OpenTheNotificationSettingUI" },
    },
    ["Lua.TouchScreenKeyBoardStaticFunctions"] = { { "GetTouchScreenKeyBoardHeight" } },
    ["Lua.JsonTextUtility"] = { { "StringToDictionary" } },
    ["Frameworks.Lua.ResourceStaticFunctions"] = { { "LoadTexture2D ReleaseAsset" } },
    ["RuntimeTexturePacker.RuntimePackerStaticFunctions"] = { { "GenerateAtlasIntoRT" } },
    ["GameLogic.UI.RuntimePackerLuaAgent"] = { { "GetUVRects SetRawImage Release" } },
}

--- A new target, and what to destroy to be rid of it.
local function make_target(type)
    if type == "Material" then
        local material = Engine.Material(Engine.Shader.Find("UI/Default"))
        return material, material
    elseif type and type:sub(-2) == "[]" then
        local element, owner = make_target(type:sub(1, -3))
        return { element }, owner
    end
    local object = Engine.SceneObject("bare")
    return type and (object:GetComponent(type) or object:AddComponent(type)) or object, object
end

local function count(object, type)
    return #object:GetComponentsInChildren(type, true)
end

local function expect(outcome, ok, ...)
    if outcome == RAISES then
        assert(not ok, "it did not raise")
        assert((...):find("NullReference"), ...)
        return
    end
    assert(ok, ...)
    local results = table.pack(...)
    assert(results.n == (outcome.n or #outcome), "it gave " .. results.n .. " results")
    for i = 1, results.n do
        assert(results[i] == outcome[i], "it gave " .. tostring(results[i]))
    end
end

local cases = {}

cases["nil"] = function(member, row)
    expect(row[3], pcall(member, nil, table.unpack(row[2])))
end

function cases.destroyed(member, row)
    local target, owner = make_target(row.on)
    Engine.Object.DestroyImmediate(owner)
    expect(row[3], pcall(member, target, table.unpack(row[2])))
end

function cases.bare(member, row)
    local outcome = row[4]
    if not outcome then return end
    local target, owner = make_target(row.on)
    if outcome.adds then
        for _ = 1, 2 do
            member(target, table.unpack(row[2]))
            assert(count(owner, outcome.adds) == 1, "there is not exactly one " .. outcome.adds)
        end
    else
        local before = count(owner, "Component")
        expect(outcome, pcall(member, target, table.unpack(row[2])))
        assert(count(owner, "Component") == before, "it added a component")
    end
    Engine.Object.DestroyImmediate(owner)
end

--- Lists the faults. `bound_members(name)` gives the names that the registry has for a class.
return function(bound_members)
    local faults = {}
    local function fault(...) faults[#faults + 1] = table.concat({ ... }, ": ") end

    for family, rows in pairs(families) do
        local class, bound, listed = Quarlow, {}, {}
        for name in family:gmatch("%w+") do class = class and class[name] end
        for _, name in ipairs(bound_members("Quarlow." .. family)) do bound[name] = true end

        for _, row in ipairs(rows) do
            for name in row[1]:gmatch("%S+") do
                listed[name] = true
                if not bound[name] then
                    fault(family, name, "is missing")
                elseif row[2] then
                    for case, try in pairs(cases) do
                        local ok, message = pcall(try, class[name], row)
                        if not ok then fault(family, name, case, message) end
                    end
                end
            end
        end
        for name in pairs(bound) do
            if not listed[name] then fault(family, name, "should be hidden") end
        end
    end
    return faults
end
