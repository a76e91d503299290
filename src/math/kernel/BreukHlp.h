#pragma once

#include <cstdint>
#include <string>

namespace tessar {

// A mixed fraction: Teken x (Geheel + Teller / Noemer).
// After parsing or normalising: Teken is +1 or -1, Geheel, Teller and Noemer are >= 0, and
// Noemer = 0 marks an invalid fraction (a division by zero). Zero has no sign: its normal form and
// every computed zero have Teken +1; LeesBreuk may still read '-0/5' with Teken -1.
struct TBreuk {
    int32_t Teken = 1;
    int32_t Geheel = 0;
    int32_t Teller = 0;
    int32_t Noemer = 1;

    friend bool operator==(const TBreuk&, const TBreuk&) = default;
};

// Overflow: every result field must fit 32 bits. The routines compute exactly in wider integers;
// when a result does not fit, they return the invalid record {Teken, 0, 0, 0} (Noemer 0, which the
// screens already treat as bad input) and, in the forms with a flag, set `overloop` to true.
// The flag is never reset, so a chain of operations can be checked once at its end.
// Arithmetic reads Teken by its sign (negative is -1, anything else +1).

// Reads 'n', '-n', 't/n', '-t/n', 'g t/n', '-g t/n' (and the whole-number syntax of LeesGeheel).
// A zero or missing denominator after a slash ('5/0', '3/', '1 2 3') is accepted with Noemer 0.
// Refused: texts outside that syntax, a numerator and denominator that are both 0 ('0/0', '/'),
// a text without digits ('-'), digit fields beyond the 32-bit range, and a value whose whole
// part is beyond it ('2147483647 1/1', '2147483647 3/2'), as the whole number 2147483648 is.
// A refused text leaves {sign found so far, 0, 0, 1} in `b`.
bool LeesBreuk(const std::string& tekst, TBreuk& b);

// Normal form when Noemer > 0: Teller < Noemer, coprime, a zero fraction part as 0/1, 1/1 folded,
// and zero with Teken +1.
TBreuk Normaliseer(TBreuk b);
TBreuk Normaliseer(TBreuk b, bool& overloop);

TBreuk BreukPlus(TBreuk p, TBreuk q);
TBreuk BreukPlus(TBreuk p, TBreuk q, bool& overloop);
// A difference of zero has Teken +1.
TBreuk BreukMin(TBreuk p, TBreuk q);
TBreuk BreukMin(TBreuk p, TBreuk q, bool& overloop);
// The sign is the product of the signs; a zero product has Teken +1.
TBreuk BreukMaal(TBreuk p, TBreuk q);
TBreuk BreukMaal(TBreuk p, TBreuk q, bool& overloop);

// p / q into `uitkomst`. When q is zero (BreukTeken(q) = 0) `uitkomst` is left as it was and the
// result is false; otherwise `uitkomst` is written and the result is true.
bool BreukDeel(TBreuk p, TBreuk q, TBreuk& uitkomst);
bool BreukDeel(TBreuk p, TBreuk q, TBreuk& uitkomst, bool& overloop);

TBreuk GetalMaalBreuk(int32_t n, TBreuk b);
TBreuk GetalMaalBreuk(int32_t n, TBreuk b, bool& overloop);

// {-1 if n < 0 else +1, |n|, 0, 1}. |INT32_MIN| does not fit: overflow.
TBreuk GetalAlsBreuk(int32_t n);
TBreuk GetalAlsBreuk(int32_t n, bool& overloop);

TBreuk AbsBreuk(TBreuk b);

// 0 when Geheel and Teller are 0 (minus zero included), otherwise Teken.
int32_t BreukTeken(TBreuk b);

// (Teller / Noemer + Geheel) x Teken, computed in extended precision. NaN when Noemer = 0.
double BreukWaarde(TBreuk b);

// x stored as a 6-byte real, as a fraction with denominator 10^n, normalised; the fraction digits
// are taken by n steps of "times ten" in the 6-byte format and rounded half to even.
// Overflow when the whole part or the scaled fraction does not fit 32 bits (or x is not finite).
TBreuk BreukVanReeel(int32_t n, long double x);
TBreuk BreukVanReeel(int32_t n, long double x, bool& overloop);

// True when the normalised records agree in all four fields (so minus zero equals zero).
bool BreukGelijk(TBreuk p, TBreuk q);

} // namespace tessar
