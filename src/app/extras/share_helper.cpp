/*
 * Passes the file's path to a static method of a Java class; the two public methods differ only in
 * the name of the Java method.
 */
#include "app/extras/share_helper.h"

#include "android/java/java_object.h"

namespace Quarlow {
namespace {

bool Share(std::string_view method, const std::string& path) {
    Android::JavaClass("com.quarlow.thornwake.lib.ShareUtil").CallStatic(method, path);
    return true;
}

} // namespace

bool ShareHelper::ShareImage(const std::string& imagePath) {
    return Share("shareImage", imagePath);
}

bool ShareHelper::ShareFile(const std::string& filePath) {
    return Share("shareFile", filePath);
}

} // namespace Quarlow
