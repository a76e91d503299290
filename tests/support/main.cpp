#ifdef TESSAR_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include "platform/TextInput.h"

#include <QApplication>
using TestApplication = QApplication;
#endif
#include <QLocale>

#include <gtest/gtest.h>

// The test main: an application object (offscreen; tests below the screen toolkit need no
// widgets), a fixed locale so the decimal comma is never an accident of the machine, then every
// test.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
#ifndef TESSAR_TEST_GUI
    // As the program does: a compositor without a seat gets the toolkit's own input context.
    tessar::chooseTextInput();
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
