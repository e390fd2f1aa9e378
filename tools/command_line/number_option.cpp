#include "command_line/number_option.h"

#include <CLI/CLI.hpp>

namespace CommandLine {

CLI::Option* AddOption(CLI::App& parser, const std::string& name, const std::string& typeName,
                       const std::string& takes, std::function<bool(std::string_view)> take,
                       const std::string& description) {
    const auto read = [name, takes, take = std::move(take)](const std::string& value) {
        if (!take(value)) {
            throw CLI::ValidationError(Base::Format("{0} takes {1}, not \"{2}\"", name, takes, value));
        }
    };
    return parser.add_option_function<std::string>(name, read, description + "\nTakes " + takes + '.')
        ->type_name(typeName);
}

} // namespace CommandLine
