// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/checked_output.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace orlek2 {

CheckedBuffer::CheckedBuffer(int fd, std::size_t bufferSize) : fd_(fd), buffer_(bufferSize ? bufferSize : 1) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CheckedBuffer::~CheckedBuffer() { FlushBuffer(); }

std::string CheckedBuffer::Error() const { return errorNumber_ ? std::strerror(errorNumber_) : std::string(); }

bool CheckedBuffer::WriteOut(const char* data, std::size_t size) {
    if (errorNumber_) return false;
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A descriptor set to non-blocking (a pipe shared with a shell or
            // a program that did so) is full for now: wait until it takes more.
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitWritable()) continue;
            errorNumber_ = errno;
            return false;
        }
        if (n == 0) {  // not expected of a regular file, a pipe or a device
            errorNumber_ = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CheckedBuffer::WaitWritable() const {
    pollfd p{fd_, POLLOUT, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, -1);
        if (ready > 0) return true;  // writable, or an error the next write reports
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool CheckedBuffer::FlushBuffer() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteOut(buffer_.data(), pending);
}

CheckedBuffer::int_type CheckedBuffer::overflow(int_type c) {
    if (!FlushBuffer()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize CheckedBuffer::xsputn(const char* s, std::streamsize n) {
    if (errorNumber_) return 0;
    const std::size_t room = static_cast<std::size_t>(epptr() - pptr());
    const std::size_t size = static_cast<std::size_t>(n);
    if (size <= room) {
        std::memcpy(pptr(), s, size);
        pbump(static_cast<int>(size));
        return n;
    }
    // A long piece goes out directly after what is buffered.
    if (!FlushBuffer() || !WriteOut(s, size)) return 0;
    return n;
}

int CheckedBuffer::sync() { return FlushBuffer() ? 0 : -1; }

CheckedOutput::CheckedOutput(int fd, std::size_t bufferSize) : std::ostream(nullptr), buffer_(fd, bufferSize) {
    rdbuf(&buffer_);
}

CheckedOutput::~CheckedOutput() { rdbuf(nullptr); }

bool CheckedOutput::Finish() { return FlushChecked(*this); }

std::string CheckedOutput::Error() const { return OutputError(*this); }

bool FlushChecked(std::ostream& out) {
    out.flush();
    return !out.fail();
}

std::string OutputError(const std::ostream& out) {
    if (const auto* checked = dynamic_cast<const CheckedBuffer*>(out.rdbuf())) {
        if (checked->ErrorNumber()) return checked->Error();
    }
    if (out.fail()) return "the output could not be written";
    return {};
}

}  // namespace orlek2
