#pragma once

#include "command_line/number_option.h"

#include <string>
#include <string_view>

namespace CommandLine {

/// Adds an option, or an argument for a name without a leading "-", that takes a path into `path`, a
/// `std::string` or a `std::optional<std::string>`. An empty value, which the system would read as the
/// working folder, ends the parse with a `CLI::ValidationError`: "NAME takes a path, not """.
template <class Path>
CLI::Option* AddPathOption(CLI::App& parser, const std::string& name, const std::string& typeName, Path& path,
                           const std::string& description) {
    const auto take = [&path](std::string_view value) {
        if (value.empty()) {
            return false;
        }
        path = std::string(value);
        return true;
    };
    return AddOption(parser, name, typeName, "a path", take, description);
}

} // namespace CommandLine
