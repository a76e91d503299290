#pragma once

namespace tessar {

class HintRouter;
class TNavigatie;
struct TGedeeld;
struct TStartgegevens;

// What every topic screen is made with: the shared state, the routing of hints to the status
// bars, the way to the other screens and the record made at start.
struct TOmgeving {
    TGedeeld& G;
    HintRouter& Hints;
    TNavigatie& Navigatie;
    const TStartgegevens& Start;
};

} // namespace tessar
