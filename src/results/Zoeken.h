#pragma once

#include <QString>

namespace tessar {

// A text as the history's filter compares it: without accents or case, the letters that do not
// decompose written out ("Zoë Ünal" and "zoe unal" both become "zoe unal"), blanks made single.
QString ZoekVorm(const QString& tekst);

} // namespace tessar
