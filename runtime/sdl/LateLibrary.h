#pragma once
// A shared library opened when the game first needs it rather than at start-up, so the first
// frame does not wait on mapping it and everything it needs in turn (the sound library alone
// brings a dozen decoders and synthesisers). Opened once, from whichever thread asks first, and
// kept open for the life of the process.
#include <mutex>
#include <string>
#include <vector>

namespace tr {

class LateLibrary {
 public:
  // The names the library goes by on the platforms the game runs on, tried in order.
  explicit LateLibrary(std::vector<std::string> files) : files_(std::move(files)) {}
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  // Opens it on the first call; false when it cannot be opened or lacks one of the functions
  // bound, and error() says why.
  bool open();
  const std::string& error() const { return error_; }

 protected:
  // Fills `f` with the library's function of that name; false, noted in error(), when it has none.
  template <class F>
  bool bind(const char* name, F& f) {
    void* p = function(name);
    f = reinterpret_cast<F>(p);
    return p != nullptr;
  }

 private:
  virtual bool bindAll() = 0;  // binds what the game calls; run once, once the library is open
  void* function(const char* name);

  std::vector<std::string> files_;
  std::string opened_;  // the name it was found by
  std::once_flag once_;
  void* handle_ = nullptr;
  bool ready_ = false;
  std::string error_;
};

}  // namespace tr
