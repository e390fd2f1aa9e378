local SceneObject, Vector3 = Engine.SceneObject, Engine.Vector3

assert(Engine.Time.frameCount == 1)
local cart = assert(SceneObject.Find("Cart"))
local lantern = assert(SceneObject.Find("Cart/Lantern"))
assert(cart.layer == Engine.Layers.Find("Actors"))
assert(lantern.transform.position == Vector3(1, 2, 0))

for _ = 1, 50 do
    cart.transform:Translate(Vector3.forward * Engine.Time.deltaTime)
    device.wait(1)
end
assert(Engine.Time.frameCount == 51)
assert(Vector3.Distance(lantern.transform.position, Vector3(1, 2, 1)) < 1e-4)

device.set_screen(2340, 1080, 2180)
assert(Engine.Screen.safeArea == Engine.Rect(80, 0, 2180, 1080))
device.focus(false)
device.pause(true)
device.pause(false)

Engine.Object.Destroy(cart, 0.5)
device.wait_until(function() return not Engine.Object.IsAlive(lantern) end, 30)
assert(Engine.Time.time > 1.5)
