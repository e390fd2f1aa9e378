#include "command_line/number_option.h"

#include "base/text.h"

#include <CLI/CLI.hpp>

namespace CommandLine {
namespace {

/// What the help says that an option takes, on a line of its own.
constexpr std::string_view kTakes = "\nTakes ";

constexpr std::string_view kMoreHelp = "\nRun with --help for more information.\n";

/// The words that no option took, each cut to a readable length as every quoted value is.
std::string UnexpectedWords(const CLI::App* parser) {
    const std::vector<std::string> words = parser->remaining(true);
    std::string list;
    for (const std::string& word : words) {
        list += (list.empty() ? "" : " ") + Base::Quote(word);
    }
    return Base::Format("The following {0} not expected: {1}{2}",
                        words.size() == 1 ? "argument was" : "arguments were", list, kMoreHelp);
}

/// CLI11's own message, but for words that no option took, which it repeats whole, and for an option of ours
/// given no value ("NAME: 1 required TYPE missing"), which says what the option takes instead.
std::string FailureMessage(const CLI::App* parser, const CLI::Error& error) {
    const std::string_view message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !parser->remaining(true).empty()) {
        return UnexpectedWords(parser);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && message.ends_with(" missing")) {
        const std::string name(message.substr(0, message.find(':')));
        const CLI::Option* option = parser->get_option_no_throw(name);
        const std::string description = option != nullptr ? option->get_description() : std::string();
        if (const std::size_t takes = description.rfind(kTakes); takes != std::string::npos) {
            const std::string_view what = std::string_view(description).substr(takes + kTakes.size());
            return Base::Format("{0} takes {1}, and was given none{2}", name, what.substr(0, what.size() - 1),
                                kMoreHelp);
        }
    }
    return CLI::FailureMessage::simple(parser, error);
}

} // namespace

void Parse(CLI::App& parser, int argc, const char* const* argv) {
    parser.failure_message(FailureMessage);
    std::vector<std::string> words;
    for (int i = argc - 1; i > 0; --i) { // CLI11 takes the words from the last.
        const std::string_view word = argv[i];
        if (word.starts_with("--") && word.find('=') == word.size() - 1) {
            words.emplace_back();
            words.emplace_back(word.substr(0, word.size() - 1));
        } else {
            words.emplace_back(word);
        }
    }
    parser.parse(words);
}

CLI::Option* AddOption(CLI::App& parser, const std::string& name, const std::string& typeName,
                       const std::string& takes, std::function<bool(std::string_view)> take,
                       const std::string& description) {
    const auto read = [name, takes, take = std::move(take)](const std::string& value) {
        if (!take(value)) {
            throw CLI::ValidationError(Base::Format("{0} takes {1}, not {2:q}", name, takes, value));
        }
    };
    return parser
        .add_option_function<std::string>(name, read, Base::Format("{0}{1}{2}.", description, kTakes, takes))
        ->type_name(typeName);
}

} // namespace CommandLine
