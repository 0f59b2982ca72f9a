// A recording stand-in for the activity: every contract method notes its call; one named by
// `throwFrom` throws instead.
package org.weddingday.desktop;

import java.util.ArrayList;
import java.util.List;

public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();
    public static String throwFrom = "";

    public static native void checkReward(int code);

    private static synchronized void record(String call) {
        calls.add(call);
        if (call.startsWith(throwFrom) && !throwFrom.isEmpty()) {
            throw new IllegalStateException("thrown by " + call);
        }
    }

    public static synchronized String takeCalls() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }

    public static void loadAds() { record("loadAds"); }
    public static void showRewardedAd() { record("showRewardedAd"); }
    public static void showBanner() { record("showBanner"); }
    public static void hideBanner() { record("hideBanner"); }
    public static void showInterstitialAd() { record("showInterstitialAd"); }
    public static void saveToGallery(String name) { record("saveToGallery(" + name + ")"); }
    public static void ShareTo(String name) { record("ShareTo(" + name + ")"); }

    // Sends `perThread` codes from each of `threads` threads at once, cycling through `codes`.
    public static void sendFromThreads(int threads, int perThread, int[] codes)
            throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int offset = t;
            Thread thread = new Thread(() -> {
                for (int i = 0; i < perThread; ++i) checkReward(codes[(i + offset) % codes.length]);
            });
            thread.start();
            started.add(thread);
        }
        for (Thread thread : started) thread.join();
    }
}
