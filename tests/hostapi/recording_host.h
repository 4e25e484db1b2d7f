// A host stand-in for the tests: binds through the entry and records every call with a copy of its block.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "hostapi/arg_block.h"
#include "hostapi/entry.h"
#include "hostapi/host_callback.h"

struct RecordedCall {
  const void* blockAddress;
  intptr_t context;
  int32_t code;
  std::array<unsigned char, kHostArgBlockBytes> block;

  // The value of type T stored at the byte offset, read independently of ArgReader.
  template <class T>
  T At(std::size_t offset) const {
    T value;
    std::memcpy(&value, block.data() + offset, sizeof(T));
    return value;
  }
};

class RecordingHost {
 public:
  static constexpr intptr_t kContext = 0x5eed;

  // Binds this host through entry request 3; later host calls of the library land here.
  explicit RecordingHost(intptr_t context = kContext) {
    current_ = this;
    HostBinding binding{&Callback, context};
    bindAnswer_ = Quorvis_Entry(kRequestBind, &binding);
  }
  ~RecordingHost() {
    if (current_ == this) current_ = nullptr;
  }

  int32_t bindAnswer() const { return bindAnswer_; }
  const std::vector<RecordedCall>& calls() const { return calls_; }
  const RecordedCall& last() const { return calls_.back(); }

  // The host's result for a call; 0 unless set.
  std::function<int32_t(const RecordedCall&)> answer;

  static int32_t QV_STDCALL Callback(void* block, intptr_t context, int32_t code) {
    if (current_ == nullptr) return 0;
    RecordedCall call{block, context, code, {}};
    std::memcpy(call.block.data(), block, kHostArgBlockBytes);
    current_->calls_.push_back(call);
    return current_->answer ? current_->answer(call) : 0;
  }

 private:
  static inline RecordingHost* current_ = nullptr;
  std::vector<RecordedCall> calls_;
  int32_t bindAnswer_ = 0;
};
