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

local function knock_at_gate()
    local message = wait_for("Gate/Message")
    local before = text_of(message)
    print('Tapping "Knock"')
    device.tap("Gate/Knock")
    device.wait_until(function() return text_of(message) ~= before end)
end

watch_update()
knock_at_gate()
