// An activity that lacks most of the contract, and has one method of the wrong signature.
package org.weddingday.test;

public final class PartialActivity {
    public static int bannerCalls = 0;

    public static void showBanner() { ++bannerCalls; }
    public static void ShareTo(int wrongArgument) { bannerCalls = -1; }
}
