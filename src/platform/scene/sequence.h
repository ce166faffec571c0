#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace lark {

// A timed sequence: a coroutine that awaits `Wait{seconds}` or another Sequence, and runs once a component starts it.
// Take parameters by value, except the owner, and never make a capturing lambda one. GCC 12 destroys some
// temporaries twice inside a `co_await` expression, so name lambdas and braced lists before passing them there.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // Of a chain of sequences that await each other, the outermost keeps the wait and the place to resume.
    promise_type* outermost = this;
    std::coroutine_handle<> resumeAt;
    std::coroutine_handle<> caller = std::noop_coroutine();
    float waitSeconds = 0;
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().outermost = caller.promise().outermost;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Sequencer;
  explicit Sequence(Handle handle) : handle_(handle) { handle.promise().resumeAt = handle; }

  Handle handle_;
};

// In scaled seconds, not counting the frame that began it. A wait of 0 or less ends in the next frame.
struct Wait {
  explicit Wait(double length) : seconds(static_cast<float>(length)) {}

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle waiting) const {
    waiting.promise().outermost->resumeAt = waiting;
    waiting.promise().outermost->waitSeconds = seconds;
  }
  void await_resume() const {}

  float seconds;
};

// Lets the starter of a sequence end it early.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::uint64_t id) : id_(id) {}

  bool running() const;
  void cancel() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace lark
