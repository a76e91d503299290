#pragma once

#include <cstdint>
#include <string>

namespace tessar {

// Number texts, independent of the system locale. Blanks are the space character only.

// Whole number: optional leading blanks, optional '+' or '-', then decimal digits or '$' followed
// by hexadecimal digits, and nothing after them. The value must lie in the signed 32-bit range
// (hexadecimal included: '$FFFFFFFF' is refused, not wrapped). `n` is only written on success.
bool LeesGeheel(const std::string& tekst, int32_t& n);

// Decimal number with the decimal comma: optional blanks, optional '+' or '-', digits with at most
// one comma (at least one digit: ',75' and '1,' read, ',' does not), optionally 'E' or 'e', an
// optional sign and exponent digits, then optional blanks. Blanks are taken on both sides, like
// the whole-number parts of the fraction syntax. The value is the nearest one of the result type
// (halves to even), subnormal values included ('1E-310' for a double, '1E-4940' for a long double).
// Refused are magnitudes the type cannot hold: beyond its largest value, or so small that they
// round to 0 ('1E-400' for a double); a zero text ('0,0E-9999') reads as 0. `x` is only written
// on success.
bool LeesDecimaal(const std::string& tekst, long double& x);
bool LeesDecimaal(const std::string& tekst, double& x);

// General format with `cijfers` significant digits (1 to 18), decimal comma, no trailing zeros:
// 1,571; 57,53; 45; -5,5. The value is first taken to 15 significant digits (what a double holds
// reliably, so 0,15 stays 0,15, also with 17 digits asked), halves to even, and then rounded to
// `cijfers` digits with halves away from zero.
// Fixed notation when the rounded value has at most `cijfers` digits before the comma and is at
// least 0,00001; otherwise exponent notation: 1,5E-7, 1,23457E20. Zero gives "0"; NaN and
// infinities give "NAN", "INF", "-INF".
std::string AlgemeenFormaat(long double x, int cijfers);

// The shortest decimal form: the general format with 15 significant digits (0,1; 2; -0,25).
std::string KortsteDecimaal(long double x);

// The value a 6-byte real holds for x: 40 significant bits rounded half to even, magnitudes from
// 2^-128 to just below 2^127; smaller magnitudes become 0, larger ones +-infinity, NaN stays NaN.
// Every such value is exact in a double.
double AlsReeel6(long double x);

std::string GeheelTekst(int32_t n);

} // namespace tessar
