// SPDX-License-Identifier: GPL-3.0-or-later
// Checked stream output: an std::ostream that writes to a file descriptor and
// remembers why a write failed, so that a program can say so and exit with an
// error instead of reporting success over lost output.
//
//   CheckedOutput out(STDOUT_FILENO);     // any descriptor open for writing;
//   out << ...;                           // the stream never closes it
//   if (!out) ...                         // a write has failed: stop producing
//   if (!out.Finish())                    // flushes; false once anything failed
//       err << "cannot write the output: " << out.Error() << "\n";
//
// The stream writes through a buffer of its own (64 KiB by default). A write
// that fails (no space, an I/O error, a closed pipe) sets badbit at once and
// keeps the system's text for the cause, e.g. "No space left on device"; what
// follows is discarded. Testing `!out` after each record is therefore enough
// to stop early, and Finish() at the end catches the last buffer. Interrupted
// and partial writes are retried, and a non-blocking descriptor that is full
// is waited for (poll), not taken for a failure.
//
// For code that receives a plain std::ostream& (which may or may not be a
// CheckedOutput), FlushChecked() and OutputError() below do the same checks.
// To write a file whole or not at all, see io/text_file.h (WriteWholeFile).
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace orlek2 {

// The exit status of a program whose output could not be written (EX_IOERR).
inline constexpr int kExitWriteError = 74;

// The stream buffer behind CheckedOutput, usable with any std::ostream.
class CheckedBuffer : public std::streambuf {
public:
    explicit CheckedBuffer(int fd, std::size_t bufferSize = 64 * 1024);
    ~CheckedBuffer() override;
    CheckedBuffer(const CheckedBuffer&) = delete;
    CheckedBuffer& operator=(const CheckedBuffer&) = delete;

    // The first failure's errno (0 while every write succeeded) and its text.
    int ErrorNumber() const { return errorNumber_; }
    std::string Error() const;

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool WriteOut(const char* data, std::size_t size);
    // Waits until fd_ can take more; false when it cannot be waited for.
    bool WaitWritable() const;
    bool FlushBuffer();

    int fd_;
    std::vector<char> buffer_;
    int errorNumber_ = 0;
};

class CheckedOutput : public std::ostream {
public:
    explicit CheckedOutput(int fd, std::size_t bufferSize = 64 * 1024);
    // Flushes what is left; a failure there is lost: call Finish() to learn it.
    ~CheckedOutput() override;

    // Flushes; true when every byte given to the stream was written.
    bool Finish();
    // Why the output failed ("No space left on device"); empty while it has not.
    std::string Error() const;
    int ErrorNumber() const { return buffer_.ErrorNumber(); }

private:
    CheckedBuffer buffer_;
};

// Flushes `out` and tells whether it is still good: every write so far succeeded.
bool FlushChecked(std::ostream& out);

// Why `out` failed: the recorded cause when it writes through a CheckedBuffer,
// a general text for any other failed stream, empty for a good one.
std::string OutputError(const std::ostream& out);

}  // namespace orlek2
