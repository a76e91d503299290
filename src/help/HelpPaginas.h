#pragma once

#include "screens/Navigatie.h"

#include <QColor>
#include <QString>

#include <vector>

namespace tessar {

// One line of a help page: vertical position in help lines, horizontal position in percent of
// the design width 632, colour, style, font size factor and text.
struct THelpRegel {
    double regel;
    double xProcent;
    QColor kleur;
    bool vet;
    double grootte;
    QString tekst;
};

// The page of a help context; contexts without a page of their own get the "HELP!" page.
const std::vector<THelpRegel>& HelpPagina(THelpContext context);

} // namespace tessar
