// The JNI host: remembers the Java VM that loaded the library and calls static methods of the
// activity class. A call whose VM, class or method cannot be found does nothing; a Java exception
// thrown by a method is cleared. Either is warned about (with the exception's text) the first time
// for each method of each class, then quietly.
#pragma once

#include "platform/HostBridge.h"

#include <string>
#include <string_view>

struct JavaVM_;
using JavaVM = JavaVM_;

namespace bridge {

// Remembered by JNI_OnLoad (or by a test that made its own VM); null detaches.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();

// The slash-separated JNI path of the activity class (a build setting; tests may point it
// elsewhere to reach a class that lacks some methods).
void setActivityClass(std::string path);
const std::string& activityClass();

// Calls `static void name()` of the activity class.
void callStatic(const char* name);
// Calls `static void name(String)` with the text converted to a Java string.
void callStatic(const char* name, std::string_view text);

// The contract's calls as static methods of the activity class (installed by JNI_OnLoad).
HostBridge& javaHost();
// Forgets which methods were warned about: a new process's state (between tests).
void forgetWarnings();

}  // namespace bridge
