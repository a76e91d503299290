/*
 * Turns the text of a formula into a tree in two passes. Lezer cuts the whole text into tokens and
 * closes the list with an end token; Ontleder then walks that list with one method for each level
 * of binding and puts the nodes together with the formule builders. Failure travels up as false or
 * an empty optional, and one unknown character or leftover token rejects the whole text. The
 * parser counts on the end token to stay inside the list, so it needs a list made by Splits.
 */
#include "math/formula/Formule.h"

#include "math/kernel/Getallen.h"

#include <cstddef>
#include <utility>

namespace tessar {

namespace {

using namespace formule;

// Tokens name signs, not meanings: Min is both a difference and the sign of a term, and Ontleder
// decides by its place. Maal covers ·, × and *, Deel covers / and :.
enum class Tok {
    Getal, // `getal`, a whole number, fraction or mixed number as written
    Decimaal,
    Naam,
    Puntjes,
    Plus,
    Min,
    Maal,
    Deel,
    Kwadraat,
    Derde, // the superscript three
    Dakje,
    Open,
    Dicht,
    Streep, // the bar of an absolute value
    Wortel,
    Relatie,
    Einde,
};

// `tekst` is filled for Decimaal, Naam and Relatie, `getal` for Getal. A default Token is the end
// mark.
struct Token {
    Tok soort = Tok::Einde;
    std::string tekst;
    TBreuk getal;
};

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters that stand for numbers in the program's formulas; a run of them is a product
// ("ax" is a x). Any other run of letters is one name (rc, Int).
bool IsGetalLetter(char c) { return std::string_view("abcpqrxy").find(c) != std::string_view::npos; }

// Functions that take the term after them.
bool IsFunctie(std::string_view naam) { return naam == "Int"; }

// Holds only a view, so the text must outlive the reader. `i_` is the next unread byte and may
// reach the size of the text but not pass it, since `substr` throws beyond the end.
class Lezer {
public:
    explicit Lezer(std::string_view tekst)
        : t_(tekst)
    {
    }

    // Splits the whole text into tokens; false on a character that is no part of a formula.
    bool Splits(std::vector<Token>& uit)
    {
        while (true) {
            SlaBlancoOver();
            if (i_ >= t_.size())
                break;
            Token tok;
            if (!Volgende(tok))
                return false;
            uit.push_back(std::move(tok));
        }
        uit.push_back(Token {});
        return true;
    }

private:
    bool Begint(std::string_view s) const { return t_.substr(i_, s.size()) == s; }

    void SlaBlancoOver()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n'))
            ++i_;
    }

    std::string Cijfers()
    {
        const std::size_t van = i_;
        while (i_ < t_.size() && IsCijfer(t_[i_]))
            ++i_;
        return std::string(t_.substr(van, i_ - van));
    }

    // "t/n" right at the current place (no blanks inside), read as written into `b`'s
    // fraction part: "6/4" stays six quarters.
    bool LeesBreukDeel(TBreuk& b)
    {
        // A failed try puts the place back and leaves `b` alone: "3/x" and "3/0" return to the 3
        // and become a division of separate tokens.
        const std::size_t terug = i_;
        const std::string teller = Cijfers();
        if (!teller.empty() && i_ + 1 < t_.size() && t_[i_] == '/' && IsCijfer(t_[i_ + 1])) {
            ++i_;
            const std::string noemer = Cijfers();
            int32_t t = 0;
            int32_t n = 0;
            if (LeesGeheel(teller, t) && LeesGeheel(noemer, n) && n > 0) {
                b.Teller = t;
                b.Noemer = n;
                return true;
            }
        }
        i_ = terug;
        return false;
    }

    // Tries a decimal, then a fraction, then a whole number with or without a fraction behind it.
    // In "1 3/4" the fraction try at 1 fails on the blank, 1 becomes the whole part and 3/4 is
    // read after the blank. In "2 3" no fraction follows, so the place returns to just after the 2
    // and the 3 becomes a token of its own.
    bool LeesGetal(Token& tok)
    {
        const std::size_t begin = i_;
        const std::string geheel = Cijfers();
        if (i_ + 1 < t_.size() && t_[i_] == ',' && IsCijfer(t_[i_ + 1])) {
            ++i_;
            tok.soort = Tok::Decimaal;
            tok.tekst = geheel + "," + Cijfers();
            return true;
        }
        tok.soort = Tok::Getal;
        tok.getal = TBreuk {};
        i_ = begin;
        if (LeesBreukDeel(tok.getal))
            return true;
        i_ = begin + geheel.size();
        int32_t n = 0;
        if (!LeesGeheel(geheel, n))
            return false;
        tok.getal.Geheel = n;
        // A mixed number: the whole part, blanks, and a fraction.
        const std::size_t naGeheel = i_;
        SlaBlancoOver();
        if (i_ > naGeheel && LeesBreukDeel(tok.getal)) {
            tok.getal.Geheel = n;
            return true;
        }
        i_ = naGeheel;
        return true;
    }

    bool Volgende(Token& tok)
    {
        static const std::pair<std::string_view, Tok> symbolen[]
            = { { "²", Tok::Kwadraat }, { "³", Tok::Derde }, { "·", Tok::Maal }, { "×", Tok::Maal },
                  { "*", Tok::Maal }, { "√", Tok::Wortel }, { "−", Tok::Min }, { "-", Tok::Min },
                  { "+", Tok::Plus }, { "/", Tok::Deel }, { ":", Tok::Deel }, { "^", Tok::Dakje },
                  { "(", Tok::Open }, { ")", Tok::Dicht }, { "|", Tok::Streep } };
        // The two-character signs come first: with "<" ahead of "<=", the text "a <= b" would
        // leave a loose "=" and be no formula.
        static const std::string_view relaties[] = { "<=", ">=", "≤", "≥", "≠", "=", "<", ">" };
        const char c = t_[i_];
        if (IsCijfer(c))
            return LeesGetal(tok);
        // A run of dots is one token whatever its length, but a lone dot rejects the text. The
        // ellipsis is several bytes long, so its own size is the step.
        if (Begint("..") || Begint("…")) {
            while (i_ < t_.size() && (t_[i_] == '.' || Begint("…")))
                i_ += t_[i_] == '.' ? 1 : std::string_view("…").size();
            tok.soort = Tok::Puntjes;
            return true;
        }
        if (Begint("Δ")) {
            // A difference of a letter is one name: "Δy" is "Delta y".
            i_ += std::string_view("Δ").size();
            SlaBlancoOver();
            tok.soort = Tok::Naam;
            tok.tekst = "Delta";
            if (i_ < t_.size() && IsLetter(t_[i_]))
                tok.tekst += std::string(" ") + t_[i_++];
            return true;
        }
        if (IsLetter(c)) {
            const std::size_t van = i_;
            while (i_ < t_.size() && IsLetter(t_[i_]))
                ++i_;
            std::string naam(t_.substr(van, i_ - van));
            // "rc" is made of letters that stand for numbers, so it has to be excluded by name to
            // stay whole. "abc" gives a, b and c in three calls, while "xn" stays one name because
            // n is not in the set.
            bool letters = naam != "rc";
            for (char l : naam)
                letters = letters && IsGetalLetter(l);
            // Only the first letter of a product of letters is this token; the rest follow.
            if (letters && naam.size() > 1) {
                // The next call tests the remaining letters as a new run, so "prc" gives p and
                // then the name rc.
                i_ = van + 1;
                naam.resize(1);
            }
            tok.soort = Tok::Naam;
            tok.tekst = std::move(naam);
            return true;
        }
        for (std::string_view r : relaties)
            if (Begint(r)) {
                i_ += r.size();
                tok.soort = Tok::Relatie;
                tok.tekst = r == "<=" ? "≤" : r == ">=" ? "≥" : std::string(r);
                return true;
            }
        for (const auto& [s, soort] : symbolen)
            if (Begint(s)) {
                i_ += s.size();
                tok.soort = soort;
                return true;
            }
        return false;
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

// Recursive descent, from the loosest binding to the tightest: relation, sum, product, sign,
// power, atom. A product without a sign is two terms side by side.
class Ontleder {
public:
    explicit Ontleder(std::vector<Token> tokens)
        : t_(std::move(tokens))
    {
    }

    std::optional<TFormule> Geheel()
    {
        auto f = Relatie();
        if (!f || Kijk().soort != Tok::Einde)
            return std::nullopt;
        return f;
    }

private:
    const Token& Kijk() const { return t_[i_]; }
    // Stays on the last token, the end mark, so that Kijk is in range however often this is
    // called.
    void Neem() { i_ += i_ + 1 < t_.size() ? 1 : 0; }

    // Tells Product that another factor follows without a sign. Plus and Min are left out, so that
    // "a -b" stays a difference and does not become a times -b.
    bool BegintTerm() const
    {
        switch (Kijk().soort) {
        case Tok::Getal:
        case Tok::Decimaal:
        case Tok::Naam:
        case Tok::Puntjes:
        case Tok::Open:
        case Tok::Wortel:
            return true;
        case Tok::Streep:
            // Inside bars a bar closes; outside it opens a second absolute value.
            return streepDiepte_ == 0;
        default:
            return false;
        }
    }

    // Relations chain to the left: "a < b < c" becomes (a < b) < c. Only Geheel calls this, so a
    // relation between brackets or bars is rejected.
    std::optional<TFormule> Relatie()
    {
        auto links = Som();
        while (links && Kijk().soort == Tok::Relatie) {
            const std::string teken = Kijk().tekst;
            Neem();
            auto rechts = Som();
            if (!rechts)
                return std::nullopt;
            // The prefix is needed because the method Relatie hides the builder of that name
            // inside the class; the same goes for Som and Macht.
            links = formule::Relatie(std::move(*links), teken, std::move(*rechts));
        }
        return links;
    }

    std::optional<TFormule> Som()
    {
        auto links = Product();
        while (links && (Kijk().soort == Tok::Plus || Kijk().soort == Tok::Min)) {
            const bool plus = Kijk().soort == Tok::Plus;
            Neem();
            auto rechts = Product();
            if (!rechts)
                return std::nullopt;
            links = plus ? formule::Som(std::move(*links), std::move(*rechts))
                         : Verschil(std::move(*links), std::move(*rechts));
        }
        return links;
    }

    // A dot, a division and no sign at all bind equally and group to the left, so "a / b x"
    // becomes (a / b) x. After a written sign Voorteken reads the factor, which allows "a · -b".
    std::optional<TFormule> Product()
    {
        auto links = Voorteken();
        while (links) {
            const auto soort = Kijk().soort;
            if (soort == Tok::Maal || soort == Tok::Deel) {
                Neem();
                auto rechts = Voorteken();
                if (!rechts)
                    return std::nullopt;
                links = soort == Tok::Maal ? Maal(std::move(*links), std::move(*rechts))
                                           : Deling(std::move(*links), std::move(*rechts));
            } else if (BegintTerm()) {
                auto rechts = Macht();
                if (!rechts)
                    return std::nullopt;
                links = Naast(std::move(*links), std::move(*rechts));
            } else
                break;
        }
        return links;
    }

    // A sign binds looser than a power and tighter than a product: "-x ²" is the opposite of x ²,
    // "-a b" is (-a) times b. For "-1 3/4" the minus is a node of its own around the number 1 3/4.
    // A leading plus leaves no node.
    std::optional<TFormule> Voorteken()
    {
        if (Kijk().soort == Tok::Min) {
            Neem();
            auto f = Voorteken();
            return f ? std::optional(Tegengesteld(std::move(*f))) : std::nullopt;
        }
        if (Kijk().soort == Tok::Plus) {
            Neem();
            return Voorteken();
        }
        return Macht();
    }

    std::optional<TFormule> Macht()
    {
        auto grondtal = Atoom();
        while (grondtal) {
            if (Kijk().soort == Tok::Kwadraat) {
                Neem();
                grondtal = Kwadraat(std::move(*grondtal));
            } else if (Kijk().soort == Tok::Derde) {
                Neem();
                grondtal = formule::Macht(std::move(*grondtal), Getal(3));
            } else if (Kijk().soort == Tok::Dakje) {
                Neem();
                // Voorteken lets "a^-2" through, and because it comes back to Macht, "a^b^c"
                // becomes a^(b^c).
                auto exponent = Voorteken();
                if (!exponent)
                    return std::nullopt;
                grondtal = formule::Macht(std::move(*grondtal), std::move(*exponent));
            } else
                break;
        }
        return grondtal;
    }

    // Must be called on the opening token, which it skips without a check, and leaves the place
    // after `sluit`. Empty brackets fail because Som needs at least one term.
    std::optional<TFormule> Binnen(Tok sluit)
    {
        Neem();
        auto f = Som();
        if (!f || Kijk().soort != sluit)
            return std::nullopt;
        Neem();
        return f;
    }

    std::optional<TFormule> Atoom()
    {
        const Token tok = Kijk();
        switch (tok.soort) {
        case Tok::Getal:
            Neem();
            return Getal(tok.getal);
        case Tok::Decimaal:
            Neem();
            return Decimaal(tok.tekst);
        case Tok::Puntjes:
            Neem();
            return Puntjes();
        case Tok::Naam:
            Neem();
            // The argument is one power, not a whole product or sum: "Int (x - a) + b" adds b
            // afterwards, and "Int 2 x" is Int 2 times x. The root below works the same way.
            if (IsFunctie(tok.tekst)) {
                auto arg = Macht();
                return arg ? std::optional(Functie(tok.tekst, std::move(*arg))) : std::nullopt;
            }
            return Naam(tok.tekst);
        case Tok::Open: {
            auto f = Binnen(Tok::Dicht);
            return f ? std::optional(Haakjes(std::move(*f))) : std::nullopt;
        }
        case Tok::Streep: {
            // While the depth is above zero BegintTerm refuses a bar, so in "|x|" the product ends
            // after x and Binnen finds its closing bar. The depth drops again, on failure too,
            // before the next token is judged, so "|x| |y|" is a product of two absolute values.
            ++streepDiepte_;
            auto f = Binnen(Tok::Streep);
            --streepDiepte_;
            return f ? std::optional(Absoluut(std::move(*f))) : std::nullopt;
        }
        case Tok::Wortel: {
            Neem();
            auto f = Macht();
            return f ? std::optional(Wortel(std::move(*f))) : std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    std::vector<Token> t_;
    std::size_t i_ = 0;
    int streepDiepte_ = 0;
};

} // namespace

std::optional<TFormule> LeesFormule(std::string_view tekst)
{
    std::vector<Token> tokens;
    // An empty or blank text yields just the end token, hence the minimum of two.
    if (!Lezer(tekst).Splits(tokens) || tokens.size() < 2)
        return std::nullopt;
    return Ontleder(std::move(tokens)).Geheel();
}

} // namespace tessar
