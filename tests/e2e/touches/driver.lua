local corner = assert(Engine.SceneObject.Find("Corner"))
local mark = corner:GetComponent("UIImage")
assert(mark.tint.a == 0)

device.set_screen(1024, 768)
device.tap(corner)
assert(mark.tint.a == 1)

device.touch(3, 1020, 760, "began")
device.touch(3, 1000, 750, 3)
assert(mark.tint.a == 1)
device.wait()
assert(mark.tint.a == 0)

assert(not pcall(device.touch, 0, 1, 1, "tapped"))
assert(not pcall(device.tap, "Nowhere"))
