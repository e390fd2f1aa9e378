/*
 * Turns the JSON text of a package's manifest into a PackageManifest, checking the values on the
 * way. Read loads and parses the file, FromJson picks a reader by field name, and the readers
 * raise FormatError through Expect with the field at fault. Read catches that error and puts the
 * path in front, so the inner functions need not know it. Fields may come in any order, and an
 * absent one leaves its member empty.
 */
#include "engine/scene/system/package_manifest.h"

#include "base/confined_path.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/system/package_file.h"

namespace Engine {
namespace {

using Base::Format;
using Base::FormatError;
using Base::Json;

void Expect(bool holds, std::string_view field, std::string_view kind) {
    if (!holds) {
        throw FormatError(Format("{0} must be {1}", Base::Quote(field), kind));
    }
}

std::string ReadText(const Json& value, std::string_view field) {
    Expect(value.is_string(), field, "a text");
    return value.get<std::string>();
}

/// A file of the package, by a path that stays inside it; empty for none.
std::string ReadContentPath(const Json& value, std::string_view field) {
    const std::string path = ReadText(value, field);
    if (path.empty()) {
        return path;
    }
    const std::optional<std::string> confined = Base::ConfinePath(path);
    Expect(confined.has_value(), field, "a path inside the package");
    // The form that ConfinePath returns is what is kept, not the text as it was written.
    return *confined;
}

std::vector<std::string> ReadLayers(const Json& value) {
    Expect(value.is_object(), "layers", "an object of layer names and their indices");
    // One slot for each layer, so an index that no layer names stays empty: {"Water": 4} fills
    // slot 4 alone.
    std::vector<std::string> names(Layers::kCount);
    for (const auto& [name, index] : value.items()) {
        // The order of the tests matters: the first rules out negative numbers and fractions, and
        // the second guards the subscript in the third. That one fails when the slot already has a
        // name, so two layers cannot share an index.
        Expect(index.is_number_unsigned() && index < Layers::kCount && names[index.get<size_t>()].empty(),
               "layers." + name, "an index from 0 to 31 that no other layer has");
        names[index.get<size_t>()] = name;
    }
    return names;
}

// Flattens nested objects into dotted keys by recursion: {"net": {"retries": 3}} stores an Object
// marker under "net" and the integer 3 under "net.retries".
void ReadSettings(const Json& object, const std::string& prefix, PackageSettings& settings) {
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        if (value.is_object()) {
            settings.Set(key, PackageSettings::Object{});
            ReadSettings(value, key + '.', settings);
        } else if (value.is_boolean()) {
            settings.Set(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            settings.Set(key, value.get<int64_t>());
        } else if (value.is_number()) {
            settings.Set(key, value.get<double>());
        } else {
            // Only a text is left to accept here; a null or a list is refused.
            Expect(value.is_string(), "settings." + key, "a text, a number, true, false or an object");
            settings.Set(key, value.get<std::string>());
        }
    }
}

PackageManifest FromJson(const Json& root) {
    if (!root.is_object()) {
        throw FormatError("expected an object");
    }
    PackageManifest manifest;
    for (const auto& [field, value] : root.items()) {
        if (field == "identifier") {
            manifest.identifier = ReadText(value, field);
        } else if (field == "version") {
            manifest.version = ReadText(value, field);
        } else if (field == "firstScene") {
            manifest.firstScene = ReadContentPath(value, field);
        } else if (field == "layers") {
            manifest.layers = ReadLayers(value);
        } else if (field == "sortingLayers") {
            Expect(value.is_array(), field, "a list of names");
            for (const Json& name : value) {
                manifest.sortingLayers.push_back(ReadText(name, "sortingLayers[]"));
            }
        } else if (field == "settings") {
            Expect(value.is_object(), field, "an object");
            ReadSettings(value, "", manifest.settings);
        } else {
            // Refused rather than skipped, so that a misspelt field name does not pass for an
            // absent one.
            throw FormatError(Format("unknown field {0}", Base::Quote(field)));
        }
    }
    return manifest;
}

} // namespace

PackageManifest PackageManifest::Read(const std::string& path) {
    try {
        return FromJson(Base::ParseJson(ReadPackageFile(path)));
    } catch (const FormatError& error) {
        // Only format errors are reworded; an IoError passes through, since it names the path
        // already.
        throw FormatError(Format("{0}: {1}", path, error.Message()));
    }
}

} // namespace Engine
