#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// The test main: a QApplication (offscreen), a fixed locale so the decimal comma is never an
// accident of the machine, then every test.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
