// The level-select screen: ten world buttons down the left, the ten levels
// of the chosen world as cards beside them; a card starts a new run there.
// Reached only through OVMOLTAVEN_SCREEN=levels. The rules of what is open
// and the layout are here for the tests.
#pragma once

namespace screens {

// Levels cleared in order (0..100) decide what may be chosen: every level
// up to the first uncleared one (the last level at most) is open.
struct LevelCard {
    bool open = false;
    bool cleared = false;  // carries the check mark
    bool primary = false;  // the world's last level, drawn as the main button once open
};
LevelCard levelCard(int level, int stagesCleared);
bool worldOpen(int world, int stagesCleared);
// The world the screen opens on: the one the next level lies in.
int levelsFirstWorld(int stagesCleared);

// Sizes in logical pixels for a w x h window at UI scale u.
struct LevelsLayout {
    double worldW = 0, worldH = 0;  // a world button; the column starts at (30u, 84u)
    double cardsX = 0, cardsW = 0;  // the card area
    int columns = 1;                // 1 column of ten, or 2 of five in a wide area
    double cardW = 0, cardH = 0;
};
LevelsLayout levelsLayout(double w, double h, double u);

}  // namespace screens
