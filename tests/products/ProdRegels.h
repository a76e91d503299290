/*
 * Checks one drawn item in two passes: the sum and product of its two numbers first, then the
 * ranges and equations of its theme. Those equations put the stored numbers back into the curve,
 * line or rectangle they belong to, so a wrong derived value shows up as an inequality. The checks
 * are non-fatal, so one bad item reports each rule it breaks.
 */
#pragma once

// The rules every products item must keep, checked on the question store after a draw.

#include "products/ProdVragen.h"

#include <gtest/gtest.h>

namespace tessar::test {

// The theme and level must be those the item was drawn with, since the store is not asked for
// them.
inline void ControleerRegels(const TProdVragen& v, int thema, int niveau)
{
    const int p = v.GetalP;
    const int q = v.GetalQ;
    SCOPED_TRACE(testing::Message() << "thema " << thema << " niveau " << niveau << " p " << p << " q " << q);
    EXPECT_EQ(v.Som(), p + q);
    EXPECT_EQ(v.Product(), p * q);
    switch (thema) {
    case 1:
        EXPECT_TRUE(p >= -12 && p <= 12 && q >= -12 && q <= 11);
        EXPECT_NE(p, 0);
        EXPECT_NE(q, 0);
        break;
    case 2:
        EXPECT_TRUE(p >= -12 && p <= 12 && q >= -12 && q <= 11);
        EXPECT_FALSE(p == 0 && q == 0);
        break;
    case 3:
        EXPECT_TRUE(p >= 1 && p <= 12);
        // Theme 3 narrows q for large p: with p 11 or 12 it stops at -5 instead of -1.
        EXPECT_TRUE(p <= 10 ? (q >= -12 && q <= -1) : (q >= -12 && q <= -5));
        EXPECT_NE(p + q, 0);
        if (niveau == 1)
            EXPECT_EQ(v.PlusR, 0);
        else
            EXPECT_TRUE(v.PlusR >= 0 && v.PlusR <= 6);
        EXPECT_EQ(v.PlusS, p + q + v.PlusR);
        EXPECT_NE(v.PlusS, 0);
        // The sides at the answer x = -q - r are -q and p: the area -p q.
        EXPECT_EQ((-q - v.PlusR + v.PlusR) * (-q - v.PlusR + v.PlusS), -p * q);
        break;
    case 4: {
        const int h = v.VerschuivingH;
        if (niveau == 1)
            EXPECT_EQ(h, 0);
        else
            EXPECT_TRUE(h >= -5 && h <= 5 && h != 0);
        EXPECT_TRUE(p >= h - 4 && p <= h + 4);
        EXPECT_TRUE(q >= -11 && q <= 11);
        EXPECT_FALSE(p == 0 && q == 0);
        for (int x : { p, q })
            EXPECT_EQ((x - h) * (x - h), v.LijnHelling * x + v.LijnConstante);
        break;
    }
    case 5: {
        const int a = v.MiddenA;
        const int b = v.MiddenB;
        EXPECT_NE(p, q);
        EXPECT_TRUE(a >= -4 && a <= 4 && p >= a - 4 && p <= a - 1);
        EXPECT_TRUE(b >= 6 && b <= 9 && v.PuntT >= b - 5 && v.PuntT <= b - 2);
        if (niveau == 1) {
            EXPECT_EQ(v.LijnHelling, 0);
            EXPECT_EQ(v.LijnConstante, v.PuntT);
            // A horizontal line cuts the circle symmetrically: midpoint 1 and p -1 give q 3.
            EXPECT_EQ(q, 2 * a - p);
        } else {
            EXPECT_TRUE(v.LijnHelling == 1 || v.LijnHelling == -1);
        }
        // Both intersection points lie on the circle and on the line.
        EXPECT_EQ(v.LijnHelling * p + v.LijnConstante, v.PuntT);
        for (int x : { p, q }) {
            const int y = v.LijnHelling * x + v.LijnConstante;
            EXPECT_EQ((x - a) * (x - a) + (y - b) * (y - b), v.StraalKwadraat);
        }
        break;
    }
    case 6: {
        const int h = v.VerschuivingH;
        if (niveau == 1)
            EXPECT_EQ(h, 0);
        else
            EXPECT_TRUE(h >= 0 && h <= 5);
        EXPECT_TRUE(p >= -9 && p <= 9 && q >= -9 && q <= 9);
        // At x = h the hyperbola has no point, as x - h would be zero.
        EXPECT_NE(p, h);
        EXPECT_NE(q, h);
        EXPECT_NE(p, q);
        EXPECT_EQ(v.LijnHelling, 1);
        for (int x : { p, q })
            EXPECT_EQ((x - h) * (x + v.LijnConstante), v.HyperboolK);
        break;
    }
    default:
        // Without this a wrong theme number would pass on sum and product alone.
        ADD_FAILURE() << "unknown theme";
    }
}

} // namespace tessar::test
