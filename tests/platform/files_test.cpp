/*
 * Reads and writes files of lines on the real file system, including paths that are no ordinary
 * files and writes that break off. readLines is checked for its lines and its outcome, writeLines
 * for its result and the bytes it leaves.
 */
#include "platform/files.h"
#include "support/desk.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace zorvalta::test {
namespace {

using Files = Desk;

TEST_F(Files, LinesMayEndInAnyWayAndMissingOnesAreEmpty) {
    // Four lines are asked for: a shorter file is filled up with empty ones, and a fifth line is
    // left out. In the last case \n\r\n counts as two breaks, \n and then \r\n.
    for (const QByteArray bytes : {"año\r\n\r\nc\r\n", "año\n\nc", "año\r\rc\r", "año\n\r\nc\n\nignored"}) {
        writeFile(path("f"), bytes);
        EXPECT_EQ(readLines(path("f"), 4).lines, QStringList({"año", "", "c", ""})) << bytes.data();
    }
}

TEST_F(Files, ALineBreakInAValueShiftsNoLine) {
    ASSERT_TRUE(writeLines(path("new/folder/f"), {"a\r\nb", "ñ"}));
    // Each character of the break became one blank, so b stays on the first line.
    EXPECT_EQ(readFile(path("new/folder/f")), "a  b\r\nñ\r\n");
}

TEST_F(Files, OnlyOrdinaryFilesAreOpened) {
    ASSERT_EQ(mkfifo(qPrintable(path("pipe")), 0600), 0);
    for (const QString& name : {path("missing"), path(""), path("pipe"), QString("/dev/zero")})
        EXPECT_EQ(readLines(name, 1).outcome, ReadOutcome::CannotOpen) << qPrintable(name);
    EXPECT_FALSE(writeLines(path("pipe"), {"a"}));
}

// A limit on the size of files makes the write fail halfway: with an error like a full disk's, or with a fatal signal.
TEST_F(Files, AFullDiskOrAKillInMidWriteLeavesTheOldFile) {
    for (const bool killed : {false, true}) {
        ASSERT_TRUE(writeLines(path("f"), {"old"}));
        // The limit and the signal handler must not touch the test program itself, so only a child
        // process gets them.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit eightBytes{8, 8};
            setrlimit(RLIMIT_FSIZE, &eightBytes);
            // Ignoring the signal makes the write return an error; the handler instead kills the
            // process in the middle of it. The + turns the lambda into a function pointer, as the
            // other branch is one.
            std::signal(SIGXFSZ, killed ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
            _exit(writeLines(path("f"), {"a new line that does not fit"}) ? 1 : 0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        // A killed process reports its signal number here, and 0 means that writeLines returned
        // false.
        EXPECT_EQ(status, killed ? SIGKILL : 0);
        EXPECT_EQ(readFile(path("f")), "old\r\n");
    }
}

} // namespace
} // namespace zorvalta::test
