// Static-method calls into the Java activity through JNI.
#include "platform/JavaBridge.h"

#include <engine/Log.h>

#include <jni.h>

#include <mutex>
#include <set>
#include <string>

namespace bridge {
namespace {

JavaVM* gVm = nullptr;
std::string gActivityClass = GAME_ACTIVITY_CLASS;

// The calling thread's JNI environment; threads the VM does not know are attached.
JNIEnv* environment() {
    if (!gVm) return nullptr;
    void* env = nullptr;
    if (gVm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (gVm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
    return nullptr;
}

// What went wrong where, warned about once: a missing or throwing method is called again and
// again (every banner, every hop), and one warning is enough.
std::mutex gWarnedMutex;
std::set<std::string, std::less<>> gWarned;

void warnOnce(std::string where, const std::string& what) {
    {
        const std::lock_guard lock(gWarnedMutex);
        if (!gWarned.insert(where).second) return;
    }
    engine::logWarning("Java exception in " + where + ": " + what + " (not reported again)");
}

// The exception's toString(), or a placeholder when even that fails.
std::string describe(JNIEnv* env, jthrowable exception) {
    std::string text = "no description";
    jclass cls = env->GetObjectClass(exception);
    jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    auto message =
        toString ? static_cast<jstring>(env->CallObjectMethod(exception, toString)) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (message) {
        if (const char* chars = env->GetStringUTFChars(message, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(message, chars);
        }
    }
    if (message) env->DeleteLocalRef(message);
    env->DeleteLocalRef(cls);
    return text;
}

// True (and the exception cleared, and warned about once per place) when Java left an exception
// pending.
bool clearedException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    warnOnce(gActivityClass + "." + what, describe(env, exception));
    env->DeleteLocalRef(exception);
    return true;
}

// Looks the static method up and hands it to `call`, then releases the class reference.
template <class Call>
void invoke(const char* name, const char* signature, Call call) {
    JNIEnv* env = environment();
    if (!env) return;
    jclass cls = env->FindClass(gActivityClass.c_str());
    if (clearedException(env, "FindClass") || !cls) return;
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (!clearedException(env, name) && method) {
        call(env, cls, method);
        clearedException(env, name);
    }
    env->DeleteLocalRef(cls);
}

class JavaHost final : public HostBridge {
public:
    void loadAds() override { callStatic("loadAds"); }
    void showRewardedAd() override { callStatic("showRewardedAd"); }
    void showBanner() override { callStatic("showBanner"); }
    void hideBanner() override { callStatic("hideBanner"); }
    void showInterstitialAd() override { callStatic("showInterstitialAd"); }
    void saveToGallery(std::string_view fileName) override {
        callStatic("saveToGallery", fileName);
    }
    void shareTo(std::string_view fileName) override { callStatic("ShareTo", fileName); }
};

}  // namespace

void setJavaVm(JavaVM* vm) {
    gVm = vm;
}
JavaVM* javaVm() {
    return gVm;
}

void setActivityClass(std::string path) {
    gActivityClass = std::move(path);
}
const std::string& activityClass() {
    return gActivityClass;
}

HostBridge& javaHost() {
    static JavaHost host;
    return host;
}

void forgetWarnings() {
    const std::lock_guard lock(gWarnedMutex);
    gWarned.clear();
}

void callStatic(const char* name) {
    invoke(name, "()V", [](JNIEnv* env, jclass cls, jmethodID method) {
        env->CallStaticVoidMethod(cls, method);
    });
}

void callStatic(const char* name, std::string_view text) {
    invoke(name, "(Ljava/lang/String;)V", [text](JNIEnv* env, jclass cls, jmethodID method) {
        const std::string copy(text);
        jstring arg = env->NewStringUTF(copy.c_str());
        if (clearedException(env, "NewStringUTF") || !arg) return;
        env->CallStaticVoidMethod(cls, method, arg);
        env->DeleteLocalRef(arg);
    });
}

}  // namespace bridge
