/*
 * Puts a formula tree into Dutch words. Woorden walks the tree from the top and joins the words of
 * the parts; where plain joining would lose the structure, LosserDan marks a part as a group and
 * Groep puts it in brackets. Whole numbers and fractions go through BreukUitspraak, which is also
 * open to other code. ZegFormule starts from raw text: it parses, checks the names, and gives the
 * text back unchanged when either step fails.
 */
#include "math/formula/Formule.h"

#include <array>

namespace tessar {

namespace {

// Counting words, as a numerator is said: "twee derde".
std::string Telwoord(int32_t n)
{
    static const std::array<const char*, 21> woorden = { "nul", "een", "twee", "drie", "vier", "vijf", "zes",
        "zeven", "acht", "negen", "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien",
        "zeventien", "achttien", "negentien", "twintig" };
    return n >= 0 && n <= 20 ? woorden[std::size_t(n)] : std::to_string(n);
}

// The part a denominator names: "half" (one) or "halve" (more), "derde", "achtste", "21ste".
std::string Deelwoord(int32_t noemer, bool meer)
{
    // The index is the denominator itself. BreukUitspraak deals with 0 and 1 before it calls this.
    static const std::array<const char*, 21> woorden = { "", "", "half", "derde", "vierde", "vijfde", "zesde",
        "zevende", "achtste", "negende", "tiende", "elfde", "twaalfde", "dertiende", "veertiende",
        "vijftiende", "zestiende", "zeventiende", "achttiende", "negentiende", "twintigste" };
    if (noemer == 2)
        return meer ? "halve" : "half";
    if (noemer > 2 && noemer <= 20)
        return woorden[std::size_t(noemer)];
    // Dutch ordinals end in -de after two to seven, nine and the teens, in -ste otherwise.
    const int32_t rest = noemer % 100;
    // Only the last two digits count: 21 gives "21ste", 103 gives "103de", 108 gives "108ste" and
    // 112 gives "112de".
    const bool de = (rest >= 2 && rest <= 7) || (rest >= 9 && rest <= 19);
    return std::to_string(noemer) + (de ? "de" : "ste");
}

std::string Woorden(const TFormule& f);

bool IsGetal(const TFormule& f)
{
    return f.soort == FormuleSoort::Getal || f.soort == FormuleSoort::Decimaal;
}

// A part of a root, a bar, a quotient or a function: more than one word goes between brackets,
// and the brackets the formula wrote are those brackets.
std::string Groep(const TFormule& f)
{
    if (f.soort == FormuleSoort::Haakjes)
        return "(" + Woorden(f.delen[0]) + ")";
    const std::string w = Woorden(f);
    // A mixed number and "Delta y" contain blanks but are one thing, so they go without brackets.
    if (IsGetal(f) || f.soort == FormuleSoort::Naam || w.find(' ') == std::string::npos)
        return w;
    return "(" + w + ")";
}

// A part of a sum, product or sign: a formula of a looser kind is a group of its own.
std::string Term(const TFormule& f, bool grens) { return grens ? Groep(f) : Woorden(f); }

// True when `f` binds looser than `niveau` asks: 1 is the level of a sum, 2 of a product, 3 of the
// right side of a product or what follows a minus, 4 of the base of a power. Names, numbers,
// roots, powers and written brackets end in the default and need no group.
bool LosserDan(const TFormule& f, int niveau)
{
    switch (f.soort) {
    case FormuleSoort::Relatie:
        return true;
    case FormuleSoort::Som:
    case FormuleSoort::Verschil:
        return niveau >= 2;
    case FormuleSoort::Maal:
    case FormuleSoort::Naast:
    case FormuleSoort::Deling:
        return niveau >= 3;
    case FormuleSoort::Tegengesteld:
        return niveau >= 4;
    default:
        return false;
    }
}

std::string Relatiewoord(const std::string& teken)
{
    if (teken == "=")
        return "is";
    if (teken == "<")
        return "kleiner dan";
    if (teken == ">")
        return "groter dan";
    if (teken == "≤")
        return "kleiner dan of gelijk aan";
    if (teken == "≥")
        return "groter dan of gelijk aan";
    if (teken == "≠")
        return "is niet";
    return teken;
}

std::string Functiewoord(const std::string& naam) { return naam == "Int" ? "entier van" : naam + " van"; }

std::string Woorden(const TFormule& f)
{
    // The left part may be of the same level. So (a - b) - c is "a min b min c", while a Verschil
    // of a and b - c is "a min (b min c)".
    const auto twee = [&](int niveau, const char* woord) {
        // The right part of a difference or quotient binds as tightly as the operation itself.
        return Term(f.delen[0], LosserDan(f.delen[0], niveau)) + woord
            + Term(f.delen[1], LosserDan(f.delen[1], niveau + 1));
    };
    switch (f.soort) {
    case FormuleSoort::Getal:
        return BreukUitspraak(f.getal);
    case FormuleSoort::Decimaal: {
        std::string s = f.tekst;
        const auto komma = s.find(',');
        return komma == std::string::npos ? s : s.substr(0, komma) + " komma " + s.substr(komma + 1);
    }
    case FormuleSoort::Naam:
        return f.tekst;
    case FormuleSoort::Puntjes:
        return "puntjes";
    case FormuleSoort::Som:
        return twee(1, " plus ");
    case FormuleSoort::Verschil:
        return twee(1, " min ");
    case FormuleSoort::Maal:
        return twee(2, " keer ");
    case FormuleSoort::Naast:
        return twee(2, " ");
    case FormuleSoort::Deling: {
        const TFormule& t = f.delen[0];
        const TFormule& n = f.delen[1];
        // Two positive whole numbers are said as a fraction: "3 / 4" becomes "drie vierde". A
        // denominator of 0 or 1 names no part, so 3 over 1 is "3 gedeeld door 1".
        const bool geheel = t.soort == FormuleSoort::Getal && n.soort == FormuleSoort::Getal
            && t.getal.Teller == 0 && n.getal.Teller == 0 && t.getal.Teken > 0 && n.getal.Teken > 0
            && n.getal.Geheel > 1;
        if (geheel)
            return BreukUitspraak(TBreuk { 1, 0, t.getal.Geheel, n.getal.Geheel });
        return Groep(t) + " gedeeld door " + Groep(n);
    }
    case FormuleSoort::Macht: {
        const TFormule& e = f.delen[1];
        // Level 4 sets a signed base apart: the square of -a is "(min a) kwadraat", the opposite
        // of a ² is "min a kwadraat".
        const std::string grondtal = Term(f.delen[0], LosserDan(f.delen[0], 4));
        if (e.soort == FormuleSoort::Getal && e.getal == TBreuk { 1, 2, 0, 1 })
            return grondtal + " kwadraat";
        if (e.soort == FormuleSoort::Getal && e.getal == TBreuk { 1, 3, 0, 1 })
            return grondtal + " tot de derde";
        return grondtal + " tot de macht " + Groep(e);
    }
    case FormuleSoort::Tegengesteld:
        return "min " + Term(f.delen[0], LosserDan(f.delen[0], 3));
    case FormuleSoort::Haakjes:
        return "haakje openen " + Woorden(f.delen[0]) + " haakje sluiten";
    case FormuleSoort::Wortel:
        return "wortel uit " + Groep(f.delen[0]);
    case FormuleSoort::Absoluut:
        return "absolute waarde van " + Groep(f.delen[0]);
    case FormuleSoort::Functie:
        return Functiewoord(f.tekst) + " " + Groep(f.delen[0]);
    case FormuleSoort::Relatie:
        // The sides are not grouped, so the chain "a < b < c" reads on without brackets.
        return Woorden(f.delen[0]) + " " + Relatiewoord(f.tekst) + " " + Woorden(f.delen[1]);
    }
    return {};
}

// Names that a formula may hold besides its letters; any other word makes a text prose.
bool IsFormuleNaam(const std::string& naam)
{
    return naam.size() == 1 || naam == "rc" || naam == "Int" || naam.starts_with("Delta");
}

// LeesFormule takes ordinary words as names, so "kies x" parses as a product. One such name
// anywhere in the tree is enough to make the whole text prose.
bool AlleenFormuleNamen(const TFormule& f)
{
    if (f.soort == FormuleSoort::Naam && !IsFormuleNaam(f.tekst))
        return false;
    if (f.soort == FormuleSoort::Functie && !IsFormuleNaam(f.tekst))
        return false;
    for (const TFormule& d : f.delen)
        if (!AlleenFormuleNamen(d))
            return false;
    return true;
}

} // namespace

std::string BreukUitspraak(TBreuk b)
{
    if (b.Noemer == 0)
        return "deling door nul";
    // Zero is said without "min", whatever its sign field holds.
    const bool nul = b.Geheel == 0 && b.Teller == 0;
    std::string s = b.Teken < 0 && !nul ? "min " : "";
    if (b.Teller == 0)
        return s + std::to_string(b.Geheel);
    // Over 1 the numerator counts as wholes: 2 and 3/1 is "5".
    if (b.Noemer == 1)
        return s + std::to_string(b.Geheel + b.Teller);
    // A fraction on its own has its numerator in words, so 3/2 is "drie halve"; next to a whole
    // part it stays in digits, as in "1 en 3 vierde".
    if (b.Geheel == 0)
        return s + Telwoord(b.Teller) + " " + Deelwoord(b.Noemer, b.Teller > 1);
    return s + std::to_string(b.Geheel) + " en " + std::to_string(b.Teller) + " "
        + Deelwoord(b.Noemer, b.Teller > 1);
}

std::string FormuleWoorden(const TFormule& f) { return Woorden(f); }

std::string ZegFormule(std::string_view tekst)
{
    const auto f = LeesFormule(tekst);
    if (!f || !AlleenFormuleNamen(*f))
        return std::string(tekst);
    return Woorden(*f);
}

} // namespace tessar
