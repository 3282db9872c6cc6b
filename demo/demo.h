#pragma once
// Placeholder until the demonstration model lands.
#include <cstdint>
#include <functional>

class tsortdemo {
 public:
  void Zuruecksetzen() {}
  void ZufallSetzen(std::function<uint32_t(uint32_t)> zufall) { zufall_ = std::move(zufall); }

 private:
  std::function<uint32_t(uint32_t)> zufall_;
};
