// The entry the desktop Java host calls: runs the game on the host's main thread.
#include "main/App.h"

#include <jni.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        if (!text) continue;
        const char* chars = env->GetStringUTFChars(text, nullptr);
        if (chars) {
            out.emplace_back(chars);
            env->ReleaseStringUTFChars(text, chars);
        }
        env->DeleteLocalRef(text);
    }
    return out;
}
}  // namespace

extern "C" JNIEXPORT jint JNICALL GAME_JNI_RUN_GAME(JNIEnv* env, jclass, jobjectArray args) {
    return runAppFromArguments(toStrings(env, args));
}
