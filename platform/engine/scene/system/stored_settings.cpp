/*
 * Keeps typed settings in memory and moves them to and from a text file. Open decodes the file
 * into a map, the getters and setters work on that map alone, and Save writes it back if the
 * changed flag is set. Path, map and flag are shared by all the methods without a lock. Open must
 * come before the first Save that has changes to write, since it sets the path.
 */
#include "engine/scene/system/stored_settings.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/scene/system/engine_log.h"

#include <array>
#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>
#include <variant>

// The file holds one entry to a line: kind, quoted key, quoted value. JSON would not do, since it can carry
// neither arbitrary bytes nor an infinite number.

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// By the index of the alternative in `Value`.
constexpr std::array<std::string_view, 3> kKinds = {"int", "float", "text"};

std::string filePath;
Values values;
bool changed = false;

std::string ToText(const std::string& text) {
    return text;
}

template <class Number>
std::string ToText(Number number) {
    std::array<char, 32> digits{};
    // Writes the shortest digits that read back as the same number, so a float survives the round
    // trip: 0.1f is stored as 0.1.
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

template <class Number>
Number ToNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be one number: "12x" stops at the x and is refused, as are an empty text
    // and a value out of range.
    if (error != std::errc() || end != text.end()) {
        throw Base::FormatError("bad number");
    }
    return number;
}

Value ToValue(std::string_view kind, const std::string& text) {
    if (kind == kKinds[0]) {
        return ToNumber<int>(text);
    }
    if (kind == kKinds[1]) {
        return ToNumber<float>(text);
    }
    if (kind == kKinds[2]) {
        return text;
    }
    throw Base::FormatError("unknown kind of value");
}

Values Decode(const std::string& bytes) {
    Values decoded;
    std::istringstream input(bytes);
    // Input that ends before a kind ends the loop, so an empty file gives an empty map; input that
    // ends after one is an error.
    for (std::string kind, key, text; input >> kind;) {
        if (!(input >> std::quoted(key) >> std::quoted(text))) {
            throw Base::FormatError("incomplete entry");
        }
        // A key that occurs twice keeps its later value.
        decoded.insert_or_assign(key, ToValue(kind, text));
    }
    return decoded;
}

std::string Encode() {
    std::ostringstream output;
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return ToText(held); }, value);
        // A float 0.5 under volume becomes: float "volume" "0.5". Quotes and backslashes inside a
        // text are escaped, which lets Decode find where it ends.
        output << kKinds.at(value.index()) << ' ' << std::quoted(key) << ' ' << std::quoted(text) << '\n';
    }
    return output.str();
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    // A missing key and a value of another kind both give null here, and so the fallback; an int
    // is not converted to a float.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

template <class T>
void Set(std::string_view key, T value) {
    // Replaces a value of any kind, and counts as a change even if the new value equals the old.
    values[std::string(key)] = std::move(value);
    changed = true;
}

} // namespace

void StoredSettings::Open(std::string path) {
    filePath = std::move(path);
    values.clear();
    changed = false;
    try {
        // Assigned only once all of the file is decoded, so a damaged one leaves the map empty,
        // not half filled. The flag stays false, so Save does not overwrite that file until a
        // setting changes.
        values = Decode(Base::ReadStoredFile(filePath, {.limit = kFileLimit}).value_or(""));
    } catch (const Base::FormatError& error) {
        EngineLog::Warning(Base::Format("Ignoring the damaged file {0}: {1}", filePath, error.Message()));
    }
}

void StoredSettings::Reopen() {
    if (!filePath.empty()) {
        Open(std::string(filePath));
    }
}

void StoredSettings::Save() {
    if (changed) {
        const std::string encoded = Encode();
        // Checked before the write, so that Save leaves no file that Open would refuse for its
        // size.
        if (encoded.size() > kFileLimit) {
            throw Base::IoError(
                Base::Format("Cannot write {0:q}: the settings take {1} bytes, more than {2}.", filePath,
                             encoded.size(), kFileLimit));
        }
        Base::WriteFileAtomically(filePath, encoded);
        // Cleared only after the write: if that raises, the changes still count as unsaved and a
        // later Save tries again.
        changed = false;
    }
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool StoredSettings::HasKey(std::string_view key) {
    return values.contains(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    // Deleting an absent key is no change, but must not clear the mark of an earlier one.
    changed |= values.erase(std::string(key)) > 0;
}

void StoredSettings::DeleteAll() {
    // Set even if the map is empty already, so the next Save also replaces a damaged file that
    // Open counted as empty.
    changed = true;
    values.clear();
}

} // namespace Engine
