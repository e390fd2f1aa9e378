#pragma once

#include <functional>
#include <string_view>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace Servers {

/// Adds "--port", which takes a number from 0 to 65535; 0, the default, is any free one.
CLI::Option* AddPortOption(CLI::App& parser, int& port);

/// The body of a server's `main`: parses the command line, and calls `serve`. Returns the exit status, which
/// is 1 when that raises and 2 for a bad command line.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<void()>& serve);

/// For `serve`, once it listens: prints the address as a line of its own, and waits for SIGINT or SIGTERM.
void AnnounceAndWait(std::string_view address);

} // namespace Servers
