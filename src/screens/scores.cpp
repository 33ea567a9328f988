#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no high-score table or initials entry yet.
std::unique_ptr<app::Screen> makeScores(int rank) {
    (void)rank;
    return makePlaceholder("scores", 0xD0C060);
}

}  // namespace screens
