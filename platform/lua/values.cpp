#include "lua/values.h"

#include "lua/context.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Scripting {
namespace {

int ToText(lua_State* state) {
    luaL_tolstring(state, 1, nullptr);
    return 1;
}

/// As Lua writes a float: 14 digits, and never like an integer.
std::string FloatText(double number) {
    std::array<char, 32> buffer;
    const auto written = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, 14);
    std::string text(buffer.begin(), written.ptr);
    return text.find_first_not_of("-0123456789") == std::string::npos ? text + ".0" : text;
}

} // namespace

Reference::Reference(lua_State* state, int index)
    : anchor_(lua_isnoneornil(state, index) ? nullptr : std::make_shared<const Anchor>(state, index)) {}

Reference::operator bool() const noexcept {
    return anchor_ && anchor_->context->IsOpen();
}

bool Reference::operator==(const Reference& other) const noexcept {
    if (!anchor_ || !other.anchor_) {
        return anchor_ == other.anchor_;
    }
    return anchor_->context == other.anchor_->context && anchor_->identity == other.anchor_->identity;
}

std::size_t Reference::Hash() const noexcept {
    return anchor_ ? std::hash<const void*>()(anchor_->identity) ^
                         std::hash<const Context*>()(anchor_->context.get())
                   : 0;
}

void Reference::Push(lua_State* state) const {
    if (anchor_ && anchor_->context.get() == &Context::Of(state)) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, anchor_->slot);
    } else if (*this) {
        throw Base::InvalidOperation("the value belongs to another Lua environment");
    } else {
        lua_pushnil(state);
    }
}

Context* Reference::OpenContext() const {
    Context& context = *Anchored().context;
    return context.IsOpen() ? &context : nullptr;
}

void Reference::ThrowNull() {
    throw Base::NullReference("the Lua function or table is null");
}

LuaCallRun::~LuaCallRun() {
    if (frame_ && !context_->IsOpen()) {
        frame_->state_ = nullptr; // A listener closed the environment; there is no stack to restore.
    }
}

const Frame* LuaCallRun::Enter(const Anchor& function, int values) {
    if (!function.context->IsOpen()) {
        return nullptr;
    }
    if (!frame_) {
        frame_.emplace(*function.context, values, Engine::CallbackScope::Free::Later);
        context_ = function.context;
        room_ = values;
    } else if (function.context != context_) {
        return nullptr;
    } else if (values > room_) {
        Stack::Reserve(frame_->state_, values + Stack::kWorkingRoom);
        room_ = values;
    }
    lua_rawgeti(frame_->state_, LUA_REGISTRYINDEX, function.slot);
    return &*frame_;
}

std::size_t LuaTable::Length() const {
    const Frame frame(Anchored());
    return frame.State() ? lua_rawlen(frame.State(), -1) : 0;
}

std::vector<std::pair<LuaValue, LuaValue>> LuaTable::Entries() const {
    std::vector<std::pair<LuaValue, LuaValue>> entries;
    const Frame frame(Anchored());
    if (lua_State* state = frame.State()) {
        const int table = lua_gettop(state);
        const int key = Stack::BeginEntries(state, table);
        while (Stack::NextEntry(state, table)) {
            entries.emplace_back(LuaValue(state, key), LuaValue(state, key + 1));
        }
    }
    return entries;
}

LuaValue::LuaValue(const LuaFunction& function) {
    if (function) {
        type_ = LuaType::Function;
        value_.emplace<Reference>(function);
    }
}

LuaValue::LuaValue(const LuaTable& table) {
    if (table) {
        type_ = LuaType::Table;
        value_.emplace<Reference>(table);
    }
}

LuaValue::LuaValue(lua_State* state, int index) : type_(Stack::TypeAt(state, index)) {
    if (type_ == LuaType::Boolean) {
        value_ = Stack::ReadBool(state, index);
    } else if (lua_isinteger(state, index)) {
        value_ = static_cast<std::int64_t>(lua_tointeger(state, index));
    } else if (type_ == LuaType::Number) {
        value_ = lua_tonumber(state, index);
    } else if (type_ == LuaType::String) {
        value_ = std::string(Stack::ReadText(state, index));
    } else if (type_ != LuaType::Nil) {
        value_ = Reference(state, index);
    }
}

std::string LuaValue::ToString() const {
    switch (type_) {
    case LuaType::Nil:
        return "nil";
    case LuaType::Boolean:
        return Flag() ? "true" : "false";
    case LuaType::Number:
        return IsInteger() ? std::to_string(std::get<std::int64_t>(value_)) : FloatText(Number());
    case LuaType::String:
        return Text();
    default:
        break;
    }
    Context* context = std::get<Reference>(value_).OpenContext();
    if (!context) {
        return "nil";
    }
    const Frame frame(*context);
    lua_pushcfunction(frame.State(), ToText);
    return frame.Call<std::string>(*this);
}

void LuaValue::Push(lua_State* state) const {
    std::visit(
        [state]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                lua_pushnil(state);
            } else if constexpr (std::is_same_v<T, Reference>) {
                value.Push(state);
            } else {
                Converter<T>::Push(state, value);
            }
        },
        value_);
}

bool LuaValue::Flag() const {
    if (!IsNil() && type_ != LuaType::Boolean) {
        Mismatch("boolean");
    }
    return !IsNil() && std::get<bool>(value_);
}

std::int64_t LuaValue::Integer(IntegerRange range) const {
    lua_Integer integer = 0;
    if (IsInteger()) {
        integer = std::get<std::int64_t>(value_);
    } else if (const double number = Number();
               std::floor(number) != number || !lua_numbertointeger(number, &integer)) {
        Mismatch("integer");
    }
    if (integer < range.min || integer > range.max) {
        Mismatch("smaller integer");
    }
    return integer;
}

double LuaValue::Number() const {
    if (type_ != LuaType::Number) {
        Mismatch("number");
    }
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

std::string LuaValue::Text() const {
    if (!IsNil() && type_ != LuaType::String) {
        Mismatch("string");
    }
    return IsNil() ? std::string() : std::get<std::string>(value_);
}

void LuaValue::Mismatch(std::string_view expected) const {
    throw Base::ArgumentError("bad value from Lua (" + std::string(expected) + " expected, got " +
                              ToString() + ")");
}

} // namespace Scripting
