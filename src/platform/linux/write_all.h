#pragma once

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string_view>

namespace OBX::platform {

// A write to a pipe whose reader has gone raises SIGPIPE, which ends a host that keeps the signal's
// default disposition. So the signal is blocked in this thread while it writes, and a SIGPIPE that
// the write raised is taken away before the mask is restored; one that was pending before stays.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &previous_mask_);
    sigset_t pending;
    was_pending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

  ~SigpipeGuard() {
    if (raised_ && !was_pending_) {
      const timespec no_wait{};
      while (sigtimedwait(&sigpipe_, nullptr, &no_wait) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
  }

  // After a write that failed with EPIPE.
  void NoteRaised() { raised_ = true; }

 private:
  sigset_t sigpipe_{};
  sigset_t previous_mask_{};
  bool was_pending_ = false;
  bool raised_ = false;
};

// One write, unless the kernel takes only a part or a signal interrupts it. Gives up on an error.
inline void WriteAll(int descriptor, std::string_view bytes) {
  SigpipeGuard guard;
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EPIPE) guard.NoteRaised();
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace OBX::platform
