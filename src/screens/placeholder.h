// A stand-in page for screens that are not built yet: a tinted frame on the
// overlay; Back leaves it.
#pragma once

#include <cstdint>
#include <memory>

#include "app/screen.h"

namespace screens {

// stub: every screen that still uses this lacks its real page.
class Placeholder : public app::Screen {
public:
    Placeholder(const char* name, std::uint32_t rgb, bool leaveOnBack = true);
    ~Placeholder() override;
    void update(app::Ctx& ctx) override;

private:
    const char* name_;
    std::uint32_t rgb_;
    bool leaveOnBack_;
};

std::unique_ptr<app::Screen> makePlaceholder(const char* name, std::uint32_t rgb,
                                             bool leaveOnBack = true);

}  // namespace screens
