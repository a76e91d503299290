// The fill-in method: substitute A into y = rc x + b and solve for b (steps 21 to 24).
#include "lines/Lyndemo2.h"

namespace tessar {

void TLijnDemo2::Stap21()
{
    Schrijf(QStringLiteral("We beginnen met:"), kZwart);
    Regel(1.75, 10);
    Groter(1);
    Schrijf(QStringLiteral("    y = "), kBlauw);
    // Writes the slope the way it was given, as a fraction or as a decimal.
    SchrijfHelling(kBlauw);
    Schrijf(QStringLiteral(" x + b"), kBlauw);
    NormaleLetter();
    Schrijf(QStringLiteral(" ."), kZwart);
    Regel(2, 2);
    Volgende(22);
}

void TLijnDemo2::Stap22()
{
    Schrijf(QStringLiteral("Vul in :  x = ") + Heel(Ax), kZwart);
    Vet(true);
    Schrijf(QStringLiteral("    én   "), kRood);
    Vet(false);
    Schrijf(QStringLiteral(" y = ") + Heel(Ay) + QStringLiteral(" ."), kZwart);
    Regel(2, 2);
    Volgende(23);
}

void TLijnDemo2::Stap23()
{
    Schrijf(QStringLiteral("Dit geeft :  ") + Heel(Ay) + QStringLiteral(" = "), kZwart);
    SchrijfHelling(kZwart);
    Schrijf(QStringLiteral(" * ") + Heel(Ax) + QStringLiteral(" + b"), kZwart);
    Regel(2, 2);
    Volgende(24);
}

// Solves the equation of step 23 for b. With A (2,3) and rc 4/7 that is 3 = 8/7 + b, so b = 13/7.
void TLijnDemo2::Stap24()
{
    Schrijf(QStringLiteral("Even rekenen geeft dan :"), kZwart);
    Regel(1.75, 10);
    Schrijf(QStringLiteral("           b = "), kZwart);
    // Has to come before the writing below, which shows its result; step 16 uses the same values
    // again for the formula.
    BerekenSnijHoogte();
    if (HellingIsBreuk())
        SchrijfBreuk(G, SnijHoogte, kZwart);
    else
        Schrijf(Getal(Ay - AxRcWaarde), kZwart);
    Regel(2, 2);
    Volgende(16);
}

} // namespace tessar
