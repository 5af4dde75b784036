#pragma once

#include <stdexcept>

#include "services/remote/ServicesInit.h"

namespace zarvo {

// Throws at a steady rhythm, to try the crash reporter. It belongs in no shipped scene.
class CrashReportTester final : public Component {
 public:
  void Start() override {
    ServicesInit::OnServicesInitCompleted().Add(*this, [this] { isInited = true; });
  }

  void Update() override {
    if (isInited) throwExceptionEvery60Updates();
  }

 private:
  void throwExceptionEvery60Updates() {
    if (updatesBeforeException-- > 0) return;
    updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
  }

  int updatesBeforeException = 0;
  bool isInited = false;
};

}  // namespace zarvo
