-- The player. It only watches the screen and taps; the game itself is in versions/.

local UpdateManager, Step = Quarlow.FileSystem.Update.UpdateManager, Quarlow.FileSystem.Update.UpdateManagerStep

local function wait_for(path)
    return device.wait_until(function() return Engine.SceneObject.Find(path) end)
end

local function text_of(object)
    return object:GetComponent("Engine.Text").text
end

local function write(text)
    io.write(text)
    io.flush()
end

-- The update screen speaks Korean, so only its numbers are passed on.
local function watch_update()
    local screen = wait_for("DownLoadConfirm")
    local function wait_until(done)
        return device.wait_until(function()
            if screen:FindChild("Error").activeSelf then
                error("the update failed", 0)
            end
            return done()
        end)
    end

    print("Started version " .. wait_until(function() return text_of(screen:FindChild("MainVersion")):match("[%d.]+") end))

    wait_until(function() return UpdateManager.Step >= Step.DownloadPatches end)
    assert(UpdateManager.Step == Step.DownloadPatches, "there was nothing to download")
    write(("Downloading %s %s:"):format(text_of(screen:FindChild("Tips")):match("([%d.]+)(%uB)")))
    local bar, shown = screen:FindChild("Progress/Fill"):GetComponent("Engine.UIImage"), 0
    wait_until(function()
        local verified = UpdateManager.Step >= Step.Merge and UpdateManager.Step ~= Step.MergeFail
        local percent = verified and 100 or math.floor(bar.fillAmount * 100 + 0.5)
        if percent > shown then
            write((" %d%%"):format(percent))
            shown = percent
        end
        return verified
    end)
    print()
end

local function tap(path)
    local button = wait_for(path)
    print(('Tapping "%s"'):format(button.name))
    device.tap(button)
end

local data = Engine.Application.persistentDataPath

local function report_saved(what, file_name)
    local here = (os.getenv("PWD") or "") .. "/"
    print(("Saved %s as %s/%s"):format(what, data:sub(1, #here) == here and data:sub(#here + 1) or data, file_name))
end

local function is_ascending()
    return Engine.SceneObject.Find("Hero/Body").transform.localPosition.y > 0.25
end

-- Now and then the hero starts on the jump point, and has nowhere to travel.
local function travel()
    wait_for("Hero/Body")
    device.wait_until(function() return Engine.SceneObject.Find("Hud/Travel") or is_ascending() end)
    if not is_ascending() then
        tap("Hud/Travel")
    end
end

local function photograph_ascent()
    device.wait_until(is_ascending)
    Engine.ScreenCapture.CaptureToFile("screenshot.png")
    device.wait()
    report_saved("a screenshot", "screenshot.png")
end

local function save_minimap()
    wait_for("Hud/Leave")
    local picture = wait_for("Hud/Map/Picture"):GetComponent("Engine.RawImage").texture
    local file <close> = assert(io.open(data .. "/minimap.png", "wb"))
    assert(file:write(picture:EncodePng()))
    report_saved("the minimap", "minimap.png")
end

watch_update()
tap("Gate/Knock")
travel()
photograph_ascent()
tap("Hud/Unfold")
save_minimap()
tap("Hud/Leave")
wait_for("Camp")
