-- The minimap in its large view.

local chart = {}

local function wait_for_button(button)
    button.object:SetActive(true)
    button:wait_for_click()
    button.object:SetActive(false)
end

function chart.play(adventure)
    wait_for_button(adventure.hud:child("Unfold"))
    adventure.minimap:unfold()
    print("Unfolded the minimap")
    wait_for_button(adventure.hud:child("Leave"))
end

return chart
