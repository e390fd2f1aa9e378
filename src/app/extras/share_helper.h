#pragma once

#include <string>

namespace Quarlow {

/// Hands a file to the system's share sheet. That reports nothing back, so the result is always true.
class ShareHelper {
public:
    static bool ShareImage(const std::string& imagePath);
    static bool ShareFile(const std::string& filePath);
};

} // namespace Quarlow
