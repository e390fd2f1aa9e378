#pragma once

#include <string>

namespace Quarlow {

/// Makes this installation a test pack when it finds a tester configuration that is signed and has not
/// expired. Nothing changes after `Init`, so the rest may be called on any thread.
/// An unreadable, malformed, badly signed or expired configuration is an error in the app log under
/// "PackageTypeManager", and leaves no test pack; so is asking for a tester's value without one.
class PackageTypeManager {
public:
    /// Looks for the file in the external root, and then in the package. The key is the package's setting
    /// "tester.publicKey"; without one there is no test pack. Failures are logged.
    static void Init();

    static bool IsTestPack();
    /// The file as it was read, valid or not.
    static const std::string& GetTestCfgString();

    /// Outside a test pack these are empty, and all but the last log an error.
    static std::string GetTestPackServerListPath();
    static std::string GetTestPackTAUrl();
    static std::string GetTestPackTAAppId();
    static std::string GetNoticeAddrPath();

    /// The address to fetch in place of `updatePath`, which the log names. Raises `FormatError`, once it is
    /// logged, when the replacements would make it too long.
    static std::string GetPackUpdatePath(std::string updatePath);
};

} // namespace Quarlow
