// Static-method calls into the Java activity through JNI. Built without the Java host, there is
// no VM to call: the calls are only observed.
#include "platform/JavaBridge.h"

#include <engine/Log.h>

#ifdef GAME_JAVA_HOST
#include <jni.h>
#endif

#include <string>

namespace bridge {
namespace {

JavaVM* gVm = nullptr;
std::string gActivityClass = GAME_ACTIVITY_CLASS;
CallObserver gObserver;

#ifdef GAME_JAVA_HOST

// The calling thread's JNI environment; threads the VM does not know are attached.
JNIEnv* environment() {
    if (!gVm) return nullptr;
    void* env = nullptr;
    if (gVm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (gVm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
    return nullptr;
}

// True (and the exception described and cleared) when Java left an exception pending.
bool clearedException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    engine::logWarning(std::string("Java exception in ") + what);
    env->ExceptionDescribe();
    env->ExceptionClear();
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
#endif

void notify(std::string_view name, std::string_view argument) {
    if (gObserver) gObserver(name, argument);
}

}  // namespace

void setJavaVm(JavaVM* vm) { gVm = vm; }
JavaVM* javaVm() { return gVm; }

void setActivityClass(std::string path) { gActivityClass = std::move(path); }
const std::string& activityClass() { return gActivityClass; }

void setCallObserver(CallObserver observer) { gObserver = std::move(observer); }

void callStatic(const char* name) {
    notify(name, {});
#ifdef GAME_JAVA_HOST
    invoke(name, "()V", [](JNIEnv* env, jclass cls, jmethodID method) {
        env->CallStaticVoidMethod(cls, method);
    });
#endif
}

void callStatic(const char* name, std::string_view text) {
    notify(name, text);
#ifdef GAME_JAVA_HOST
    invoke(name, "(Ljava/lang/String;)V", [text](JNIEnv* env, jclass cls, jmethodID method) {
        const std::string copy(text);
        jstring arg = env->NewStringUTF(copy.c_str());
        if (clearedException(env, "NewStringUTF") || !arg) return;
        env->CallStaticVoidMethod(cls, method, arg);
        env->DeleteLocalRef(arg);
    });
#endif
}

}  // namespace bridge
