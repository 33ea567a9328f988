#include "platform/single_instance.h"

namespace platform {

// stub: no lock is taken; every start may run.
SingleInstance::SingleInstance(const std::string& p) : acquired(true), path(p) {}
SingleInstance::~SingleInstance() = default;

}  // namespace platform
