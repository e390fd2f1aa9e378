#pragma once

#include "android/java/java_object.h"

#include <cstddef>

namespace Android {

struct JavaCall {
    std::string className;
    std::string method;
    JavaArguments arguments;
};

/// The Java side of the calls: it knows which methods exist and what they answer, and records every call.
/// From the start it has the methods of the game's own Java classes, which do nothing more. Any thread.
class JavaLayer {
public:
    /// Older calls are forgotten.
    static constexpr std::size_t kRecordedCalls = 4096;

    /// Adds or replaces a method, static or not. It runs on the caller's thread.
    static void Define(std::string_view className, std::string_view method, JavaMethod body);
    /// The same for a method that always gives one answer.
    static void SetAnswer(std::string_view className, std::string_view method, JavaValue answer = {});

    /// Records the call and runs the method. Raises `JavaException` when there is none.
    static JavaValue Dispatch(std::string_view className, std::string_view method,
                              const JavaArguments& arguments);
    /// The calls that reached a method, oldest first.
    static std::vector<JavaCall> Calls();
};

} // namespace Android
