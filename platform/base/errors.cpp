/*
 * Turns exceptions into text of the form "type: message". The exception being handled is thrown
 * again to learn its type, and a standard one then passes to the function that tells the program's
 * own errors and file system errors from the rest.
 */
#include "base/errors.h"

#include "base/format.h"
#include "base/type_name.h"

#include <cxxabi.h>

#include <filesystem>
#include <typeinfo>

namespace Base {

std::string Error::FullText() const {
    return Format("{0}: {1}", TypeName(), message_);
}

std::string DescribeException(const std::exception& exception) {
    if (const auto* error = dynamic_cast<const Error*>(&exception)) {
        return error->FullText();
    }
    // Told as the client's own file errors are, by the path and the cause.
    if (const auto* error = dynamic_cast<const std::filesystem::filesystem_error*>(&exception)) {
        return Format("IoError: Cannot reach {0:q}: {1}", error->path1().native(), error->code().message());
    }
    return Format("{0}: {1}", ReadableName(typeid(exception)), exception.what());
}

std::string DescribeCurrentException() {
    // With nothing being handled, the bare throw below would end the program.
    if (!std::current_exception()) {
        return "Unknown exception";
    }
    try {
        throw;
    } catch (const std::exception& exception) {
        return DescribeException(exception);
    } catch (...) {
        // Something like a thrown int has no message, so only its type is told.
        return "Unknown exception of type " + ReadableName(*abi::__cxa_current_exception_type());
    }
}

void ThrowIndexOutOfRange(std::int64_t index, std::size_t size) {
    throw IndexOutOfRange(Format("Index {0} is out of range for {1} elements.", index, size));
}

} // namespace Base
