// The game through the real desktop host, in a temporary home: the photo shoot's camera twice,
// then the pictures folder holds two whole 1024 x 768 PNGs and the player saw "Saved to
// Pictures". With a pictures folder that cannot be written, the camera fails quietly: a warning
// in the log, a notice for the player, and the level plays on to its end.
//
// Arguments: the run-game launcher, the folder for the runs' files.
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

public final class HostGameCheck {
    private static int failed = 0;
    private static int passed = 0;

    // From the splash to level 12 of the first wedding (the level book's last pair).
    private static final String TO_LEVEL_12 = String.join("\n",
        "wait 3.5", "tapon HomePlay.png", "wait 5", "tapon Sub1.png", "wait 6.5",
        "tapon LevelNext.png", "wait 0.5", "tapon LevelNext.png", "wait 0.5",
        "tapon LevelNext.png", "wait 0.5", "tapon LevelNext.png", "wait 0.5",
        "tapon LevelNext.png", "wait 0.5", "tap 703 404", "wait 6.5", "");
    // Two shots 3.5 s apart, each notice looked for while it shows (a tap on it does nothing).
    private static String twoShots(String notice) {
        return String.join("\n", "tapon uiCamera.png", "wait 0.6", "tapon " + notice, "wait 3",
            "tapon uiCamera.png", "wait 0.6", "tapon " + notice, "wait 1", "");
    }
    // A backdrop and a pose: the level's end.
    private static final String FINISH = String.join("\n",
        "tapon 1PSthumb110.png", "wait 1", "tapon PStool2.png", "wait 2.5",
        "tapon 1PSthumb210.png", "wait 2", "quit", "");

    private static void check(boolean ok, String what) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.err.println("FAILED: " + what);
        }
    }

    private record Run(int exit, String log, String trace) {}

    private static Run play(Path launcher, Path home, String script, List<String> extra)
            throws IOException, InterruptedException {
        Path scriptFile = home.resolve("script.txt");
        Path trace = home.resolve("trace.jsonl");
        Path log = home.resolve("log.txt");
        Files.writeString(scriptFile, script);
        List<String> command = new ArrayList<>(List.of(launcher.toString(), "--headless",
            "--size", "1024x768", "--seed", "7", "--script", scriptFile.toString(), "--trace",
            trace.toString()));
        command.addAll(extra);
        ProcessBuilder game = new ProcessBuilder(command).directory(home.toFile());
        Map<String, String> env = game.environment();
        for (String name : List.of("XDG_DATA_HOME", "XDG_PICTURES_DIR", "GAME_WRITABLE_DIR",
                                   "GAME_PICTURES_DIR", "GAME_SHARE_OPENER")) {
            env.remove(name);
        }
        env.put("HOME", home.toString());
        env.put("SDL_VIDEODRIVER", "offscreen");
        env.put("SDL_AUDIODRIVER", "dummy");
        game.redirectErrorStream(true).redirectOutput(log.toFile());
        Process process = game.start();
        if (!process.waitFor(240, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            check(false, "the game ended within 240 s");
        }
        return new Run(process.exitValue(), Files.readString(log),
                       Files.exists(trace) ? Files.readString(trace) : "");
    }

    private static List<Path> pictures(Path folder) throws IOException {
        if (!Files.isDirectory(folder)) return List.of();
        try (Stream<Path> listing = Files.list(folder)) {
            return listing.sorted().toList();
        }
    }

    private static boolean reached(Run run, String scene) {
        return run.trace().contains("\"kind\":\"scene\",\"name\":\"" + scene + "\"");
    }

    // The script's tapon found what it looked for (a miss is traced with its line).
    private static boolean found(Run run, String name) {
        return !run.trace().contains("\"line\":\"tapon " + name + "\"");
    }

    private static void deleteTree(Path root) throws IOException {
        if (!Files.exists(root)) return;
        try (Stream<Path> walk = Files.walk(root)) {
            for (Path p : walk.sorted((a, b) -> b.compareTo(a)).toList()) {
                p.toFile().setWritable(true);
                Files.delete(p);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Path launcher = Paths.get(args[0]);
        Path scratch = Paths.get(args[1]);
        deleteTree(scratch);

        // The game told where to write: the host must look there too.
        Path home = Files.createDirectories(scratch.resolve("home"));
        Path writable = home.resolve("elsewhere");
        Run run = play(launcher, home, TO_LEVEL_12 + twoShots("Saved to Pictures") + "quit\n",
                       List.of("--writable", writable.toString()));
        check(run.exit() == 0, "the game ends with 0 (" + run.exit() + ")\n" + run.log());
        check(reached(run, "PhotoShoot"), "the road reaches the photo shoot");
        List<Path> saved = pictures(home.resolve("Pictures/Wedding Day"));
        check(saved.size() == 2, "two shots give two files: " + saved);
        for (Path picture : saved) {
            BufferedImage image = ImageIO.read(picture.toFile());
            check(image != null && image.getWidth() == 1024 && image.getHeight() == 768,
                  picture.getFileName() + " is a whole 1024 x 768 PNG");
        }
        check(found(run, "Saved to Pictures"), "the player saw \"Saved to Pictures\"");
        check(Files.exists(writable.resolve("Kalvenor.png")), "the game wrote where it was told");

        // A pictures folder that cannot be written. Root writes into a read-only folder anyway,
        // so there a file stands where the folder should be: the copy fails the same way.
        Path lockedHome = Files.createDirectories(scratch.resolve("locked"));
        Path locked = Files.createDirectories(lockedHome.resolve("Pictures/Wedding Day"));
        Files.setPosixFilePermissions(locked, PosixFilePermissions.fromString("r-xr-xr-x"));
        if (Files.isWritable(locked)) {
            Files.setPosixFilePermissions(locked, PosixFilePermissions.fromString("rwxr-xr-x"));
            Files.delete(locked);
            Files.writeString(locked, "not a folder");
        }
        Run lockedRun = play(launcher, lockedHome, TO_LEVEL_12 + twoShots("Could not save the picture") + FINISH,
                             List.of());
        check(lockedRun.exit() == 0, "the game plays on and ends with 0\n" + lockedRun.log());
        check(lockedRun.log().contains("[host] warning: could not save"),
              "a warning in the log\n" + lockedRun.log());
        check(found(lockedRun, "Could not save the picture"), "the player was told");
        check(lockedRun.trace().contains("Level_Complete_Done.mp3"),
              "the level still completes after the failed saves");
        check(pictures(locked).isEmpty(), "nothing was saved");

        deleteTree(scratch);
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
