#pragma once

#include "android/java/java_object.h"

// The application's activity. Any thread.

namespace Android {

inline constexpr const char* kActivityClass = "com.quarlow.thornwake.GameActivity";

/// Null while the application has none.
JavaObject CurrentActivity();
/// The device's side: takes the activity away, or gives it back. It is there at first.
void SetActivityPresent(bool present);

/// Calls a method of `activity` on Android's UI thread, after those asked for earlier, and does not wait for
/// it. What that call raises stays there. Raises `NullReference` for a null activity.
void CallOnUiThread(JavaObject activity, std::string method, JavaArguments arguments);

} // namespace Android
