// The bridge in a real JVM: every contract method, missing methods and classes, Java exceptions,
// and the reward callback's codes, also from many Java threads at once.
#include "core/Globals.h"
#include "platform/JavaBridge.h"
#include "platform/demoClass.h"

#include <engine/Log.h>
#include <engine/RecordingServices.h>

#include <gtest/gtest.h>
#include <jni.h>

#include <dlfcn.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Under the sanitizers: the JVM keeps its own allocations to the end and catches its own faults.
extern "C" const char* __lsan_default_suppressions() {
    // A leak is ignored when a frame of its allocation stack lies in libjvm.so; leaks from other
    // allocations are still reported.
    return "leak:libjvm.so\n";
}
extern "C" const char* __asan_default_options() {
    // HotSpot raises SIGSEGV on purpose, for example for implicit null checks, and handles it
    // itself. With the sanitizer's own handler in place, those faults would end the test as
    // crashes.
    return "handle_segv=0:allow_user_segv_handler=1";
}

namespace {

constexpr const char* kRecording = "org/weddingday/desktop/AppActivity";
constexpr const char* kPartial = "org/weddingday/test/PartialActivity";

// One VM per process: created on first use, kept until exit.
JNIEnv* vmEnv() {
    // The static runs the lambda once, so a failed start is remembered as null too and each later
    // test stops in SetUp. A JNIEnv belongs to the thread that created or attached it, so use this
    // one only on the thread that runs the tests.
    static JNIEnv* env = [] {
        std::string classPath = std::string("-Djava.class.path=") + BRIDGE_TEST_CLASSES;
        // The options hold bare pointers, so classPath has to stay alive and unchanged until
        // JNI_CreateJavaVM returns. -Xrs keeps the JVM off signals such as SIGINT and SIGTERM,
        // which then act on the process as usual.
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        // The 2 is the number of options and must change with the array. JNI_FALSE makes an option
        // the JVM does not know fail the start instead of being skipped.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* vm = nullptr;
        void* e = nullptr;
        if (JNI_CreateJavaVM(&vm, &e, &args) != JNI_OK) return static_cast<JNIEnv*>(nullptr);
        auto* created = static_cast<JNIEnv*>(e);
        // The JVM resolves natives in the libraries it loaded; this test is an executable, so
        // bind the exported function, found by its JNI name, by hand.
        void* native = dlsym(RTLD_DEFAULT, CHECK_REWARD_SYMBOL);
        // dlsym finds a symbol of the executable only if it is in the dynamic symbol table, so a
        // build that does not export it ends here.
        if (!native) return static_cast<JNIEnv*>(nullptr);
        JNINativeMethod method{const_cast<char*>("checkReward"), const_cast<char*>("(I)V"), native};
        jclass cls = created->FindClass(kRecording);
        created->RegisterNatives(cls, &method, 1);
        created->DeleteLocalRef(cls);
        return created;
    }();
    return env;
}

class BridgeTest : public ::testing::Test {
protected:
    JNIEnv* env = nullptr;
    // Borrowed: the installed services own the object, so the pointer is good only until TearDown
    // puts the previous ones back.
    engine::RecordingServices* services = nullptr;
    std::unique_ptr<engine::Services> previous;

    void SetUp() override {
        env = vmEnv();
        ASSERT_NE(env, nullptr) << "no JVM, or no exported " CHECK_REWARD_SYMBOL;
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        bridge::setJavaVm(vm);
        bridge::installHost(&bridge::javaHost());
        bridge::setActivityClass(kRecording);
        resetGameGlobals();
        auto recording = std::make_unique<engine::RecordingServices>();
        services = recording.get();
        previous = engine::Services::install(std::move(recording));
        // The activity's statics live as long as the VM, not the test. The throwing method and the
        // recorded calls are therefore reset here; takeCalls is run only for its emptying of the
        // record.
        setThrowFrom("");
        takeCalls();
        // Warnings are given once per failing method, so one given in an earlier test would
        // otherwise be missing from the test that counts them.
        bridge::forgetWarnings();
    }
    void TearDown() override {
        engine::Services::install(std::move(previous));
        bridge::installHost(nullptr);
        bridge::setJavaVm(nullptr);
    }

    // Returns a new local reference that the caller deletes. The test thread entered from native
    // code and does not return to Java, so nothing would free the references between tests.
    jclass recordingClass() { return env->FindClass(kRecording); }

    // Returns the calls recorded since the last take, joined by semicolons, and empties the
    // record: two LoadAd calls give "loadAds;loadAds", and a second take gives "". The text is
    // copied into a std::string before the JVM's characters are released.
    std::string takeCalls() {
        jclass cls = recordingClass();
        jmethodID take = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, take));
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string out(chars);
        env->ReleaseStringUTFChars(text, chars);
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(cls);
        return out;
    }

    // Names the Java method that is to throw when called; the name stays set until the next call
    // of this helper.
    void setThrowFrom(const char* name) {
        jclass cls = recordingClass();
        jfieldID field = env->GetStaticFieldID(cls, "throwFrom", "Ljava/lang/String;");
        jstring value = env->NewStringUTF(name);
        env->SetStaticObjectField(cls, field, value);
        env->DeleteLocalRef(value);
        env->DeleteLocalRef(cls);
    }

    // Calls checkReward the way the activity does: a Java static native call.
    void sendFromJava(int code) {
        jclass cls = recordingClass();
        jmethodID native = env->GetStaticMethodID(cls, "checkReward", "(I)V");
        env->CallStaticVoidMethod(cls, native, code);
        EXPECT_FALSE(env->ExceptionCheck());
        // Most JNI calls are not allowed while an exception is pending, so it is cleared even
        // after the check above has failed, or the clean-up and later calls would run in that
        // state.
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
    }
};

TEST_F(BridgeTest, EveryContractMethodReachesJava) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* recorded;
    };
    const Case cases[] = {
        {"LoadAd", [] { demoClass::LoadAd(); }, "loadAds"},
        {"ShowBannerAd", [] { demoClass::ShowBannerAd(); }, "showBanner"},
        {"HideBannerAd", [] { demoClass::HideBannerAd(); }, "hideBanner"},
        {"ShowFullScreenAd", [] { demoClass::ShowFullScreenAd(); }, "showInterstitialAd"},
        {"SaveImageToJNI", [] { demoClass::SaveImageToJNI("Kalvenor.png"); },
         "saveToGallery(Kalvenor.png)"},
        {"ShareImageToJNI", [] { demoClass::ShareImageToJNI("Kalvenor.png"); },
         "ShareTo(Kalvenor.png)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        // Taking the calls in each pass empties the record, so a row is compared with its own call
        // only. An extra call would show as a second name after a semicolon.
        EXPECT_EQ(takeCalls(), c.recorded);
    }
    EXPECT_TRUE(services->messageBoxes().empty());
}

TEST_F(BridgeTest, RewardVideoWaitsForReadinessThenGoesStraightToTheVideo) {
    demoClass::ShowRewardVideo("rewardAd");
    demoClass::ShowRewardVideo("rewardAd");
    EXPECT_EQ(takeCalls(), "loadAds;loadAds") << "asks for ads again each time";
    ASSERT_EQ(services->messageBoxes().size(), 2u);
    EXPECT_EQ(services->messageBoxes()[0].title, "Alert");
    EXPECT_EQ(services->messageBoxes()[0].text,
              "The rewarding ads is not avaliable, Please Check your internet connection & try "
              "again.");

    // Code 3 sets isRewardAd, which turns the next request from "load ads and show the alert" into
    // showing the video. The box count staying at 2 proves that no third alert came up.
    sendFromJava(3);
    demoClass::ShowRewardVideo("rewardAd");
    EXPECT_EQ(takeCalls(), "showRewardedAd");
    EXPECT_EQ(services->messageBoxes().size(), 2u);
}

TEST_F(BridgeTest, MissingMethodsAndClassesDoNothing) {
    bridge::setActivityClass(kPartial);
    demoClass::LoadAd();
    demoClass::ShareImageToJNI("Kalvenor.png");  // exists, but takes an int
    demoClass::ShowBannerAd();
    EXPECT_FALSE(env->ExceptionCheck());
    jclass partial = env->FindClass(kPartial);
    jfieldID calls = env->GetStaticFieldID(partial, "bannerCalls", "I");
    EXPECT_EQ(env->GetStaticIntField(partial, calls), 1) << "the one method present still works";
    env->DeleteLocalRef(partial);

    bridge::setActivityClass("org/weddingday/NoSuchActivity");
    demoClass::ShowBannerAd();
    demoClass::ShowRewardVideo("rewardAd");
    EXPECT_FALSE(env->ExceptionCheck());
    // isRewardAd is still false from SetUp, so the request takes the not-ready path: its loadAds
    // call finds no class, yet the alert must follow.
    EXPECT_EQ(services->messageBoxes().size(), 1u) << "the alert shows even without Java";

    bridge::setJavaVm(nullptr);
    demoClass::ShowBannerAd();  // the desktop executable without Java
}

TEST_F(BridgeTest, JavaExceptionIsClearedAndTheNextCallWorks) {
    setThrowFrom("showBanner");
    demoClass::ShowBannerAd();
    EXPECT_FALSE(env->ExceptionCheck());
    setThrowFrom("saveToGallery");
    demoClass::SaveImageToJNI("Kalvenor.png");
    EXPECT_FALSE(env->ExceptionCheck());
    setThrowFrom("");
    demoClass::HideBannerAd();
    // The activity notes a call before it throws, so the two throwing calls are in the record as
    // well. hideBanner after them shows that no pending exception blocked the third call.
    EXPECT_EQ(takeCalls(), "showBanner;saveToGallery(Kalvenor.png);hideBanner");
}

TEST_F(BridgeTest, EveryContractMethodThrowingOrMissingIsQuiet) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* recorded;  // what the recording activity notes, and throws from
    };
    const Case cases[] = {
        {"LoadAd", [] { demoClass::LoadAd(); }, "loadAds"},
        {"ShowRewardVideo not ready", [] { demoClass::ShowRewardVideo("rewardAd"); }, "loadAds"},
        {"ShowRewardVideo ready",
         [] {
             // Set inside the call because the loop below makes it three times, once per activity.
             // This row has to stay after the not-ready one, as the loop does not reset the
             // globals.
             isRewardAd = true;
             demoClass::ShowRewardVideo("rewardAd");
         },
         "showRewardedAd"},
        {"ShowBannerAd", [] { demoClass::ShowBannerAd(); }, "showBanner"},
        {"HideBannerAd", [] { demoClass::HideBannerAd(); }, "hideBanner"},
        {"ShowFullScreenAd", [] { demoClass::ShowFullScreenAd(); }, "showInterstitialAd"},
        {"SaveImageToJNI", [] { demoClass::SaveImageToJNI("Kalvenor.png"); }, "saveToGallery"},
        {"ShareImageToJNI", [] { demoClass::ShareImageToJNI("Kalvenor.png"); }, "ShareTo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge::setActivityClass(kRecording);
        // The same string picks the method that throws and is matched against the start of the
        // record, so these rows leave out the argument: "saveToGallery" matches
        // "saveToGallery(Kalvenor.png);hideBanner".
        setThrowFrom(c.recorded);
        c.call();
        EXPECT_FALSE(env->ExceptionCheck()) << "the exception is cleared";
        setThrowFrom("");
        demoClass::HideBannerAd();
        const std::string calls = takeCalls();
        EXPECT_EQ(calls.find(c.recorded), 0u) << "the call reached Java and threw: " << calls;
        // The leading semicolon demands an earlier entry. For the HideBannerAd row the record is
        // "hideBanner;hideBanner", so a single call would not pass.
        EXPECT_TRUE(calls.ends_with(";hideBanner")) << "the next call works: " << calls;
        for (const char* activity : {kPartial, "org/weddingday/NoSuchActivity"}) {
            bridge::setActivityClass(activity);
            c.call();
            EXPECT_FALSE(env->ExceptionCheck()) << activity;
        }
    }
    bridge::setActivityClass(kRecording);
    // takeCalls reads the recording class whatever activity is set, and each pass emptied the
    // record before switching, so anything found here came from a call made under the other two
    // activities.
    EXPECT_EQ(takeCalls(), "") << "nothing reached the recording activity while it was not set";
}

// A missing or throwing method is called again on every banner and hop: it is warned about once,
// with what Java said, and then quietly.
TEST_F(BridgeTest, EachFailingMethodIsWarnedAboutOnceWithJavasMessage) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so it must be taken out before the vector
    // goes away.
    auto previousSink = engine::setLogSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    setThrowFrom("showBanner");
    for (int i = 0; i < 3; ++i) demoClass::ShowBannerAd();
    setThrowFrom("");
    bridge::setActivityClass(kPartial);
    for (int i = 0; i < 3; ++i) {
        demoClass::LoadAd();                         // missing
        demoClass::ShareImageToJNI("Kalvenor.png");  // takes an int
    }
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // sink writing to a destroyed vector.
    engine::setLogSink(std::move(previousSink));

    // Nine failing calls, three for each of three methods, give three warnings, in the order in
    // which the methods first failed.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("showBanner"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("IllegalStateException: thrown by showBanner"), std::string::npos)
        << warnings[0];
    // Java's own error for a failed method lookup, so the text comes from the pending exception
    // and not only from the bridge.
    EXPECT_NE(warnings[1].find("NoSuchMethodError"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("loadAds"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("ShareTo"), std::string::npos) << warnings[2];
}

TEST_F(BridgeTest, RewardCodesFromJava) {
    struct Case {
        int code;
        float iSy;
        bool rewardAd, reward;
    };
    // Code 1 lowers iSy to 0.87, 3 sets isRewardAd and 4 sets isReward. The unknown codes 7 and -1
    // must end with the same values as code 2.
    const Case cases[] = {
        {1, 0.87f, false, false}, {2, 1, false, false}, {3, 1, true, false},
        {4, 1, false, true},      {7, 1, false, false}, {-1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without the reset, the isRewardAd set by code 3 would still be true in the row for code
        // 4, which expects false.
        resetGameGlobals();
        sendFromJava(c.code);
        EXPECT_FLOAT_EQ(iSy, c.iSy);
        EXPECT_EQ(isRewardAd, c.rewardAd);
        EXPECT_EQ(isReward, c.reward);
    }
}

TEST_F(BridgeTest, CallbacksFromManyJavaThreadsAtOnce) {
    std::atomic<bool> sending{true};
    // A plain int is enough: only the frames thread touches it until join, and this thread only
    // afterwards.
    int consumed = 0;
    // The rendering thread's side: a per-frame check that consumes each reward once.
    std::thread frames([&] {
        while (sending) {
            // exchange reads and clears in one step, so a reward arriving between a separate read
            // and write cannot be wiped unseen. Rewards that arrive between two polls count as
            // one.
            if (isReward.exchange(false)) ++consumed;
        }
    });
    jclass cls = recordingClass();
    jmethodID send = env->GetStaticMethodID(cls, "sendFromThreads", "(II[I)V");
    const jint codes[] = {4, 2, 3, 7, 1};
    jintArray array = env->NewIntArray(5);
    env->SetIntArrayRegion(array, 0, 5, codes);
    constexpr int kThreads = 8, kPerThread = 500;
    env->CallStaticVoidMethod(cls, send, kThreads, kPerThread, array);
    ASSERT_FALSE(env->ExceptionCheck());
    sending = false;
    frames.join();
    // Picks up a reward set after the thread's last poll, which would otherwise be missed.
    if (isReward.exchange(false)) ++consumed;
    EXPECT_GE(consumed, 1);
    // One code in five is a reward: 8 * 500 / 5 = 800 at most. Merged rewards make the real count
    // lower and dependent on timing, so only bounds are checked.
    EXPECT_LE(consumed, kThreads * kPerThread / 5) << "never more unlocks than rewards sent";
    EXPECT_TRUE(isRewardAd);
    EXPECT_FLOAT_EQ(iSy, 0.87f);
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(cls);
}

}  // namespace
