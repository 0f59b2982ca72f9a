// Checks the desktop host's picture calls against temporary folders: saving copies under unique
// names, names that are not bare file names are refused, sharing keeps a copy and starts the
// opener on it; a rewarded video asked for before one is ready is told; a start removes the
// unfinished copies of writers that are gone. No game library is loaded: the notices go to the log.
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

public final class HostCheck {
    private static int failed = 0;
    private static int passed = 0;

    private static void check(boolean ok, String what) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.err.println("FAILED: " + what);
        }
    }

    public static void main(String[] args) throws Exception {
        Path writable = Paths.get(System.getenv("GAME_WRITABLE_DIR"));
        Path pictures = Paths.get(System.getenv("GAME_PICTURES_DIR"));
        Path shared = Paths.get(System.getenv("HOST_CHECK_SHARED"));
        // Start from an empty pictures folder and no share record (earlier runs leave theirs).
        if (Files.isDirectory(pictures)) {
            try (var old = Files.list(pictures)) {
                for (Path p : (Iterable<Path>) old::iterator) Files.delete(p);
            }
        }
        Files.deleteIfExists(shared);
        Files.createDirectories(writable);
        Files.write(writable.resolve("Kalvenor.png"), new byte[] {1, 2, 3});
        Files.write(writable.getParent().resolve("secret.png"), new byte[] {9});

        Class<?> host = Class.forName(args[0]);
        host.getMethod("saveToGallery", String.class).invoke(null, "Kalvenor.png");
        host.getMethod("saveToGallery", String.class).invoke(null, "Kalvenor.png");
        check(Files.exists(pictures.resolve("Kalvenor-1.png")), "first copy");
        check(Files.exists(pictures.resolve("Kalvenor-2.png")), "second copy under a new name");
        check(Files.readAllBytes(pictures.resolve("Kalvenor-2.png")).length == 3, "copy is whole");

        host.getMethod("saveToGallery", String.class).invoke(null, "../secret.png");
        host.getMethod("saveToGallery", String.class).invoke(null, "missing.png");
        try (var listing = Files.list(pictures)) {
            check(listing.count() == 2, "refused names copy nothing");
        }

        host.getMethod("ShareTo", String.class).invoke(null, "Kalvenor.png");
        for (int i = 0; i < 50 && !Files.exists(shared); ++i) Thread.sleep(100);
        check(Files.exists(shared), "the opener was started");
        check(Files.exists(pictures.resolve("Kalvenor-3.png")), "sharing keeps a copy too");
        check(Files.readString(shared).trim().equals(pictures.resolve("Kalvenor-3.png").toString()),
              "the opener got the copy's path as one argument");

        // What a kill midway through a copy leaves: removed once its writer is gone.
        Process gone = new ProcessBuilder("true").start();
        gone.waitFor();
        Path dead = pictures.resolve(".Kalvenor-" + gone.pid() + "-42.part");
        Path live = pictures.resolve(".Kalvenor-" + ProcessHandle.current().pid() + "-43.part");
        Files.write(dead, new byte[0]);
        Files.write(live, new byte[0]);
        String copies = args[0].substring(0, args[0].lastIndexOf('.') + 1) + "PictureCopy";
        var removeUnfinished =
            Class.forName(copies).getDeclaredMethod("removeUnfinished", Path.class);
        removeUnfinished.setAccessible(true);
        check(removeUnfinished.invoke(null, pictures).equals(1), "one unfinished copy removed");
        check(!Files.exists(dead), "the copy of a writer that is gone is removed");
        check(Files.exists(live), "the copy of a running writer stays");

        // Last: asking for a video starts loading the next one, whose callback needs the game.
        PrintStream err = System.err;
        ByteArrayOutputStream log = new ByteArrayOutputStream();
        System.setErr(new PrintStream(log, true, StandardCharsets.UTF_8));
        host.getMethod("showRewardedAd").invoke(null);
        System.setErr(err);
        check(log.toString(StandardCharsets.UTF_8)
                  .contains("notice: No video yet \u2014 try again in a moment"),
            "a video asked for before one is ready is told, not only logged");

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
