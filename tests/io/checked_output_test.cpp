// SPDX-License-Identifier: GPL-3.0-or-later
// Checked stream output: what reaches the descriptor, and a failed write
// named rather than lost.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "io/checked_output.h"

namespace orlek2 {
namespace {

TEST(CheckedOutput, EveryPieceArrivesInOrder) {
    char path[] = "/tmp/orlek2-checked-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string expected;
    {
        // A small buffer, so that pieces shorter and longer than it alternate
        // between the buffered and the direct path.
        CheckedOutput out(fd, 16);
        for (int i = 0; i < 200; ++i) {
            const std::string piece(static_cast<std::size_t>(i % 40), static_cast<char>('a' + i % 26));
            out << piece << i << '\n';
            expected += piece + std::to_string(i) + "\n";
        }
        EXPECT_TRUE(out.Finish());
        EXPECT_EQ(out.Error(), "");
    }
    ::close(fd);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    ::unlink(path);
    EXPECT_EQ(got.str(), expected);
}

TEST(CheckedOutput, AFullDeviceIsNamedAndTheStreamGoesBad) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    {
        // Within the buffer nothing has been written yet; Finish() finds out.
        CheckedOutput out(fd);
        out << "t,Xk\n";
        EXPECT_TRUE(out.good());
        EXPECT_FALSE(out.Finish());
        EXPECT_EQ(out.ErrorNumber(), ENOSPC);
        EXPECT_NE(out.Error().find("No space left on device"), std::string::npos) << out.Error();
    }
    {
        // Past the buffer the stream goes bad while it is being written, so a
        // producer testing it after each record stops early.
        CheckedOutput out(fd, 1024);
        int records = 0;
        while (out && records < 100000) {
            out << "0.123456789,0.987654321\n";
            ++records;
        }
        EXPECT_LT(records, 100);
        EXPECT_FALSE(out.Finish());
        EXPECT_EQ(OutputError(out), out.Error());
    }
    ::close(fd);
}

TEST(CheckedOutput, ANonBlockingPipeIsWaitedFor) {
    // A pipe holds 64 KiB: the writer finds it full long before the reader,
    // who starts late, has taken anything.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK), 0);
    std::string received;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        char buffer[4096];
        while (const ssize_t n = ::read(ends[0], buffer, sizeof buffer)) {
            if (n < 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
    });
    std::string expected;
    {
        CheckedOutput out(ends[1], 1000);
        for (int i = 0; i < 100000; ++i) {
            const std::string row = std::to_string(i) + ",0.123456789\n";
            out << row;
            expected += row;
        }
        EXPECT_TRUE(out.Finish()) << out.Error();
    }
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_GT(expected.size(), 1000000u);
    EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
}

TEST(CheckedOutput, AnyStreamCanBeAsked) {
    std::ostringstream good;
    good << "x";
    EXPECT_TRUE(FlushChecked(good));
    EXPECT_EQ(OutputError(good), "");

    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    EXPECT_FALSE(FlushChecked(bad));
    EXPECT_EQ(OutputError(bad), "the output could not be written");
}

}  // namespace
}  // namespace orlek2
