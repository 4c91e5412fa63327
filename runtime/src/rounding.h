#pragma once

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <limits>

namespace pelora {

// Makes this thread round to nearest for a scope, and then gives the host its own mode back.
class NearestRounding {
 public:
  NearestRounding() { std::fesetround(FE_TONEAREST); }
  ~NearestRounding() { std::fesetround(host_mode_); }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;

 private:
  int host_mode_ = std::fegetround();
};

// `value` is not NaN.
template <typename T>
double Saturate(double value) {
  return std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

// Ties go away from zero. Unlike std::round, this needs no library call for each element.
template <typename Integer>
Integer RoundSaturated(double value) {
  const double limited = Saturate<Integer>(value);
  const auto whole = static_cast<int64_t>(limited);
  const double fraction = limited - static_cast<double>(whole);
  return static_cast<Integer>(whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0));
}

}  // namespace pelora
